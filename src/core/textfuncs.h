#pragma once

#include <QString>
#include <QStringView>

// Plain decimal text of a number: no grouping, a minus sign for negatives.
QString Str(qint64 value);

// The number a text begins with (leading blanks skipped, optional sign,
// digits, optional fraction and exponent); 0 when it does not begin with one.
double Val(QStringView text);

// A count shown with digits grouped by three ("1,000,000"); zero shows "0".
QString groupedCount(qint64 value);
