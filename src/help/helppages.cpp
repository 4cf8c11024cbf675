/*
 * Lays the help text out for printing on a nominal 540 x 720 point page: wrap breaks the text into
 * lines of at most the wrap width, paginate cuts those lines into page blocks, and drawPage paints
 * one block with its footer. The same body-font metrics have to be used for wrapping, paging and
 * drawing, or lines drawn would not match the measured layout.
 */
#include "helppages.h"

#include "core/textfuncs.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>

namespace HelpPages {

QFont bodyFont()
{
    QFont f(QStringLiteral("Courier"));
    f.setStyleHint(QFont::TypeWriter);
    // Pixel sizes are in the painter's coordinates, so the type scales with the page.
    f.setPixelSize(10);
    f.setBold(true);
    return f;
}

QFont footerFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(10);
    return f;
}

namespace {

QString withoutTrailingSpaces(QString s)
{
    while (s.endsWith(u' '))
        s.chop(1);
    return s;
}

} // namespace

QStringList wrap(const QString &text, const QFontMetricsF &metrics, qreal width)
{
    QStringList lines;
    if (text.isEmpty())
        return lines;
    QString normalized = text;
    // CRLF is folded first: "a\r\nb" gives two lines, where folding the lone CRs first would give
    // "a", an empty line and "b".
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalized.replace(u'\r', u'\n');
    auto fits = [&](const QString &s) {
        // Spaces at the end of a line are not measured, so a word's trailing spaces never push it
        // onto the next line.
        return metrics.horizontalAdvance(withoutTrailingSpaces(s)) <= width;
    };
    for (const QString &paragraph : normalized.split(u'\n')) {
        QString line;
        qsizetype i = 0;
        while (i < paragraph.size()) {
            // The next word, with the spaces that follow it.
            qsizetype j = i;
            while (j < paragraph.size() && paragraph[j] != u' ')
                ++j;
            while (j < paragraph.size() && paragraph[j] == u' ')
                ++j;
            const QString word = paragraph.mid(i, j - i);
            i = j;
            if (fits(line + word)) {
                line += word;
                continue;
            }
            if (!line.isEmpty())
                lines << withoutTrailingSpaces(line);
            line = word;
            // A word wider than the line is cut where it must be.
            while (!fits(line)) {
                // At least one character is taken each time, so a character wider than the whole
                // line still ends up on a line of its own and the loop ends.
                qsizetype fit = 1;
                while (fit < line.size() && metrics.horizontalAdvance(line.left(fit + 1)) <= width)
                    ++fit;
                lines << line.left(fit);
                line = line.mid(fit);
            }
        }
        // An empty paragraph leaves `line` empty, which adds an empty line; a trailing space on a
        // paragraph is dropped.
        lines << withoutTrailingSpaces(line);
    }
    return lines;
}

QList<QStringList> paginate(const QString &text, const QFontMetricsF &metrics)
{
    const QStringList lines = wrap(text, metrics);
    // With a line spacing of 12, 672 / 12 gives 56 lines a page; at least one line a page even
    // when the spacing exceeds the block.
    const int perPage = std::max(1, int(std::floor(BlockHeight / metrics.lineSpacing())));
    QList<QStringList> pages;
    for (qsizetype i = 0; i < lines.size(); i += perPage)
        pages << lines.mid(i, perPage);
    // Empty text gives no lines, yet still one blank page, so something is always printed.
    if (pages.isEmpty())
        pages << QStringList();
    return pages;
}

QString timeStamp(const QDateTime &when)
{
    const QLocale locale = QLocale::system();
    return locale.toString(when.time(), QLocale::ShortFormat) + QStringLiteral(", ")
        + locale.toString(when.date(), QLocale::ShortFormat);
}

void drawPage(QPainter &painter, const QFontMetricsF &body, const QStringList &lines,
              int pageNumber, const QString &stamp)
{
    painter.setPen(Qt::black);
    painter.setFont(bodyFont());
    // The first baseline sits one ascent below Top, so the top of the first line's letters is at
    // 36.
    qreal baseline = Top + body.ascent();
    for (const QString &line : lines) {
        painter.drawText(QPointF(Left, baseline), line);
        baseline += body.lineSpacing();
    }
    painter.setFont(footerFont());
    // The footer baseline is the nominal page's bottom edge; the number reads "page 1", "page 2"
    // and so on.
    painter.drawText(QPointF(PageNumberLeft, FooterBaseline),
                     QStringLiteral("page ") + Str(pageNumber));
    painter.drawText(QPointF(StampLeft, FooterBaseline), stamp);
}

} // namespace HelpPages
