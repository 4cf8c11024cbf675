/*
 * Prints the help text by paginating it with the body font's metrics and drawing each page on a
 * painter scaled from the nominal page to the printer's page.
 */
#include "printhelp.h"

#include "helppages.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

void printHelpPages(QPrinter &printer, const QString &text, const QString &stamp)
{
    const QFontMetricsF metrics(HelpPages::bodyFont());
    const QList<QStringList> pages = HelpPages::paginate(text, metrics);
    QPainter painter;
    // If the painter cannot start on the printer, nothing is printed.
    if (!painter.begin(&printer))
        return;
    const QRectF area = printer.pageRect(QPrinter::DevicePixel);
    // The smaller ratio keeps the whole nominal page on the paper: for 2550 x 3300 device pixels,
    // 2550 / 540 is about 4.72 and 3300 / 720 about 4.58, so 4.58 is used.
    const qreal scale
        = std::min(area.width() / HelpPages::PageWidth, area.height() / HelpPages::PageHeight);
    painter.scale(scale, scale);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0)
            printer.newPage();
        HelpPages::drawPage(painter, metrics, pages[i], int(i + 1), stamp);
    }
    painter.end();
}
