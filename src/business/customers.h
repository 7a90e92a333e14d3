// The customer file's plain side: the table "Kundenkartei" as the program
// reads and writes it, the search over the window's copy of the table, the
// phone form of the hand-over and the clipboard text it leaves.
//
// Every function that touches the database throws db::Error with SQLite's
// message; values always go in bound.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/editablelist.h"
#include "shell/listprintout.h"
#include "shell/listwindow.h"

namespace db {
class Database;
}

namespace business {

// The list columns 0 to 5 and the table columns they show.
inline constexpr int kCustomerColumnCount = 6;
// "Kundenname", "Adresse", "Postleitzahl", "Ort", "Telefon", "Email"; empty
// for any other column number.
QString customerColumnName(int listColumn);

// One row of "Kundenkartei". A null field reads as an empty text.
struct Customer {
    std::int64_t ID = 0;
    QString Kundenname;
    QString Adresse;
    QString Postleitzahl;
    QString Ort;
    QString Telefon;
    QString Email;

    // The six texts in list order.
    QStringList cells() const;
    bool operator==(const Customer&) const = default;
};

// The customer header of a calculator window, in the same form (ID unused).
using CustomerHeader = Customer;

// ---- Reads -----------------------------------------------------------------------

// The row of that ID; nothing when there is none.
std::optional<Customer> readCustomer(db::Database& database, std::int64_t id);

// Every customer as a list row, ordered by Kundenname as the database
// orders text (byte order: capitals before small letters, umlauts after "z").
std::vector<platform::ListRow> readCustomerListByName(db::Database& database);

// ---- Writes ------------------------------------------------------------------------

// Inserts a customer named "Neuer Kunde" and nothing else; its ID.
std::int64_t insertBlankCustomer(db::Database& database);
// Inserts the header as a new customer, every text as it stands; its ID.
std::int64_t insertCustomer(db::Database& database, const CustomerHeader& header);
// Overwrites all six texts of the customer with the header.
void updateCustomer(db::Database& database, std::int64_t id, const CustomerHeader& header);
// Removes the customer's row; rows of other tables that name it stay.
void deleteCustomer(db::Database& database, std::int64_t id);

// ---- Search ------------------------------------------------------------------------

// The window's copy of the table: every customer, its cells in list order,
// in row-id order, the order of the search query.
shell::TableCopy::Source customerTableSource();
// The list columns a search looks at: Kundenname, Adresse, Ort, Telefon.
const std::vector<int>& searchedCustomerColumns();
// The customers whose Kundenname, Adresse, Ort or Telefon contains the text
// by SQLite's LIKE ("%" any run, "_" one character, only A-Z fold case, a
// null field matches nothing), in row-id order: exactly what the search
// query lists.
std::vector<platform::ListRow> searchCustomers(const shell::TableCopy& copy, const QString& searchText);

// The table and columns of the list's cell edits.
shell::CellTable customerCellTable();

// ---- Printout ------------------------------------------------------------------------

// The printed customer list: "Kundenliste  " and the date (5.3.2025), the
// six columns, the postcode headed "PLZ" on the first page and
// "Postleitzahl" on the later ones.
shell::ListPrintLayout customerListLayout(const QDate& today);

// ---- Hand-over to the calculator windows ---------------------------------------------

// The phone number in the form "+41 (0)44 123 45 67", or "" when it has none
// of the four known forms. Blanks and parentheses are dropped; then only the
// length and the first character decide:
//   13, "+..."  "+41 (0)44 123 45 67"    12, "+..."  "+49 30 1234567" -> "+49 (0)30 123 45 67"
//   12          "41 044 123 45 67"       10, "0..."  "044 123 45 67"
QString TelefonNormalisieren(const QString& phone);

// The twelve lines, joined by carriage returns, that the hand-over puts on
// the clipboard: "Firma", " ", the name twice, " ", address, postcode,
// place, the phone without its first character twice, e-mail, "Info". A name
// of several lines gives its first line, the line break and the whole name
// in place of lines 3 to 5. `written`: the customer as written into the
// calculator windows (the phone already in its form); nothing when no window
// was written, which leaves every customer line empty.
QString handOverClipboardText(const std::optional<CustomerHeader>& written);

}  // namespace business
