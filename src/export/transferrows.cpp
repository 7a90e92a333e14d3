/*
 * Turns the texts of the calculator window's controls into the article lines of the transfer file.
 * One table, kRows, gives each line's text and the origin of its quantity; a second, kRaises, says
 * at which point a door or shelf count raises the fitting counters. transferRows() walks both
 * tables side by side, so a counter row sees just the raises made up to that point, and the order
 * of the entries is part of the result. transferSourceNames() is drawn from the same tables and
 * tells the caller which texts to put into TransferInput.
 */
#include "export/transferrows.h"

#include <optional>
#include <vector>

#include "core/numbers.h"
#include "export/transferfile.h"

namespace orderexport {

namespace {

using C = Counter;

// One article row: quantity = factor × (sum of the sources' values, added
// from left to right), or the value of a fitting counter.
struct Row {
    // Matched against Raise::beforeRow to place the raises. It is not written to the file, where a
    // line's place follows from the order of kRows.
    int number;
    const char16_t* text;  // plain: ends with ";"; coloured: ends with ", Orvik "
    bool coloured;
    // Used by the summed rows alone. It is 2 for parts needed twice per piece: in row 28, 3 doors
    // give 2 × 3 = 6 lifters.
    double factor;
    // Control names whose values are added up. Slots left over are nullptr, so a reader has to
    // test each one before turning it into a string.
    std::array<const char16_t*, 4> sources;
    // Anything but None makes the row write this counter's value; factor and sources are then
    // ignored.
    Counter counter = C::None;
    bool onlyWhenNotNegative = false;  // row 33
};

// Lets a row name one to four controls and fills the rest with nullptr. A fifth source needs a
// longer array in Row, here and in kNoSource.
constexpr std::array<const char16_t*, 4> src(const char16_t* a, const char16_t* b = nullptr,
                                             const char16_t* c = nullptr, const char16_t* d = nullptr) {
    return {a, b, c, d};
}

// For rows fed by a counter, which read no control themselves.
constexpr std::array<const char16_t*, 4> kNoSource{};

// The pull-in door sums.
constexpr auto kEinschub750 = src(u"LabelAnzahlEinschubtüren750_350", u"LabelAnzahlEinschubtüren750_350Schlossgriff");
// Doors with and without the lock handle have separate labels, so parts that both kinds need take
// the sum: 2 plain doors and 1 with a lock handle make 3.
constexpr auto kEinschub500 = src(u"LabelAnzahlEinschubtüren500_350", u"LabelAnzahlEinschubtüren500_350Schlossgriff");
// Both widths together, for the parts that are the same for 750 and 500 mm: rows 30 to 32 and 37.
constexpr auto kEinschubAlle = src(u"LabelAnzahlEinschubtüren750_350", u"LabelAnzahlEinschubtüren750_350Schlossgriff",
                                   u"LabelAnzahlEinschubtüren500_350", u"LabelAnzahlEinschubtüren500_350Schlossgriff");
// Only the doors with a lock handle, of both widths. Row 33 reads the sum with factor -1, row 34
// with factor 1.
constexpr auto kEinschubSchloss =
    src(u"LabelAnzahlEinschubtüren750_350Schlossgriff", u"LabelAnzahlEinschubtüren500_350Schlossgriff");

// The order here is the order of the lines in the file. A counter row must stand behind the last
// raise of its counter: row 40 follows the four raises from 750 mm pull-out doors, row 43 the four
// from 500 mm ones, and rows 58 to 69 come after all raises. Moving one of them further up would
// write a count that is still growing. The same article text may occur twice, as in rows 34 and
// 62, and then gives two separate lines.
const Row kRows[] = {
    // Frame, feet and castors.
    {1, u"Orvik Tamsel, Rohr, 750 mm;", false, 1, src(u"LabelAnzahl750er")},
    {2, u"Orvik Tamsel, Rohr, 500 mm;", false, 1, src(u"LabelAnzahl500er")},
    {3, u"Orvik Tamsel, Rohr, 350 mm;", false, 1, src(u"LabelAnzahl350er")},
    {4, u"Orvik Tamsel, Rohr, 250 mm;", false, 1, src(u"LabelAnzahl250er")},
    {5, u"Orvik Tamsel, Connector;", false, 1, src(u"LabelAnzahlKonnektoren")},
    {6, u"Orvik Tamsel, Kugel MF8;", false, 1, src(u"LabelAnzahlKugeln")},
    {7, u"Orvik Tamsel, Nivellierfuss, Ø 36 mm, 15 mm;", false, 1, src(u"LabelAnzahlNivelierfüsse")},
    {8, u"Orvik Tamsel, Lenkrolle, weiche Lauffläche;", false, 1, src(u"TextFieldAnzahlLenkrolleWeich")},
    {9, u"Orvik Tamsel, Lenkrolle, harte Lauffläche;", false, 1, src(u"TextFieldAnzahlLenkrolleHart")},
    {10, u"Orvik Tamsel, Lenkrolle, mit Arretierung, weiche Lauffläche;", false, 1,
     src(u"TextFieldAnzahlLenkrolleWeichArr")},
    {11, u"Orvik Tamsel, Lenkrolle, mit Arretierung, harte Lauffläche;", false, 1,
     src(u"TextFieldAnzahlLenkrolleHartArr")},
    // Panels.
    {12, u"Orvik Tamsel, Metallelement, 750x350 mm, Orvik ", true, 1, src(u"LabelAnzahl750_350")},
    {13, u"Orvik Tamsel, Metallelement, verkürzt, 750x350 mm, Orvik ", true, 1, src(u"LabelAnzahl750_350ver")},
    {14, u"Orvik Tamsel, Metallelement, 750x250 mm, Orvik ", true, 1, src(u"LabelAnzahl750_250")},
    {15, u"Orvik Tamsel, Metallelement, 500x350 mm, Orvik ", true, 1, src(u"LabelAnzahl500_350")},
    {16, u"Orvik Tamsel, Metallelement, verkürzt, 500x350 mm, Orvik ", true, 1, src(u"LabelAnzahl500_350ver")},
    {17, u"Orvik Tamsel, Metallelement, 500x250 mm, Orvik ", true, 1, src(u"LabelAnzahl500_250")},
    {18, u"Orvik Tamsel, Metallelement, 350x350 mm, Orvik ", true, 1, src(u"LabelAnzahl350_350A")},
    {19, u"Orvik Tamsel, Metallelement, gelocht, 350x350 mm, Orvik ", true, 1, src(u"LabelAnzahl350_350I")},
    {20, u"Orvik Tamsel, Metallelement, 350x250 mm, Orvik ", true, 1, src(u"LabelAnzahl350_250A")},
    {21, u"Orvik Tamsel, Metallelement, gelocht, 350x250 mm, Orvik ", true, 1, src(u"LabelAnzahl350_250I")},
    // Flap doors.
    {22, u"Orvik Tamsel, Tür ohne Beschläge, 750x350 mm, Orvik ", true, 1,
     src(u"LabelAnzahlKlapptüren750_350", u"LabelAnzahlKlapptüren750_350Schlossgriff")},
    {23, u"Orvik Tamsel, Tür ohne Beschläge, 750x250 mm, Orvik ", true, 1,
     src(u"LabelAnzahlKlapptüren750_250", u"LabelAnzahlKlapptüren750_250Schlossgriff")},
    {24, u"Orvik Tamsel, Tür ohne Beschläge, 500x350 mm, Orvik ", true, 1,
     src(u"LabelAnzahlKlapptüren500_350", u"LabelAnzahlKlapptüren500_350Schlossgriff")},
    {25, u"Orvik Tamsel, Tür ohne Beschläge, 500x250 mm, Orvik ", true, 1,
     src(u"LabelAnzahlKlapptüren500_250", u"LabelAnzahlKlapptüren500_250Schlossgriff")},
    // Pull-in doors and their fittings.
    {26, u"Orvik Tamsel, Einschubtür ohne Beschläge, 750x350 mm, Orvik ", true, 1, kEinschub750},
    {27, u"Orvik Tamsel, Einschubtür ohne Beschläge, 500x350 mm, Orvik ", true, 1, kEinschub500},
    {28, u"Orvik Tamsel, Einschubtür-Heber, 750 mm;", false, 2, kEinschub750},
    {29, u"Orvik Tamsel, Einschubtür-Heber, 500 mm;", false, 2, kEinschub500},
    {30, u"Orvik Tamsel, Führungsprofil rechts Einschubtür;", false, 1, kEinschubAlle},
    {31, u"Orvik Tamsel, Führungsprofil links Einschubtür;", false, 1, kEinschubAlle},
    {32, u"Orvik Tamsel, Griffset zu Einschubtür;", false, 1, kEinschubAlle},
    {33, u"Orvik Tamsel, Griff zu Klapp- und Ausziehtüren;", false, -1, kEinschubSchloss, C::None, true},
    {34, u"Orvik Tamsel, Schloss für Klapp-, Auszieh- und Einschubtür, 2 Schlüssel;", false, 1, kEinschubSchloss},
    {35, u"Orvik Tamsel, Tablar, mit Schlitzen zu Einschubtür, 750x350 mm, Orvik ", true, 1, kEinschub750},
    {36, u"Orvik Tamsel, Tablar, mit Schlitzen zu Einschubtür, 500x350 mm, Orvik ", true, 1, kEinschub500},
    {37, u"Orvik Tamsel, Zubehörset für Einschubtür;", false, 1, kEinschubAlle},
    // Pull-out doors and the pull-out shelves under them.
    {38, u"Orvik Tamsel, Tür ohne Beschläge, 750x350 mm, Orvik ", true, 1,
     src(u"LabelAnzahlAusziehtüren750_350", u"LabelAnzahlAusziehtüren750_350Schlossgriff")},
    {39, u"Orvik Tamsel, Tür ohne Beschläge, 750x250 mm, Orvik ", true, 1,
     src(u"LabelAnzahlAusziehtüren750_250", u"LabelAnzahlAusziehtüren750_250Schlossgriff")},
    {40, u"Orvik Tamsel, Ausziehtablar ohne Beschläge, 750x350 mm, Orvik ", true, 1, kNoSource, C::Ausziehtablar750},
    {41, u"Orvik Tamsel, Tür ohne Beschläge, 500x350 mm, Orvik ", true, 1,
     src(u"LabelAnzahlAusziehtüren500_350", u"LabelAnzahlAusziehtüren500_350Schlossgriff")},
    {42, u"Orvik Tamsel, Tür ohne Beschläge, 500x250 mm, Orvik ", true, 1,
     src(u"LabelAnzahlAusziehtüren500_250", u"LabelAnzahlAusziehtüren500_250Schlossgriff")},
    {43, u"Orvik Tamsel, Ausziehtablar ohne Beschläge, 500x350 mm, Orvik ", true, 1, kNoSource, C::Ausziehtablar500},
    // Hanging-file inserts, drawer walls, shelves.
    {44, u"Orvik Tamsel, Einsatz mittel ohne Frontblenden, 350 mm;", false, 1, src(u"LabelAnzahlHängeregister")},
    {45, u"Orvik Tamsel, Seiten-/Zwischenwand zu Schublade, 350x350 mm, Orvik ", true, 2,
     src(u"LabelAnzahlEinlegerahmen750_350", u"LabelAnzahlEinlegerahmen500_350")},
    {46, u"Orvik Tamsel, Stirn-/Rückwand zu Schublade, 750x350 mm, Orvik ", true, 2,
     src(u"LabelAnzahlEinlegerahmen750_350")},
    {47, u"Orvik Tamsel, Seiten-/Zwischenwand zu Schublade, 350x250 mm, Orvik ", true, 2,
     src(u"LabelAnzahlEinlegerahmen750_250", u"LabelAnzahlEinlegerahmen500_250")},
    {48, u"Orvik Tamsel, Stirn-/Rückwand zu Schublade, 750x250 mm, Orvik ", true, 2,
     src(u"LabelAnzahlEinlegerahmen750_250")},
    {49, u"Orvik Tamsel, Stirn-/Rückwand zu Schublade, 500x350 mm, Orvik ", true, 2,
     src(u"LabelAnzahlEinlegerahmen500_350")},
    {50, u"Orvik Tamsel, Stirn-/Rückwand zu Schublade, 500x250 mm, Orvik ", true, 2,
     src(u"LabelAnzahlEinlegerahmen500_250")},
    {51, u"Orvik Tamsel, Zwischentablar ohne Beschläge, 750x350 mm, Orvik ", true, 1,
     src(u"TextFieldAnzahlZwischentablar750_350")},
    {52, u"Orvik Tamsel, Zwischentablar ohne Beschläge, 500x350 mm, Orvik ", true, 1,
     src(u"TextFieldAnzahlZwischentablar500_350")},
    {53, u"Orvik Tamsel, Ausziehtablar ohne Beschläge, 750x350 mm, Orvik ", true, 1,
     src(u"TextFieldAnzahlAusziehtablar750_350")},
    {54, u"Orvik Tamsel, Ausziehtablar ohne Beschläge, 500x350 mm, Orvik ", true, 1,
     src(u"TextFieldAnzahlAusziehtablar500_350")},
    // Slotted tubes and fittings.
    {55, u"Orvik Tamsel, Rohr, 750 mm, mit Montageschlitzen inkl. Connectoren;", false, 1,
     src(u"TextFieldAnzahlSchlitzrohr750")},
    {56, u"Orvik Tamsel, Rohr, 500 mm, mit Montageschlitzen inkl. Connectoren;", false, 1,
     src(u"TextFieldAnzahlSchlitzrohr500")},
    {57, u"Orvik Tamsel, Rohr, 350 mm, mit Montageschlitzen inkl. Connectoren;", false, 1,
     src(u"TextFieldAnzahlSchlitzrohr350")},
    {58, u"Orvik Tamsel, Griffset zu Klapp- und Ausziehtüren;", false, 1, kNoSource, C::Griffset},
    {59, u"Orvik Tamsel, Schere, 69 N;", false, 1, kNoSource, C::Schere},
    {60, u"Orvik Tamsel, Dämpferpaket zu Schere;", false, 1, kNoSource, C::Dämpferpaket},
    {61, u"Orvik Tamsel, Befestigungsset für Schere Typ A zu Klapptür;", false, 1, kNoSource,
     C::BefestigungssetSchere},
    {62, u"Orvik Tamsel, Schloss für Klapp-, Auszieh- und Einschubtür, 2 Schlüssel;", false, 1, kNoSource, C::Schloss},
    {63, u"Orvik Tamsel, Befestigungsset für Schlossgriff zu Klapp- und Ausziehtüren;", false, 1, kNoSource,
     C::BefestigungssetSchlossgriff},
    {64, u"Orvik Tamsel, Teleskopauszug mit Endeinzug, links, 350 mm;", false, 1, kNoSource, C::TeleskopauszugLinks},
    {65, u"Orvik Tamsel, Teleskopauszug mit Endeinzug, rechts, 350 mm;", false, 1, kNoSource,
     C::TeleskopauszugRechts},
    {66, u"Orvik Tamsel, Tablarwinkel zu Ausziehtablar, links, 350 mm, Orvik ", true, 1, kNoSource,
     C::TablarwinkelLinks},
    {67, u"Orvik Tamsel, Tablarwinkel zu Ausziehtablar, rechts, 350 mm, Orvik ", true, 1, kNoSource,
     C::TablarwinkelRechts},
    {68, u"Orvik Tamsel, Befestigungsset zu Ausziehtablar (350 mm);", false, 1, kNoSource,
     C::BefestigungssetAusziehtablar},
    {69, u"Orvik Tamsel, Ausziehtür Befestigungsset;", false, 1, kNoSource, C::AusziehtürBefestigungsset},
    {70, u"Orvik Tamsel, Zwischentablarträgerset mit Schraube;", false, 1,
     src(u"TextFieldAnzahlZwischentablar500_350", u"TextFieldAnzahlZwischentablar750_350")},
};

// How much one door or shelf raises each counter, in the order of Counter.
using Factors = std::array<int, kCounterCount>;
//                                   Grf Sch Dmp BSc Slo BSg TeL TeR TwL TwR BAt ABf A75 A50
constexpr Factors kFlapDoor        {1,  2,  2,  1,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0};
// The lock handle takes the place of the handle set: Grf falls to 0, while the lock and its fixing
// set rise by 1 each. With 2 plain flap doors and 1 with a lock handle, the counters reach
// Griffset 2, Schere 2 × 2 + 2 × 1 = 6, BefestigungssetSchere 3 and Schloss 1.
constexpr Factors kFlapDoorLock    {0,  2,  2,  1,  1,  1,  0,  0,  0,  0,  0,  0,  0,  0};
// Serves both door heights, 350 and 250 mm. Besides its fittings, each door raises A75 by 1, which
// row 40 writes as the shelf belonging to the door.
constexpr Factors kPullOut750      {1,  0,  0,  0,  0,  0,  1,  1,  1,  1,  1,  1,  1,  0};
// As kPullOut750, with lock and lock fixing set instead of the handle set.
constexpr Factors kPullOut750Lock  {0,  0,  0,  0,  1,  1,  1,  1,  1,  1,  1,  1,  1,  0};
// Differs from kPullOut750 in the last two columns only: the shelf goes to A50, which row 43
// writes.
constexpr Factors kPullOut500      {1,  0,  0,  0,  0,  0,  1,  1,  1,  1,  1,  1,  0,  1};
// As kPullOut500, with lock and lock fixing set instead of the handle set.
constexpr Factors kPullOut500Lock  {0,  0,  0,  0,  1,  1,  1,  1,  1,  1,  1,  1,  0,  1};
// A pull-out shelf without a door needs the runners, brackets and shelf fixing set, but no door
// fixing set. A75 and A50 stay at 0 because rows 53 and 54 write these shelves straight from their
// text fields; raising them here would order the shelf twice.
constexpr Factors kFreeShelf       {0,  0,  0,  0,  0,  0,  1,  1,  1,  1,  1,  0,  0,  0};

// The raises of the fitting counters, in the order they are made: each
// after the row before `beforeRow` has been written. Every raise is
// truncated toward zero by itself.
struct Raise {
    // Has to be the number of an existing row. The raise is made when the walk reaches that row,
    // ahead of its quantity.
    int beforeRow;
    // Control whose value is multiplied by the factors; the same control can also be a source in
    // kRows.
    const char16_t* source;
    Factors factors;
};

// Sorted by beforeRow in ascending order, which transferRows() relies on: it looks only at the
// next raise due, so an entry out of order, or one naming a row that does not exist, would hold up
// itself and all raises after it. Among entries with the same number the order matters too when
// values are fractions, since each raise is truncated.
const Raise kRaises[] = {
    {22, u"LabelAnzahlKlapptüren750_350", kFlapDoor},
    {23, u"LabelAnzahlKlapptüren750_350Schlossgriff", kFlapDoorLock},
    {23, u"LabelAnzahlKlapptüren750_250", kFlapDoor},
    {24, u"LabelAnzahlKlapptüren750_250Schlossgriff", kFlapDoorLock},
    {24, u"LabelAnzahlKlapptüren500_350", kFlapDoor},
    {25, u"LabelAnzahlKlapptüren500_350Schlossgriff", kFlapDoorLock},
    {25, u"LabelAnzahlKlapptüren500_250", kFlapDoor},
    {26, u"LabelAnzahlKlapptüren500_250Schlossgriff", kFlapDoorLock},
    {38, u"LabelAnzahlAusziehtüren750_350", kPullOut750},
    {38, u"TextFieldAnzahlAusziehtablar750_350", kFreeShelf},
    {39, u"LabelAnzahlAusziehtüren750_350Schlossgriff", kPullOut750Lock},
    {39, u"LabelAnzahlAusziehtüren750_250", kPullOut750},
    {40, u"LabelAnzahlAusziehtüren750_250Schlossgriff", kPullOut750Lock},
    {41, u"LabelAnzahlAusziehtüren500_350", kPullOut500},
    {41, u"TextFieldAnzahlAusziehtablar500_350", kFreeShelf},
    {42, u"LabelAnzahlAusziehtüren500_350Schlossgriff", kPullOut500Lock},
    {42, u"LabelAnzahlAusziehtüren500_250", kPullOut500},
    {43, u"LabelAnzahlAusziehtüren500_250Schlossgriff", kPullOut500Lock},
};

// Reads a control's text as a number. A name absent from the hash gives an empty text instead of
// an error, so a control the caller forgot goes unnoticed.
double valueOf(const TransferInput& input, const char16_t* source) {
    return core::Val(input.texts.value(QString::fromUtf16(source)));
}

}  // namespace

// Collects the names in order of first appearance, each once, since the door labels feed several
// rows. The list is built on the first call and kept, so the returned reference stays good until
// the program ends.
const QStringList& transferSourceNames() {
    static const QStringList names = [] {
        QStringList list;
        for (const Row& row : kRows) {
            for (const char16_t* source : row.sources) {
                if (source && !list.contains(QString::fromUtf16(source))) list << QString::fromUtf16(source);
            }
        }
        // Covers a raise whose control no row sums. With the present tables each raise source also
        // occurs in kRows, so this pass adds no name.
        for (const Raise& raise : kRaises) {
            if (!list.contains(QString::fromUtf16(raise.source))) list << QString::fromUtf16(raise.source);
        }
        return list;
    }();
    return names;
}

// For each row, first makes the raises due before it, then takes the quantity from a counter or
// from the controls, and last appends the line. The counters start at 0 in a new result, so
// nothing carries over from an earlier export.
TransferRows transferRows(const TransferInput& input) {
    TransferRows out;
    out.lines.reserve(int(std::size(kRows)));
    // One percent text applies to the whole export, so the value is worked out once and repeated
    // in every line.
    const double marcheValue = marche(input.percentText);
    // Runs on across the rows and never goes back, so each raise is made at most once.
    std::size_t nextRaise = 0;
    for (const Row& row : kRows) {
        // Stands before the skip of row 33 further down, so dropping a line cannot lose a raise.
        for (; nextRaise < std::size(kRaises) && kRaises[nextRaise].beforeRow == row.number; ++nextRaise) {
            const Raise& raise = kRaises[nextRaise];
            const double value = valueOf(input, raise.source);
            for (int c = 0; c < kCounterCount; ++c) {
                // A factor of 0 means this door or shelf does not use the fitting.
                if (raise.factors[c] == 0) continue;
                std::int64_t& counter = out.counters.values[c];
                // The count so far is added before the cut, and the fraction is lost at each
                // raise: two raises by 1.5 with factor 1 give 1, then 1 + 1.5 = 2.5, cut to 2, not
                // 3.
                counter = core::truncToCount(double(counter) + raise.factors[c] * value);
            }
        }
        double quantity = 0;
        if (row.counter != C::None) {
            quantity = double(out.counters[row.counter]);
        } else {
            double sum = 0;
            for (const char16_t* source : row.sources) {
                // Fractions are kept here, unlike in the counters: 1.5 and 1.5 add up to 3.
                if (source) sum += valueOf(input, source);
            }
            quantity = row.factor * sum;
        }
        // Tests the text as it would be written. With a sum of 0 the factor -1 gives negative
        // zero, which is formatted as "0", so the line stays; a sum of 2 gives "-2" and the line
        // is dropped.
        if (row.onlyWhenNotNegative && core::formatPlain(quantity).startsWith(QLatin1Char('-'))) continue;
        const QString text = QString::fromUtf16(row.text);
        // Plain texts already end with ";". Coloured ones stop before the colour name, so the name
        // and the ";" have to be added or the fields of the line would shift.
        const QString article = row.coloured ? colouredArticleText(text, input.colour) : text;
        out.lines << transferLine(article, quantity, marcheValue, input.setName);
    }
    return out;
}

}  // namespace orderexport
