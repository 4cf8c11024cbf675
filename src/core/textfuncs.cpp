/*
 * Converts between numbers and text for display and for reading numbers typed or stored as text.
 */
#include "textfuncs.h"

#include <cmath>
#include <cstdlib>
#include <string>

QString Str(qint64 value)
{
    return QString::number(value);
}

double Val(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;

    // Copy only the characters that can belong to a number, so that the
    // conversion never looks at an unbounded tail of the text.
    std::string digits;
    auto take = [&](auto pred) {
        qsizetype count = 0;
        while (i < n && pred(text[i].unicode())) {
            if (digits.size() < 400)
                digits.push_back(char(text[i].unicode()));
            ++i;
            ++count;
        }
        return count;
    };
    auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };

    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        digits.push_back(char(text[i++].unicode()));
    qsizetype mantissa = take(isDigit);
    if (i < n && text[i] == u'.') {
        digits.push_back('.');
        ++i;
        mantissa += take(isDigit);
    }
    // With no digit before or after the point the text holds no number: "-.e5" gives 0, while ".5"
    // gives 0.5.
    if (mantissa == 0)
        return 0.0;
    // The exponent is taken only when a digit follows the "e" or its sign: "2e" and "2ex" give 2,
    // "2e+3" gives 2000; a "+" in the exponent is left out of the copy.
    if (i + 1 < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (text[j] == u'+' || text[j] == u'-')
            ++j;
        if (j < n && isDigit(text[j].unicode())) {
            digits.push_back('e');
            if (text[i + 1] == u'-')
                digits.push_back('-');
            i = j;
            take(isDigit);
        }
    }
    const double v = std::strtod(digits.c_str(), nullptr);
    // An overflow such as "1e999" comes back as infinity of the same sign.
    return std::isfinite(v) ? v : (v > 0 ? HUGE_VAL : -HUGE_VAL);
}

QString groupedCount(qint64 value)
{
    QString digits = QString::number(value < 0 ? -value : value);
    // Commas go in from the right every three digits: "1234567" becomes "1234,567", then
    // "1,234,567"; -1000 gives "-1,000".
    for (qsizetype pos = digits.size() - 3; pos > 0; pos -= 3)
        digits.insert(pos, u',');
    return value < 0 ? u'-' + digits : digits;
}
