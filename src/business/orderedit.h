// What the order edit dialog computes and stores, without the window: which
// field shows which cell of an order row, the texts it derives from the
// row (the name area, the calendar description, the customer e-mail); and
// what both edit dialogs share: the number fields' tooltips, the line price
// and the write-back of the edited article row.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <cstdint>
#include <span>

namespace db {
class Database;
}

namespace business {

// ---- Filling from an order row ---------------------------------------------------

// The dialog's fields in the order they are filled, each with the column of
// the order list's row it shows (the row's 19 cells, counted from 0).
struct OrderEditField {
    const char* control;  // UTF-8 object name
    int column;
};
std::span<const OrderEditField> orderEditFields();

// The order list's customer cell as the name area shows it: every line feed
// becomes a carriage return ("A\nB\rC" -> "A\rB\rC").
QString nameAreaText(const QString& customerName);

// ---- Texts of the dialog -----------------------------------------------------------

// The tooltip of a document number field: "um die Rechnung " + number +
// " zu versenden", a line break, "Maus für 1 Sekunde lang gedrückt
// halten." (`document` is "Rechnung" or "Quittung").
QString documentNumberToolTip(const QString& document, const QString& number);

// Count × unit price, each read as a number ("'" grouping skipped, no
// number: 0), to 15 significant digits, written plain ("3" × "12.5" ->
// "37.5", "" × "4" -> "0", "3" × "0.1" -> "0.3").
QString orderLinePrice(const QString& count, const QString& unitPrice);

// The designation as the appointment describes it: its first line separator
// (U+2028) becomes a blank, then its first line feed "@"; further breaks
// stay ("Schrank\nTür" -> "Schrank@Tür").
QString calendarDesignation(const QString& designation);

// The e-mail to the customer: to `address`, the designation as subject, the
// body "Guten Tag Herr " + the first line of the name + " ", two line
// breaks, the info text + " ", four line breaks. Percent-encoded
// (platform::mailtoLink).
QUrl customerMailLink(const QString& address, const QString& designation, const QString& customerName,
                      const QString& info);

// ---- Saving ------------------------------------------------------------------------

// The controls whose texts OK writes, one per column of
// articleTableColumns(), in that order.
std::span<const char* const> savedControls();

// Writes the texts (one per column of articleTableColumns(), in that order)
// to the article row whose ID is `id` (decimal text), all values bound:
// "Anzahl", "à" and "Preis" in the program's number form as that plain
// number, other texts as they are. False when no row has that ID any more.
// Throws db::Error.
bool saveArticleRow(db::Database& db, const QStringList& texts, const QString& id);

}  // namespace business
