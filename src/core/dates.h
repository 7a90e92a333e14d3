// Dates as the program shows and stores them: "dd.MM.yyyy", whatever the
// system locale.
#pragma once

#include <QDate>
#include <QString>

namespace core {

// "dd.MM.yyyy" (always ten characters for years 1000..9999).
QString shortDate(const QDate& date);

// Today's date as a short date.
QString todayShortDate();

// Reads a complete short date "dd.MM.yyyy"; an invalid QDate when the text is
// not exactly that or names an impossible day.
QDate parseShortDate(const QString& text);

}  // namespace core
