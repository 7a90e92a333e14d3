// What the order list computes and stores, without the window: its columns,
// the queries that fill it (one state at a time, ordered by a date or
// searched), the window's store of the rows of one state, which answers a
// date order or a search exactly as those queries would, the cell editing's
// Tab computations and write-back, and the deletion of an order with its
// invoice, receipt and documents.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/editablelist.h"
#include "shell/listwindow.h"

namespace db {
class Database;
class Statement;
}

namespace business {

// ---- The list ------------------------------------------------------------------

namespace order_column {
inline constexpr int Auftragsnr = 0;
inline constexpr int Kundenname = 1;
inline constexpr int Adresse = 2;
inline constexpr int Postleitzahl = 3;
inline constexpr int Ort = 4;
inline constexpr int Telefon = 5;
inline constexpr int Bezeichnung = 6;
inline constexpr int Anzahl = 7;
inline constexpr int Stueckpreis = 8;  // "à"
inline constexpr int Preis = 9;
inline constexpr int Datum = 10;
inline constexpr int Moebelnr = 11;
inline constexpr int Quittungsnr = 12;
inline constexpr int Rechnungsnr = 13;
inline constexpr int Bestelldatum = 14;
inline constexpr int Lieferdatum = 15;
inline constexpr int Status = 16;
inline constexpr int Info = 17;
inline constexpr int Email = 18;
inline constexpr int Count = 19;
}  // namespace order_column

// One column of the list: its heading and width, the field that fills it,
// the column of "Artikel" an edit of it is written to (nullptr: the
// customer's fields and the e-mail, which are never edited), where the list
// is scrolled when such an edit ends, and whether the search looks at it.
struct OrderColumn {
    const char* heading;
    int width;
    platform::CellAlign align;
    const char* field;
    const char* writtenTo;
    int scrollAfterEdit;
    bool searched;
};
std::span<const OrderColumn> orderColumns();

// The list's columns (2705 pixels in all, so the list scrolls sideways;
// "Email" is there but not shown).
std::span<const platform::ListColumn> orderListColumns();

// The cell write-back: "UPDATE Artikel SET %Spalte% = ? WHERE ID = ?;".
const shell::CellTable& orderCells();

// "offen", "pendent", "erledigt": the items of the state box.
const QStringList& orderStates();

// ---- The queries -------------------------------------------------------------------

// The three date headings, their columns and fields.
enum class DateField { Datum, Bestelldatum, Lieferdatum };
struct DateHeading {
    const char* heading;
    int column;
    DateField field;
};
std::span<const DateHeading> dateHeadings();
// The date field of a heading; std::nullopt for the other headings.
std::optional<DateField> dateFieldOfHeading(const QString& heading);

// The query that fills the list: the rows of one state in order of their
// order date, in the order of a date heading, or those in which the search
// text is found.
struct OrderQuery {
    enum class Kind { State, DateOrder, Search };
    Kind kind = Kind::State;
    QString state = QStringLiteral("offen");  // the state box's text
    DateField field = DateField::Bestelldatum;
    bool descending = false;
    QString searchText;

    static OrderQuery ofState(const QString& state);
    static OrderQuery dateOrder(const QString& state, DateField field, bool descending);
    static OrderQuery search(const QString& state, const QString& text);
    bool operator==(const OrderQuery&) const = default;
};

// The query's SQL, with positional placeholders: the state queries with
// the state word in the text ("offen": the list's default query), the date
// orders with the state bound as ?1, the search with the state as ?1 and the
// pattern as ?2. Every date order compares year, month and day cut from the
// date text.
QString orderQuerySql(const OrderQuery& query);
// The values bound to its placeholders, in order.
QStringList orderQueryParameters(const OrderQuery& query);

// Runs the query on the database: the rows as the list shows them, tagged
// with the article's ID. Throws db::Error. (The window answers from its
// store instead; this is the query that store stands for.)
std::vector<platform::ListRow> queryOrderRows(db::Database& db, const OrderQuery& query);

// ---- The window's store of one state's rows -------------------------------------

// The rows of one state, read from the database in one pass in the order
// the join delivers them, kept as UTF-8 in one block. It lists them as the
// query of a date order or a search would, by that query's rules: dates
// compared by their year, month and day pieces as text (an absent date
// first in ascending order), equal dates in the order the rows were read;
// the search by SQLite's LIKE ("%" + text + "%", "%" and "_" wildcards,
// only A to Z folded, an absent value matching nothing). The window gives
// the list places in the store, never copies of the texts.
class OrderRows {
public:
    // Reads the rows of the state, in place of what the store held, and
    // notes the database's data_version. Throws db::Error.
    void load(db::Database& db, const QString& state);
    void clear();
    bool isLoaded() const { return loaded_; }
    const QString& state() const { return state_; }
    // True when another connection has changed the database since the load.
    bool changedElsewhere(db::Database& db) const;
    // Reads the row with that ID again after the window wrote it; a row
    // that no longer has the state (or is gone) leaves the store's lists.
    // The places of the other rows stay. Throws db::Error.
    void reloadRow(db::Database& db, std::int64_t id);

