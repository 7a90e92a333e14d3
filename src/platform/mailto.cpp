/*
 * Assembles the link from a path and a query whose values are percent-encoded before they are
 * joined, so separators inside a value stay data.
 */
#include "platform/mailto.h"

#include <QRegularExpression>
#include <QStringList>

namespace platform {

QUrl mailtoLink(const QString& address, const QString& subject, const QString& body) {
    QUrl link;
    link.setScheme(QStringLiteral("mailto"));
    link.setPath(address, QUrl::DecodedMode);
    QStringList fields;
    auto add = [&fields](const char* key, const QString& value) {
        if (!value.isEmpty())
            fields << QString::fromLatin1(key) + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(value));
    };
    add("subject", subject);
    QString crlfBody = body;
    // CR LF stands first in the pattern so that a pair counts as one break, not two.
    crlfBody.replace(QRegularExpression(QStringLiteral("\r\n|\r|\n")), QStringLiteral("\r\n"));
    add("body", crlfBody);
    if (!fields.isEmpty()) link.setQuery(fields.join(QLatin1Char('&')), QUrl::StrictMode);
    return link;
}

}  // namespace platform
