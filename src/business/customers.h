// The customer file's plain side: the table "Kundenkartei" as the program
// reads and writes it, the search over the window's copy of the table, the
// phone form of the hand-over and the clipboard text it leaves.
//
// Every function that touches the database throws db::Error with SQLite's
// message; values always go in bound.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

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

// Every customer ordered by Kundenname as the database orders text (byte
// order: capitals before small letters, umlauts after "z").
std::vector<Customer> readCustomersByName(db::Database& database);

// ---- Writes ------------------------------------------------------------------------

// Inserts a customer named "Neuer Kunde" and nothing else; its ID.
std::int64_t insertBlankCustomer(db::Database& database);
// Inserts the header as a new customer, every text as it stands; its ID.
std::int64_t insertCustomer(db::Database& database, const CustomerHeader& header);
// Writes one cell: the column of the list column, of the row with that ID.
// A column number outside 0..5 writes nothing.
void updateCustomerCell(db::Database& database, std::int64_t id, int listColumn, const QString& text);
// Overwrites all six texts of the customer with the header.
void updateCustomer(db::Database& database, std::int64_t id, const CustomerHeader& header);
// Removes the customer's row; rows of other tables that name it stay.
void deleteCustomer(db::Database& database, std::int64_t id);

// ---- Search ------------------------------------------------------------------------

// SQLite's LIKE for the pattern "%" + text + "%": whether a field contains
// the text, where only the letters A to Z match either case, "%" stands for
// any run of characters and "_" for exactly one; there is no escape.
class ContainsPattern {
public:
    explicit ContainsPattern(const QString& searchText);
    // `foldedField`: the field with A-Z turned into a-z (foldCase()).
    bool matches(const QString& foldedField) const;

    // A-Z to a-z; every other character stays.
    static QString foldCase(const QString& text);

private:
    bool matchesAt(const QString& field, qsizetype at, const QString& segment, qsizetype& end) const;

    // The folded text split at "%"; empty pieces dropped.
    std::vector<QString> segments_;
    bool hasSingle_ = false;  // some piece holds "_"
};

// The window's copy of the table for its searches: every customer in row-id
// order, which is the order the search query gives. It lists exactly the
// customers whose Kundenname, Adresse, Ort or Telefon (not Postleitzahl or
// Email) contains the search text by SQLite's LIKE; a null field matches
// nothing.
//
// The copy is read again before a search when the window has written since
// (markChanged()) or another connection has changed the database since it
// was read (PRAGMA data_version).
class CustomerSearchCopy {
public:
    // Reads the whole table anew. Throws db::Error; the copy is then empty
    // and marked for reading again.
    void read(db::Database& database);
    // The next search reads the table again (after the window's own writes).
    void markChanged() { fresh_ = false; }
    // Reads again when needed, then searches. Throws db::Error when the read
    // fails, and the database's own error when the pattern is longer than
    // the database accepts for LIKE.
    std::vector<const Customer*> search(db::Database& database, const QString& searchText);

    // The search on the copy as it stands.
    std::vector<const Customer*> searchCopy(const QString& searchText) const;
    const std::vector<Customer>& customers() const { return customers_; }

private:
    struct Folded {
        std::array<QString, 4> fields;  // Kundenname, Adresse, Ort, Telefon, folded
        std::uint8_t nulls = 0;         // bit i: field i is null
    };
    static std::int64_t dataVersion(db::Database& database);

    std::vector<Customer> customers_;
    std::vector<Folded> folded_;
    std::int64_t dataVersion_ = -1;
    int likeLimit_ = 50000;  // bytes of a LIKE pattern the connection accepts
    bool fresh_ = false;
};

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
