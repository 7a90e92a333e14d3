// "mailto:" links for the user's mail program (opened through ui().launch()).
#pragma once

#include <QString>
#include <QUrl>

namespace platform {

// The link to `address`, which goes in as one part, percent-encoded, so that
// no "?", "#" or "&" in a stored address can add recipients or fields. Only
// `subject` and `body` are set, each when not empty; every line break of the
// body (CR, LF or CR LF) goes as CR LF. Decoded, the link reads as the parts
// were given.
QUrl mailtoLink(const QString& address, const QString& subject = {}, const QString& body = {});

}  // namespace platform
