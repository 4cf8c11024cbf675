// Every control a player can work with has a name a screen reader can say.
#include "about/aboutbox.h"
#include "about/selftest.h"
#include "app/app.h"
#include "help/help.h"
#include "library/maintenance.h"
#include "quiz/window1.h"
#include "scores/congratulations.h"

#include "scores/gamescores.h"
#include "update/updatewindow.h"
#include <QLineEdit>

#include <QAccessible>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

// Names of the interactive controls under iface that have no name.
static QStringList unnamed(QAccessibleInterface *iface, const QString &path)
{
    // Roles that count as controls a player works with; the list is static, so it is built once
    // for every recursive call.
    static const QList<QAccessible::Role> interactive {
        QAccessible::PushButton, QAccessible::EditableText, QAccessible::ComboBox,
        QAccessible::Table,      QAccessible::List,         QAccessible::CheckBox,
        QAccessible::ProgressBar};
    QStringList missing;
    // A null child contributes nothing instead of stopping the walk.
    if (!iface)
        return missing;
    const QAccessible::Role role = iface->role();
    // The path joins objectNames with '/', so an unnamed object leaves an empty segment; it is
    // used only in the failure message.
    const QString here
        = path + u'/' + (iface->object() ? iface->object()->objectName() : QString());
    // Invisible controls are skipped, and a name made only of spaces counts as missing.
    if (interactive.contains(role) && !iface->state().invisible
        && iface->text(QAccessible::Name).trimmed().isEmpty())
        missing << here;
    if (role == QAccessible::Table || role == QAccessible::List || role == QAccessible::ComboBox
        || role == QAccessible::ScrollBar)
        return missing; // their cells and parts are named by the data
    // Every other role is walked recursively, with each child's path extending this one.
    for (int i = 0; i < iface->childCount(); ++i)
        missing += unnamed(iface->child(i), here);
    return missing;
}

class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void everyWindowNamesItsControls();
};

void TestAccessibility::everyWindowNamesItsControls()
{
    // Each App gets a fresh temporary folder path.
    QTemporaryDir dir;
    App app(dir.path());
    app.start();
    app.showMaintenance();
    app.showHighScores();
    app.showHelp();
    app.showSelfTest();
    app.showAbout();
    // A nonzero score is set before the name entry is shown; the list below expects
    // app.congratulations() to exist.
    app.state().Points = 10;
    app.showNameEntry();
    // The update window is built here, since the list below takes its address.
    updateWindow update(app, QUrl(u"http://127.0.0.1:9/"_qs));

    const QList<QWidget *> windows {
        app.window1(),        app.maintenance(), app.existingGameScores(), app.help(),
        app.selfTestWindow(), app.aboutBox(),    app.congratulations(),    &update};
    // Every window must exist, expose an accessible interface and contain no unnamed control; on
    // failure the message lists each offending path.
    for (QWidget *w : windows) {
        QVERIFY(w);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        QVERIFY(iface);
        const QStringList missing = unnamed(iface, w->objectName());
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", ")));
    }
    // The answer box and the fields are named by what they hold.
    auto name = [](QWidget *w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    };
    // These controls are checked by exact name: the author box and field read "Author" on both
    // windows.
    QCOMPARE(name(app.window1()->findChild<QWidget *>(u"ComboBox1"_qs)), u"Author"_qs);
    QCOMPARE(name(app.window1()->findChild<QWidget *>(u"ChosenQuote"_qs)), u"Quote"_qs);
    QCOMPARE(name(app.maintenance()->findChild<QWidget *>(u"NewState"_qs)), u"Author"_qs);
    QCOMPARE(name(app.maintenance()->findChild<QWidget *>(u"NewCapital"_qs)), u"Quote"_qs);
    QWidget *nameField = app.congratulations()->nameField();
    QCOMPARE(name(nameField), u"Name:"_qs);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
