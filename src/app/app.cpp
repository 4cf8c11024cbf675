#include "app.h"

#include "library/quotelibrary.h"
#include "library/quotetable.h"
#include "quiz/window1.h"

#include <QDebug>

App::App(const QString &folder, QObject *parent)
    : QObject(parent), m_folder(folder), m_quotes(std::make_unique<QuoteTable>())
{
}

App::~App() = default;

void App::start()
{
    Event_Open();
    window1()->show();
}

void App::Event_Open()
{
    QString why;
    if (QuoteLibrary::load(m_folder, *m_quotes, &why) == QuoteLibrary::LoadResult::Unreadable)
        qWarning().noquote() << "The quote library could not be read:" << why;
}

void App::Event_Close()
{
    QString why;
    if (!QuoteLibrary::save(m_folder, *m_quotes, &why))
        qWarning().noquote() << "The quote library could not be saved:" << why;
}

Window1 *App::window1()
{
    if (!m_window1) {
        m_window1 = std::make_unique<Window1>(*this);
    }
    return m_window1.get();
}
