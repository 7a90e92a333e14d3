// The stock booking of the stock list window: "gekauft" adds the counts of
// the "Ist" calculation to the stock counts, "verkauft" takes them off.
//
// One fixed table says what is booked: seven parts without colour, booked in
// any colour, and nine coloured parts in the four colours "Reinweiss",
// "Graphitschwarz", "Lichtgrau" and "Anthrazitgrau", booked only in the
// colour chosen in the stock list. Each entry names the control whose text
// gives its count: a count label of the "Ist" calculator window, or for the
// 750x350 fronts the "Ist" field of the difference list's row
// "Fronten 750x350". The 750 mm tube is booked under stock number "10742",
// although the calculation prices it as 10741.
//
// The booking is plain code over a database connection; the window supplies
// the count texts and the chosen colour.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace db {
class Database;
}

namespace catalogue {

// Where an entry's count text comes from.
enum class CountSource : std::uint8_t {
    IstLabel,    // a count label of the "Ist" calculator window
    DoorFronts,  // the difference list's TextFieldAnzahlFronten750_350Ist
};

struct BookingEntry {
    const char* articleNumber;  // "10742", "11207.24" (UTF-8)
    const char* colour;         // nullptr: booked whatever colour is chosen
    const char* countControl;   // "LabelAnzahl750er", "TextFieldAnzahlFronten750_350Ist"
    CountSource source;

    QString article() const { return QString::fromUtf8(articleNumber); }
    QString colourName() const { return colour ? QString::fromUtf8(colour) : QString(); }
    QString control() const { return QString::fromUtf8(countControl); }
    // Whether the entry books when `chosenColour` is the colour box's text:
    // always without a colour condition, else only for exactly that name.
    bool booksIn(const QString& chosenColour) const;
};

// The 43 entries in booking order.
std::span<const BookingEntry> bookingTable();

// The name of the difference list field that counts the 750x350 fronts.
inline constexpr const char* kDoorFrontsField = "TextFieldAnzahlFronten750_350Ist";

// +1 books into stock ("gekauft"), -1 out of it ("verkauft").
enum class BookingSign : int { Gekauft = 1, Verkauft = -1 };

// The count text of an entry's count control, as it stands now.
using CountText = std::function<QString(const BookingEntry&)>;

// Books every entry that books in `chosenColour`: each row of LagerListe
// whose Artikelnummer is the entry's number gets
//   Anzahl := Anzahl + sign × Val(count text), cut toward zero.
// All of it runs in one transaction: a failing query or write throws
// db::Error and leaves every count as it was. Returns the IDs of the rows
// written, in booking order.
std::vector<std::int64_t> bookStock(db::Database& database, BookingSign sign, const QString& chosenColour, const CountText& countText);

}  // namespace catalogue
