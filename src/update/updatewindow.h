#pragma once

#include <QDialog>
#include <QPointer>
#include <QUrl>

class App;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QPushButton;

// The Update window: fetches the update manifest, shows a busy bar while it
// waits, then says whether this version is current or offers the new one.
class updateWindow : public QDialog
{
    Q_OBJECT
public:
    static constexpr qint64 MaxReplyBytes = 64 * 1024;

    updateWindow(App &app, const QUrl &manifest, QWidget *parent = nullptr);
    ~updateWindow() override;

    bool automaticCheck = false;

    // The request starts when the window is shown.
    void Event_Open();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void hp_PageReceived(const QByteArray &content);
    void hp_Error(int code);
    void askUpgrade(const QString &version, const QString &description, bool free);
    void finishReply();

    App &m_app;
    QUrl m_manifest;
    QLabel *m_status;
    QProgressBar *m_progress;
    QNetworkAccessManager *m_network;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_received;
    bool m_opened = false;
};
