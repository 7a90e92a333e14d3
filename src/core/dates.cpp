/*
 * Formats dates as fixed-width text and reads them back: 5 March 2024 gives "05.03.2024".
 */
#include "core/dates.h"

#include <QRegularExpression>

namespace core {

QString shortDate(const QDate& date) {
    if (!date.isValid()) return QString();
    return QStringLiteral("%1.%2.%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString todayShortDate() { return shortDate(QDate::currentDate()); }

QDate parseShortDate(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^(\\d{2})\\.(\\d{2})\\.(\\d{4})$"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return QDate();
    // QDate refuses impossible days itself, so "31.04.2024" passes the pattern and still comes
    // back invalid.
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

}  // namespace core
