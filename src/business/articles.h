// What the customer articles window computes and stores, without the window:
// the list of a customer's articles over table "Artikel" and its date orders,
// the Tab computations of the cell editing, the cell values written back,
// recording the cabinet of the "Ist" window or a free line (the choice, the
// description, its paste text, the two prices), orders, deletions and the
// printed article list.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/editablelist.h"
#include "shell/listprintout.h"
#include "shell/listwindow.h"

namespace db {
class Database;
}

namespace business {

// ---- The list ------------------------------------------------------------------

// List columns, each showing the table column of the same place in
// articleTableColumns().
namespace article_column {
inline constexpr int Auftragsnr = 0;
inline constexpr int Bezeichnung = 1;
inline constexpr int Anzahl = 2;
inline constexpr int Stueckpreis = 3;  // "à"
inline constexpr int Preis = 4;
inline constexpr int Datum = 5;
inline constexpr int Moebelnr = 6;
inline constexpr int Quittungsnr = 7;
inline constexpr int Rechnungsnr = 8;
inline constexpr int Bestelldatum = 9;
inline constexpr int Lieferdatum = 10;
inline constexpr int Status = 11;
inline constexpr int Info = 12;
inline constexpr int Count = 13;
}  // namespace article_column

// "Auftragsnr", "Bezeichnung", "Anzahl", "à", ... "Info": the table columns
// in list order.
const QStringList& articleTableColumns();

// The list's columns: headings, widths (1840 in all: the list scrolls
// sideways), widths the user may drag, texts right-aligned but for
// "Bezeichnung", "Status" and "Info".
std::span<const platform::ListColumn> articleListColumns();

// The cell write-back: "UPDATE Artikel SET %Spalte% = ? WHERE ID = ?;".
const shell::CellTable& articleCells();

// Where the list is scrolled when the edit of a cell of that column ends:
// the column's right edge with the list at its left edge (80 for column 0
// ... 1840 for column 12).
int scrollPositionAfterEdit(int column);

// ---- Date orders -------------------------------------------------------------------

// A heading that orders the list by a date through the query: its list
// column and the ORDER BY clauses that compare year, month and day cut from
// the date text.
struct DateOrder {
    const char* heading;  // "Datum", "Bestelldatum", "Lieferdatum"
    int column;
    const char* ascending;
    const char* descending;
};
std::span<const DateOrder> dateOrders();

// The index into dateOrders() of the heading, -1 for any other heading.
int dateOrderOfHeading(const QString& heading);

// A chosen date order: which heading, and 1 ascending or -1 descending.
struct ChosenDateOrder {
    int order = 0;
    std::int64_t direction = 1;
};

// The query of the list: the articles whose KundenkarteiID is ?1, in the
// database's own order or in the chosen date order.
QString articleListSql(const std::optional<ChosenDateOrder>& order);

// The rows of the customer's articles: 13 cells as the database gives them
// (NULL empty), tagged with the article's ID. Throws db::Error.
std::vector<platform::ListRow> readArticleRows(db::Database& db, std::int64_t customerId,
                                               const std::optional<ChosenDateOrder>& order);

// The customer's first name line and e-mail address from table
// "Kundenkartei"; both empty when there is no such row. Throws db::Error.
struct CustomerFields {
    QString TextFieldKunde;
    QString TextFieldEmail;
};
CustomerFields readCustomerFields(db::Database& db, std::int64_t customerId);

// ---- Cell editing ------------------------------------------------------------------

// The column that Tab opens after the one being left (12 goes back to 0).
int nextTabColumn(int column);

// What Tab computes in the row: leaving "Anzahl" shows the unit price in
// the amount form ("12.5" -> "12.50"); leaving "à" shows the line price,
// count × unit price rounded to tenths ("2" × "10.26" -> "20.50"). Cells
// read as numbers with grouping skipped; nothing for the other columns.
struct CellChange {
    int column = -1;
    QString text;
};
std::optional<CellChange> tabComputation(int leftColumn, const QString& count, const QString& unitPrice);

// count × unit price rounded to tenths, a tie away from zero.
double linePrice(double count, double unitPrice);

// The number an amount cell's text stands for when it reads as a number in
// the program's form: optional "-", digits with optional "'" grouping,
// optional "." and decimals, blanks around allowed ("1'240.50" -> 1240.5).
std::optional<double> programNumber(const QString& text);

// The value an amount cell ("Anzahl", "à", "Preis") stores for its text: a
// text in the program's number form as that number (an integer when it has
// no decimals), any other text as typed.
QVariant storedAmountValue(const QString& text);

// The value written for an edited cell: for "Anzahl", "à" and "Preis" a text
// in the program's number form as that number (an integer when it has no
// decimals), any other text as typed.
QVariant storedCellValue(int column, const QString& text);

// Writes the cell's value to the article of that ID. Throws db::Error.
void writeArticleCell(db::Database& db, int column, std::int64_t id, const QString& text);

// ---- Adding an article -------------------------------------------------------------

// What the add button finds in the "Ist" window and the module values.
struct AddSituation {
    QString istKundenname;        // TextFieldKundenname, lines joined by CR
    QString gewählterKundeText;   // the customer handed to the window
    QString erfassteMöbelnummer;  // empty: this calculation is not recorded yet
    QString prozentAnzeige;       // LabelProzentAnzeige's caption
    QString aufrufendesFenster;
    bool istOffen = false;
};

// cabinet: the calculated cabinet is taken (its paste text goes on the
// clipboard); records: a row is inserted, the cabinet or else a free line.
// The cabinet is taken when the "Ist" window names the customer handed
// over, its calculation is not recorded yet and its percentage price is not
// 0; a row is recorded only when the "Ist" window is open and called last.
struct AddDecision {
    bool cabinet = false;
    bool records = false;
};
AddDecision decideAddition(const AddSituation& situation);

// "Orvik Möbel 3breit(750/750/500), 2hoch(350/250), 350mm tief, 2 Klapptüren"
QString cabinetDescription(std::int64_t columns, const QString& widths, std::int64_t rows, const QString& heights,
                           const QString& contents);

// The width of a text in points.
using TextWidth = std::function<double(const QString&)>;

// The width of a text in "Frutiger LT 45 Light" at 10 points, measured as
// on an off-screen picture of 842 × 595 (the substituted font here).
double descriptionTextWidth(const QString& text);

// The description prepared for pasting: cut at its commas, each part after
// a comma keeps its blanks as no-break spaces when it fits into `limit`
// points (the last part measured together with the part before it), so a
// text program breaks lines only after the commas.
QString pasteText(const QString& description, const TextWidth& width, double limit = 440);

// Unit and total price of recorded cabinets, whole tens rounded up from the
// percentage price (a whole multiple of ten is raised by ten): 10 × R(P ÷ N
// ÷ 10 + 0.5) and 10 × R(P ÷ 10 + 0.5), R rounding halves away from zero.
struct CabinetPrices {
    std::int64_t unit = 0;
    std::int64_t total = 0;
};
CabinetPrices cabinetPrices(double percentPrice, double count);

// The number of cabinets when TextFieldAnzahlMöbel holds a number above 0.
std::optional<double> cabinetCount(const QString& text);
// The furniture number when TextFieldMoebelnummer holds a whole number from
// 1 to 999 999 998, so that the counter can take the number after it.
std::optional<std::int64_t> furnitureNumber(const QString& text);
// " Fehler " / " Die Anzahl Möbel muss eine Zahl grösser als 0 sein. "
QString cabinetCountNotValidText();
// " Fehler " / " Die Möbelnummer ist keine gültige Nummer. "
QString furnitureNumberNotValidText();

// The cabinet row of a customer.
struct CabinetRow {
    std::int64_t customerId = 0;
    QString description;
    QString calculationDate;  // "dd.MM.yyyy" as TextFieldDatum holds it
    double count = 1;
    CabinetPrices prices;
    std::int64_t furnitureNumber = 0;
};

// Inserts the row; the date is read by SQLite from its day, month and year
// characters, so a text that is no date leaves Datum empty. Returns the new
// ID. Throws db::Error.
std::int64_t insertCabinet(db::Database& db, const CabinetRow& row);
// Inserts "Neuer Artikel " dated today (the UTC date). Returns the new ID.
std::int64_t insertFreeLine(db::Database& db, std::int64_t customerId);

// ---- Orders and deletions ---------------------------------------------------------

// The IDs of the selected rows, given top down, from the last to the first
// joined by ",": {4, 7, 9} -> "9,7,4".
QString selectedIdList(const std::vector<std::int64_t>& idsTopDown);

// "Update Artikel Set Auftragsnr = <number>, Status = 'offen', Bestelldatum =
// strftime('%d.%m.%Y', 'now')  WHERE id IN (<ids>)"
QString orderUpdateSql(std::int64_t orderNumber, const QString& idList);
// "DELETE FROM Artikel WHERE id IN (<ids>)"
QString deleteArticlesSql(const QString& idList);

// The furniture number stored with the article, as text; std::nullopt when
// the article is gone. Throws db::Error.
std::optional<QString> storedFurnitureNumber(db::Database& db, std::int64_t id);

// ---- The printed list ------------------------------------------------------------

// Title "Artikelliste  <d.M.yyyy>", the headings "Bezeichnung", "Anzahl",
// "Preis", "Datum", "Notizen" and a sixth position without a heading.
shell::ListPrintLayout articleListLayout(const QDate& today);
// Of each list row the cells of the six positions: "Bezeichnung", "Anzahl",
// "Preis", "Datum", "Info", "Status".
std::vector<QStringList> articleListPrintRows(const std::vector<QStringList>& listRows);

}  // namespace business
