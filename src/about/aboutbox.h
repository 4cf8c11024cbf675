#pragma once

#include <QWidget>

class App;

// The About window: name, version, credits, and two buttons that hand an
// address to the mail program and the web browser.
class AboutBox : public QWidget
{
    Q_OBJECT
public:
    explicit AboutBox(App &app, QWidget *parent = nullptr);
};
