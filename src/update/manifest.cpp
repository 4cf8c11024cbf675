/*
 * Reads the update manifest by plain text search: returnValue finds a literal start tag and the
 * next end tag, with no XML parsing. isCurrent compares the offered dotted version field by field
 * with the running numbers. upgradeMessage builds the text of the upgrade question, which differs
 * only for free and paid upgrades.
 */
#include "manifest.h"

#include "core/textfuncs.h"

#include <QStringList>

namespace Manifest {

QString startTag(const QString &name)
{
    return u'<' + name + u'>';
}

QString endTag(const QString &name)
{
    return QStringLiteral("</") + name + u'>';
}

QString returnValue(const QString &source, const QString &name)
{
    // Positions as the rule counts them: from 1, with 0 for "not found".
    const qsizetype p = source.indexOf(startTag(name)) + 1;
    // s is the 1-based start of the value. A missing start tag gives p = 0, so for "<Free>" s
    // becomes 6 and the value starts at index 5.
    const qsizetype s = p + startTag(name).size();
    // A start past the end of the text yields an empty value.
    if (s < 1 || s > source.size() + 1)
        return {};
    // Searches from s - 1, the 0-based value start, so an end tag before the start tag is not
    // matched.
    const qsizetype e = source.indexOf(endTag(name), s - 1) + 1;
    if (e == 0)
        return {};
    // For "<A>xy</A>", p is 1, s is 4 and e is 6, so mid(3, 2) gives "xy".
    return source.mid(s - 1, e - s);
}

bool isCurrent(const QString &offered, int major, int minor, int bug)
{
    const QStringList fields = offered.split(u'.');
    const int running[] = {major, minor, bug};
    for (int n = 0; n < 3; ++n) {
        // Fields the offered string lacks are compared as empty text.
        const QString field = n < fields.size() ? fields[n] : QString();
        if (Val(field) != double(running[n]))
            return false;
    }
    return true;
}

QString upgradeMessage(const QString &offered, const QString &shortVersion, bool free)
{
    QString m = QStringLiteral("Version ") + offered + QStringLiteral(" is now available. ");
    m += QStringLiteral("(You are using version ") + shortVersion + QStringLiteral(".) ");
    if (free)
        m += QStringLiteral("This is a free upgrade. ")
            + QStringLiteral("Would you like to automatically download ")
            + QStringLiteral("this update (using your web browser)?");
    else
        m += QStringLiteral("This is a paid upgrade. ")
            + QStringLiteral("Would you like to automatically download ")
            + QStringLiteral("the trial version (using your web browser)?");
    return m;
}

} // namespace Manifest
