#pragma once

#include <QString>

// The update manifest as the update check reads it: no XML parsing, only
// literal tags searched in the whole text.
namespace Manifest {

QString startTag(const QString &name);
QString endTag(const QString &name);

// The text between the first start tag of the element and the first end
// tag after it. Without a start tag the search behaves as if the tag stood
// before the text (the value then begins at the tag's length); without an
// end tag the value is empty.
QString returnValue(const QString &source, const QString &name);

// Whether the offered version equals the running one: the numbers (Val)
// at the start of its first three dotted fields, compared one by one.
bool isCurrent(const QString &offered, int major, int minor, int bug);

// The upgrade dialog's message.
QString upgradeMessage(const QString &offered, const QString &shortVersion, bool free);

} // namespace Manifest
