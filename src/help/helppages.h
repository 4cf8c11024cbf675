#pragma once

#include <QDateTime>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

class QFontMetricsF;
class QPainter;

// The layout of the printed help on a nominal page of 540 x 720 points:
// the body wrapped at word boundaries to 492 points and cut into blocks of
// whole lines that fit 672 points, one block a page, at least one page.
namespace HelpPages {

constexpr qreal PageWidth = 540, PageHeight = 720;
constexpr qreal Left = 36, Top = 36, WrapWidth = PageWidth - 48, BlockHeight = PageHeight - 48;
constexpr qreal FooterBaseline = 720, PageNumberLeft = 40, StampLeft = 100;

// The body type (Courier 10 bold) and the footer type (Arial 10), sized in
// the nominal page's points.
QFont bodyFont();
QFont footerFont();

// Lines of the text wrapped to `width`: CR, LF and CRLF end a paragraph, an
// empty paragraph gives an empty line, words wider than the line are cut.
QStringList wrap(const QString &text, const QFontMetricsF &metrics, qreal width = WrapWidth);

// The pages: each the lines of one block.
QList<QStringList> paginate(const QString &text, const QFontMetricsF &metrics);

// "3:05 PM, 12/13/26": the short time, ", ", the short date, in the
// system's locale.
QString timeStamp(const QDateTime &when);

// Draws one page on a painter whose coordinates are the nominal page's;
// body: the metrics the lines were laid out with.
void drawPage(QPainter &painter, const QFontMetricsF &body, const QStringList &lines,
              int pageNumber, const QString &stamp);

} // namespace HelpPages
