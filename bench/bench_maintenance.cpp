// The maintenance window with a library of 1,000,000 quotes: showing it,
// adding a row (which sorts the table) and deleting one.
#include "app/app.h"
#include "library/maintenance.h"
#include "library/quotetable.h"

#include "benchutil.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

int main(int argc, char *argv[])
{
    QApplication qapp(argc, argv);
    QTemporaryDir dir;
    App app(dir.path());
    QuoteStore s;
    // Rows are added straight to a QuoteStore and handed over with a single replaceAll.
    s.reserve(1000000);
    for (int i = 0; i < 1000000; ++i)
        s.append(QStringLiteral("Author %1").arg(qint64(i) * 7919 % 1000000),
                 QStringLiteral("A quotation of a fair length, number %1.").arg(i));
    app.quoteTable().replaceAll(std::move(s));
    app.quoteTable().sortByColumn(0);

    Maintenance *m = app.maintenance();
    // This is timed once only, since a second call would find the window already made.
    const double show = medianMs(1, nullptr, [&] {
        app.showMaintenance();
        QApplication::processEvents();
    });
    // These names must match the object names Maintenance gives its controls.
    auto *author = m->findChild<QLineEdit *>(QStringLiteral("NewState"));
    auto *add = m->findChild<QPushButton *>(QStringLiteral("AddRow"));
    auto *del = m->findChild<QPushButton *>(QStringLiteral("DeleteRow"));
    // Setup types the author before each click; processEvents runs the resulting re-sort and view
    // update inside the timing.
    const double addRow = medianMs(
        5, [&] { author->setText(QStringLiteral("Middle author")); },
        [&] {
            add->click();
            QApplication::processEvents();
        });
    const double deleteRow = medianMs(
        5, [&] { m->list()->selectRow(500000); },
        [&] {
            del->click();
            QApplication::processEvents();
        });
    const double scroll = medianMs(5, nullptr, [&] {
        m->list()->scrollToBottom();
        QApplication::processEvents();
        m->list()->scrollToTop();
        QApplication::processEvents();
    });
    std::printf("1,000,000 rows: show the window %.1f ms, add a row (and sort) %.1f ms, "
                "delete a row %.1f ms, scroll to the end and back %.1f ms\n",
                show, addRow, deleteRow, scroll);
    return 0;
}
