/*
 * Books counted parts into or out of the stock table Lagerliste. A fixed table ties each article
 * number to the field that supplies its count and, for coloured parts, to one colour. bookStock
 * walks that table in order, skips entries of other colours, asks the caller's countText for each
 * count and changes the matching stock rows, all in one transaction.
 */
#include "catalogue/stockbooking.h"

#include <QVariant>
#include <array>
#include <vector>

#include "core/numbers.h"
#include "db/database.h"

namespace catalogue {

namespace {

// Short forms for the table's last column. bookStock does not look at the source itself; it hands
// the whole entry to countText.
constexpr CountSource L = CountSource::IstLabel;
constexpr CountSource F = CountSource::DoorFronts;

// booksIn compares these names whole and with letter case, so a colour spelled differently books
// only the entries without colour.
constexpr const char* kWeiss = "Reinweiss";
constexpr const char* kSchwarz = "Graphitschwarz";
constexpr const char* kGrau = "Lichtgrau";
constexpr const char* kAnthrazit = "Anthrazitgrau";

// Seven entries without colour, then nine articles in four colours each: 7 + 9 × 4 = 43. One of
// the four colours thus selects 7 + 9 = 16 entries. The suffix goes with the colour: .24 white,
// .30 black, .29 light grey, .33 anthracite. A new line needs a larger array size, and a size set
// too large would leave blank entries at the end.
constexpr std::array<BookingEntry, 43> kBookingTable = {{
    {"10742", nullptr, "LabelAnzahl750er", L},
    {"10738", nullptr, "LabelAnzahl500er", L},
    {"10736", nullptr, "LabelAnzahl350er", L},
    {"10734", nullptr, "LabelAnzahl250er", L},
    {"12451", nullptr, "LabelAnzahlKonnektoren", L},
    {"10751", nullptr, "LabelAnzahlKugeln", L},
    {"15167", nullptr, "LabelAnzahlNivelierfüsse", L},
    {"11207.24", kWeiss, "LabelAnzahl750_350", L},
    {"11207.30", kSchwarz, "LabelAnzahl750_350", L},
    {"11207.29", kGrau, "LabelAnzahl750_350", L},
    {"11207.33", kAnthrazit, "LabelAnzahl750_350", L},
    {"11360.24", kWeiss, "LabelAnzahl750_350ver", L},
    {"11360.30", kSchwarz, "LabelAnzahl750_350ver", L},
    {"11360.29", kGrau, "LabelAnzahl750_350ver", L},
    {"11360.33", kAnthrazit, "LabelAnzahl750_350ver", L},
    {"11213.24", kWeiss, "LabelAnzahl750_250", L},
    {"11213.30", kSchwarz, "LabelAnzahl750_250", L},
    {"11213.29", kGrau, "LabelAnzahl750_250", L},
    {"11213.33", kAnthrazit, "LabelAnzahl750_250", L},
    {"11208.24", kWeiss, "LabelAnzahl500_350", L},
    {"11208.30", kSchwarz, "LabelAnzahl500_350", L},
    {"11208.29", kGrau, "LabelAnzahl500_350", L},
    {"11208.33", kAnthrazit, "LabelAnzahl500_350", L},
    {"11214.24", kWeiss, "LabelAnzahl500_250", L},
    {"11214.30", kSchwarz, "LabelAnzahl500_250", L},
    {"11214.29", kGrau, "LabelAnzahl500_250", L},
    {"11214.33", kAnthrazit, "LabelAnzahl500_250", L},
    {"11211.24", kWeiss, "LabelAnzahl350_350A", L},
    {"11211.30", kSchwarz, "LabelAnzahl350_350A", L},
    {"11211.29", kGrau, "LabelAnzahl350_350A", L},
    {"11211.33", kAnthrazit, "LabelAnzahl350_350A", L},
    {"11212.24", kWeiss, "LabelAnzahl350_350I", L},
    {"11212.30", kSchwarz, "LabelAnzahl350_350I", L},
    {"11212.29", kGrau, "LabelAnzahl350_350I", L},
    {"11212.33", kAnthrazit, "LabelAnzahl350_350I", L},
    {"11217.24", kWeiss, "LabelAnzahl350_250A", L},
    {"11217.30", kSchwarz, "LabelAnzahl350_250A", L},
    {"11217.29", kGrau, "LabelAnzahl350_250A", L},
    {"11217.33", kAnthrazit, "LabelAnzahl350_250A", L},
    {"14263.24", kWeiss, kDoorFrontsField, F},
    {"14263.30", kSchwarz, kDoorFrontsField, F},
    {"14263.29", kGrau, kDoorFrontsField, F},
    {"14263.33", kAnthrazit, kDoorFrontsField, F},
}};

struct StockCount {
    std::int64_t id;
    std::int64_t anzahl;
};

}  // namespace

// An entry without colour (nullptr) is booked whatever colour is chosen.
bool BookingEntry::booksIn(const QString& chosenColour) const {
    return colour == nullptr || chosenColour == QString::fromUtf8(colour);
}

std::span<const BookingEntry> bookingTable() { return kBookingTable; }

std::vector<std::int64_t> bookStock(db::Database& database, BookingSign sign, const QString& chosenColour, const CountText& countText) {
    // The enumerator's own number is the factor, so its values in BookingSign take part in the
    // arithmetic.
    const double factor = static_cast<int>(sign);
    // Opened before the first read, so the counts read and the counts written belong together;
    // commit is reached only after every entry has gone through.
    db::Transaction transaction(database);
    db::Statement select = database.prepare(QStringLiteral("SELECT ID, Anzahl FROM Lagerliste WHERE Artikelnummer = ?"));
    db::Statement update = database.prepare(QStringLiteral("UPDATE Lagerliste SET Anzahl = ? WHERE ID = ?"));
    std::vector<std::int64_t> written;
    for (const BookingEntry& entry : kBookingTable) {
        if (!entry.booksIn(chosenColour)) continue;
        // The rows are collected first, so the select has finished before the updates change the
        // table it reads.
        std::vector<StockCount> rows;
        select.reset();
        select.bindText(1, entry.article());
        while (select.step()) rows.push_back({select.int64(0), select.int64(1)});
        // An article without a stock row is passed over, and countText is not asked for it.
        if (rows.empty()) continue;
        // Read once per article; if several rows carry the number, each of them is changed by the
        // full count.
        const double count = core::Val(countText(entry));
        for (const StockCount& row : rows) {
            update.reset();
            // The sum is made whole, not the count: 10 in stock, factor -1 and a count of 2.5 pass
            // 7.5 to truncToCount. A count of 4 gives 6.
            update.bindInt(1, core::truncToCount(static_cast<double>(row.anzahl) + factor * count));
            update.bindInt(2, row.id);
            update.run();
            // Noted after the update has run. A row whose count was 0 is written and listed as
            // well.
            written.push_back(row.id);
        }
    }
    transaction.commit();
    return written;
}

}  // namespace catalogue
