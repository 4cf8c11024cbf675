/*
 * Implements the modal Update dialog that fetches the manifest over HTTP and reports on it. The
 * request starts once, on first show, and bytes build up in m_received as they arrive. A reply
 * beyond MaxReplyBytes (64 KiB) is cut off as error 413. When the reply finishes, a network error,
 * a non-2xx status or an oversized body goes to hp_Error, and anything else goes to
 * hp_PageReceived. That reads the version, description and Free flag, then either reports the
 * current version or asks about the upgrade. finishReply detaches and aborts the reply, and it
 * runs on close, on overflow and in the destructor, so no reply handler runs after the dialog is
 * done.
 */
#include "updatewindow.h"

#include "app/addresses.h"
#include "app/app.h"
#include "core/textfuncs.h"
#include "core/version.h"
#include "manifest.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

updateWindow::updateWindow(App &app, const QUrl &manifest, QWidget *parent)
    : QDialog(parent), m_app(app), m_manifest(manifest)
{
    setObjectName(QStringLiteral("updateWindow"));
    setWindowTitle(tr("Update"));
    setModal(true);
    setFixedSize(300, 120);
    // The dialog deletes itself once closed, so callers must not touch it after it finishes.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags((windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
                   & ~(Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint));

    m_status = new QLabel(tr("Checking for updates..."), this);
    m_status->setObjectName(QStringLiteral("StaticText1"));
    m_status->setGeometry(20, 19, 266, 20);
    m_status->setFont(arialFont(12, false));
    m_status->setTextFormat(Qt::PlainText);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setGeometry(20, 46, 260, 12);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_progress->setAccessibleName(tr("Checking for updates"));
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("PushButton1"));
    cancel->setGeometry(208, 80, 72, 20);
    cancel->setDefault(true); // Return; Escape cancels the dialog too
    // Goes through done() so the pending reply is dropped too.
    connect(cancel, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });

    m_network = new QNetworkAccessManager(this);
}

updateWindow::~updateWindow()
{
    // Disconnects the reply's handlers before the window's members are gone.
    finishReply();
}

void updateWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Guards against restarting the request when the dialog is shown again, such as after being
    // minimised.
    if (!m_opened) {
        m_opened = true;
        Event_Open();
    }
}

void updateWindow::Event_Open()
{
    // A range of 0 to 0 makes the bar an indeterminate busy indicator.
    m_progress->setMaximum(0); // busy
    QNetworkRequest request(m_manifest);
    m_reply = m_network->get(request);
    // Read as it arrives, so that a reply too large is stopped early.
    connect(m_reply, &QNetworkReply::readyRead, this, [this] {
        m_received += m_reply->readAll();
        if (m_received.size() > MaxReplyBytes) {
            // Detaching first stops the abort's finished signal from reporting a second error.
            finishReply();
            hp_Error(413);
        }
    });
    connect(m_reply, &QNetworkReply::finished, this, [this] {
        // Copied because finishReply() clears m_reply; a null reply means the exchange was already
        // ended.
        QNetworkReply *reply = m_reply;
        if (!reply)
            return;
        m_received += reply->readAll();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QNetworkReply::NetworkError error = reply->error();
        // The reply is released before any message box opens.
        finishReply();
        // Size is checked first, then a network failure with no HTTP status, then the status; for
        // example a 404 reports code 404, while a refused connection reports the network error
        // number.
        if (m_received.size() > MaxReplyBytes)
            hp_Error(413); // too large for a manifest
        else if (status == 0 && error != QNetworkReply::NoError)
            hp_Error(int(error)); // no answer from the server: the network's code
        else if (status < 200 || status >= 300)
            hp_Error(status); // the server's error page is not a manifest
        else
            hp_PageReceived(m_received);
    });
    m_app.closeSelfTest();
}

void updateWindow::finishReply()
{
    if (m_reply) {
        QNetworkReply *reply = m_reply;
        // Cleared before disconnecting so any re-entry sees no reply.
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void updateWindow::done(int result)
{
    // Closing ends the exchange: nothing that arrives later is handled.
    finishReply();
    QDialog::done(result);
}

void updateWindow::hp_PageReceived(const QByteArray &content)
{
    // An empty manifest closes the dialog as accepted without any message.
    if (content.isEmpty()) {
        done(QDialog::Accepted);
        return;
    }
    const QString text = QString::fromUtf8(content);
    const QString version = Manifest::returnValue(text, QStringLiteral("CurrentVersion"));
    const QString description = Manifest::returnValue(text, QStringLiteral("Description"));
    // Only the exact text "Yes" counts as a free upgrade.
    const bool free = Manifest::returnValue(text, QStringLiteral("Free")) == QLatin1String("Yes");
    m_progress->hide();
    if (Manifest::isCurrent(version, Version::MajorVersion, Version::MinorVersion,
                            Version::BugVersion)) {
        m_status->setText(tr("This version is current."));
        // Forces the label to paint before the modal message blocks the event loop.
        m_status->repaint();
        // Automatic checks stay silent when nothing is new.
        if (!automaticCheck)
            m_app.dialogs().message(this,
                                    QStringLiteral("You are using the current version. No "
                                                   "update is available."));
        done(QDialog::Accepted);
        return;
    }
    askUpgrade(version, description, free);
}

void updateWindow::askUpgrade(const QString &version, const QString &description, bool free)
{
    const QString message
        = Manifest::upgradeMessage(version, QString::fromLatin1(Version::ShortVersion), free);
    switch (m_app.dialogs().askUpgrade(this, message, description)) {
    case Dialogs::UpgradeAnswer::Cancel:
        done(QDialog::Rejected);
        break;
    case Dialogs::UpgradeAnswer::Download:
        m_app.dialogs().openUrl(QUrl(QString::fromLatin1(Addresses::Download)));
        done(QDialog::Accepted);
        break;
    // The Website choice opens the home page but leaves the dialog open.
    case Dialogs::UpgradeAnswer::Website:
        m_app.dialogs().openUrl(QUrl(QString::fromLatin1(Addresses::HomePage)));
        break;
    }
}

void updateWindow::hp_Error(int code)
{
    // Every error beeps, shows its code, then closes the dialog as rejected.
    m_app.dialogs().beep();
    m_app.dialogs().message(this,
                            QStringLiteral("There was a communication error ")
                                + QStringLiteral("with the website. Please try ")
                                + QStringLiteral("again later. (Code: ") + Str(code)
                                + QStringLiteral(")"));
    done(QDialog::Rejected);
}