    // Places 0 .. size() - 1, rows that left included.
    int size() const { return int(rows_.size()); }
    std::int64_t id(int place) const;
    QString cell(int place, int column) const;
    bool isNull(int place, int column) const;

    // The places of the rows that the query lists, in its order (the
    // query's state is taken to be the store's).
    std::vector<std::int32_t> placesOf(const OrderQuery& query) const;
    // The same as rows for the list: the ID and the place in the store.
    std::vector<platform::ListRow> listRows(const OrderQuery& query) const;

private:
    struct Row {
        std::int64_t id = 0;
        const char* text = nullptr;  // the fields' bytes, one after the other
        std::array<std::uint32_t, order_column::Count> end{};  // where each field ends in `text`
        std::uint32_t nulls = 0;  // bit c: field c is NULL
        std::uint32_t reals = 0;  // bit c: field c holds a real number's 8 bytes, its text made when shown
        bool left = false;        // no longer of the state
    };
    struct DateKey {
        bool null = true;
        std::string pieces;  // year, NUL, month, NUL, day: compared as bytes
    };
    static constexpr int kDateFields = 3;

    // Bytes in blocks that never move.
    struct Arena {
        std::vector<std::unique_ptr<char[]>> blocks;
        char* next = nullptr;
        std::size_t free = 0;
        char* allocate(std::size_t size);
        void clear();
    };

    void readInto(Row& row, const db::Statement& query);
    std::string_view bytes(const Row& row, int column) const;
    // The row's bytes with A to Z folded, made at the first search.
    std::string_view foldedBytes(int place) const;
    bool matches(int place, const std::string& pattern, const std::string& literal, bool plain) const;
    const std::vector<DateKey>& dateKeys(DateField field) const;
    std::vector<std::int32_t> inDateOrder(DateField field, bool descending) const;
    void dropOrders();

    std::vector<Row> rows_;
    Arena text_;
    mutable Arena foldedText_;
    mutable std::vector<const char*> folded_;  // per row; nullptr: not made yet
    QString state_;
    bool loaded_ = false;
    std::int64_t dataVersion_ = 0;
    mutable std::array<std::vector<DateKey>, kDateFields> keys_;
    mutable std::vector<std::int32_t> byOrderDate_;  // Bestelldatum ascending
};

// ---- Cell editing ------------------------------------------------------------------

// The column Tab opens after the one being left: the next, past the
// customer's columns 1 to 5 (0 -> 6), and from "Info" back to 0.
int nextOrderTabColumn(int column);

// What Tab computes in the row on its way to the next column: arriving at
// "à" it shows the unit price in the amount form ("12.5" -> "12.50"),
// arriving at "Preis" count × unit price ("3" × "12.50" -> "37.50"). Cells
// read with CDbl, so grouped amounts count ("1'234.50").
struct OrderCellChange {
    int column = -1;
    QString text;
};
std::optional<OrderCellChange> orderTabComputation(int nextColumn, const QString& count, const QString& unitPrice);

// Writes an edited cell to the article of that ID: "Anzahl", "à" and
// "Preis" in the program's number form as that plain number, other text as
// typed. Columns without a table column write nothing. Throws db::Error.
void writeOrderCell(db::Database& db, int column, std::int64_t id, const QString& text);

// Whether the delivery date cell lets the calendar export start: exactly
// ten characters, as a complete date has.
bool calendarExportPossible(const QString& deliveryDate);

// ---- Deleting an order -------------------------------------------------------------

// What the deletion takes from the selected row.
struct OrderDeletion {
    QString orderNumber;      // "Auftragsnr"
    QString customerName;     // "Kundenname", all its lines
    QString furnitureNumber;  // "Möbelnr"
    QString receiptNumber;    // "Quittungsnr"
    QString invoiceNumber;    // "Rechnungsnr"
};
OrderDeletion orderDeletionOfRow(const QStringList& cells);

// Whether a number cell names a document: its text compares greater than
// "0" as text (an empty cell and "0" do not, "00017" does).
bool namesDocument(const QString& number);

// Deletes the order in one transaction: the rows of "Rechnungen" with the
// row's invoice number and of "Quittungen" with its receipt number (each
// when the row names one), then every "Artikel" row of the order number
// (none for an empty one). Returns the paths of the documents that belong
// to the deleted rows, for the caller to remove after the commit: invoice
// and receipt under the names their printing gives them (the invoice's date
// completed as the invoice list completes it, the receipt's as stored; the
// first row of the number gives it), the furniture document under its
// parts-list name. On a failure everything is rolled back and db::Error is
// thrown.
QStringList deleteOrder(db::Database& db, const OrderDeletion& order, const QString& documentsFolder);

// Removes those of the files that are there and lie inside the documents
// folder; a missing file is passed over. Returns the paths removed.
QStringList removeDocuments(const QStringList& paths, const QString& documentsFolder);

// ---- Calendar texts ----------------------------------------------------------------

// The appointment's title from the customer cell: the first line separator
// (U+2028) becomes " : ", then the first line feed "@".
QString orderCalendarTitle(const QString& customerName);
// Its description from the "Bezeichnung" cell: the first line separator
// becomes a blank, then the first two line feeds "@".
QString orderCalendarDescription(const QString& description);

}  // namespace business
