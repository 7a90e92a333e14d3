/*
 * Turns one side of the difference list, Rest or Fehlt, into transfer lines by walking a fixed
 * article table. Each entry supplies the wording of its line and the stem from which the name of
 * its count field is built. The caller passes in a function that looks up a field's text by name,
 * so nothing here touches the window itself. The list of field names and the lines come from the
 * same table and the same naming helper, so position n in one belongs to position n in the other.
 */
#include "export/differencerows.h"

#include "core/numbers.h"
#include "export/transferfile.h"

namespace orderexport {

namespace {

// One article: its text (ending with ";", or with ", Orvik " before the
// colour) and the stem of its count fields, "TextFieldAnzahl" + stem +
// "Rest" or "Fehlt".
struct Entry {
    int number;
    const char16_t* text;
    // Has to agree with the ending of the text: true where it ends with "Orvik " and waits for a
    // colour, false where it ends with ";" and is complete. With false on an entry of the first
    // kind, the line would go out without its colour.
    bool coloured;
    // Part of a field name, so its spelling has to match the window's field and not the article
    // text: entry 7 reads "Nivellierfuss" in the text but "Nivelierfüsse" in the stem. Correcting
    // one to match the other would break the lookup.
    const char16_t* stem;
};

// The order of the entries is the order of the lines, so moving an entry moves its line. Entries
// 26 and 27, 56 and 57, and 58 and 59 are left and right parts with one stem per pair: a count of
// 3 in the shared field gives 3 of the left part and 3 of the right. The sizes in a stem need not
// repeat those in the text; entry 24 is for 750 mm and has a stem ending in 750_350.
const Entry kEntries[] = {
    {1, u"Orvik Tamsel, Rohr, 750 mm;", false, u"750er"},
    {2, u"Orvik Tamsel, Rohr, 500 mm;", false, u"500er"},
    {3, u"Orvik Tamsel, Rohr, 350 mm;", false, u"350er"},
    {4, u"Orvik Tamsel, Rohr, 250 mm;", false, u"250er"},
    {5, u"Orvik Tamsel, Connector;", false, u"Konnektoren"},
    {6, u"Orvik Tamsel, Kugel MF8;", false, u"Kugeln"},
    {7, u"Orvik Tamsel, Nivellierfuss, Ø 36 mm, 15 mm;", false, u"Nivelierfüsse"},
    {8, u"Orvik Tamsel, Lenkrolle, weiche Lauffläche;", false, u"LenkrolleWeich"},
    {9, u"Orvik Tamsel, Lenkrolle, harte Lauffläche;", false, u"LenkrolleHart"},
    {10, u"Orvik Tamsel, Lenkrolle, mit Arretierung, weiche Lauffläche;", false, u"LenkrolleWeichArr"},
    {11, u"Orvik Tamsel, Lenkrolle, mit Arretierung, harte Lauffläche;", false, u"LenkrolleHartArr"},
    {12, u"Orvik Tamsel, Metallelement, 750x350 mm, Orvik ", true, u"750_350"},
    {13, u"Orvik Tamsel, Metallelement, verkürzt, 750x350 mm, Orvik ", true, u"750_350ver"},
    {14, u"Orvik Tamsel, Metallelement, 750x250 mm, Orvik ", true, u"750_250"},
    {15, u"Orvik Tamsel, Metallelement, 500x350 mm, Orvik ", true, u"500_350"},
    {16, u"Orvik Tamsel, Metallelement, verkürzt, 500x350 mm, Orvik ", true, u"500_350ver"},
    {17, u"Orvik Tamsel, Metallelement, 500x250 mm, Orvik ", true, u"500_250"},
    {18, u"Orvik Tamsel, Metallelement, 350x350 mm, Orvik ", true, u"350_350A"},
    {19, u"Orvik Tamsel, Metallelement, gelocht, 350x350 mm, Orvik ", true, u"350_350I"},
    {20, u"Orvik Tamsel, Metallelement, 350x250 mm, Orvik ", true, u"350_250A"},
    {21, u"Orvik Tamsel, Metallelement, gelocht, 350x250 mm, Orvik ", true, u"350_250I"},
    {22, u"Orvik Tamsel, Einschubtür ohne Beschläge, 750x350 mm, Orvik ", true, u"Einschubtüren750_350"},
    {23, u"Orvik Tamsel, Einschubtür ohne Beschläge, 500x350 mm, Orvik ", true, u"Einschubtüren500_350"},
    {24, u"Orvik Tamsel, Einschubtür-Heber, 750 mm;", false, u"EinschubtürenHeber750_350"},
    {25, u"Orvik Tamsel, Einschubtür-Heber, 500 mm;", false, u"EinschubtürenHeber500_350"},
    {26, u"Orvik Tamsel, Führungsprofil rechts Einschubtür;", false, u"EinschubtürFührungsprofil"},
    {27, u"Orvik Tamsel, Führungsprofil links Einschubtür;", false, u"EinschubtürFührungsprofil"},
    {28, u"Orvik Tamsel, Griffset zu Einschubtür;", false, u"EinschubtürGriffset"},
    {29, u"Orvik Tamsel, Tablar, mit Schlitzen zu Einschubtür, 750x350 mm, Orvik ", true, u"EinschubtürenTablar750_350"},
    {30, u"Orvik Tamsel, Tablar, mit Schlitzen zu Einschubtür, 500x350 mm, Orvik ", true, u"EinschubtürenTablar500_350"},
    {31, u"Orvik Tamsel, Zubehörset für Einschubtür;", false, u"EinschubtürZubehörset"},
    {32, u"Orvik Tamsel, Tür ohne Beschläge, 750x350 mm, Orvik ", true, u"Fronten750_350"},
    {33, u"Orvik Tamsel, Tür ohne Beschläge, 750x250 mm, Orvik ", true, u"Fronten750_250"},
    {34, u"Orvik Tamsel, Tür ohne Beschläge, 500x350 mm, Orvik ", true, u"Fronten500_350"},
    {35, u"Orvik Tamsel, Tür ohne Beschläge, 500x250 mm, Orvik ", true, u"Fronten500_250"},
    {36, u"Orvik Tamsel, Einsatz mittel ohne Frontblenden, 350 mm;", false, u"Hängeregisterkörbe"},
    {37, u"Orvik Tamsel, Seiten-/Zwischenwand zu Schublade, 350x350 mm, Orvik ", true, u"SeiteZwischen350_350"},
    {38, u"Orvik Tamsel, Stirn-/Rückwand zu Schublade, 750x350 mm, Orvik ", true, u"StirnRück750_350"},
    {39, u"Orvik Tamsel, Seiten-/Zwischenwand zu Schublade, 350x250 mm, Orvik ", true, u"SeiteZwischen350_250"},
    {40, u"Orvik Tamsel, Stirn-/Rückwand zu Schublade, 750x250 mm, Orvik ", true, u"StirnRück750_250"},
    {41, u"Orvik Tamsel, Stirn-/Rückwand zu Schublade, 500x350 mm, Orvik ", true, u"StirnRück500_350"},
    {42, u"Orvik Tamsel, Stirn-/Rückwand zu Schublade, 500x250 mm, Orvik ", true, u"StirnRück500_250"},
    {43, u"Orvik Tamsel, Zwischentablar ohne Beschläge, 750x350 mm, Orvik ", true, u"Zwischentablar750_350"},
    {44, u"Orvik Tamsel, Zwischentablar ohne Beschläge, 500x350 mm, Orvik ", true, u"Zwischentablar500_350"},
    {45, u"Orvik Tamsel, Ausziehtablar ohne Beschläge, 750x350 mm, Orvik ", true, u"Ausziehtablar750_350"},
    {46, u"Orvik Tamsel, Ausziehtablar ohne Beschläge, 500x350 mm, Orvik ", true, u"Ausziehtablar500_350"},
    {47, u"Orvik Tamsel, Rohr, 750 mm, mit Montageschlitzen inkl. Connectoren;", false, u"Schlitzrohr750"},
    {48, u"Orvik Tamsel, Rohr, 500 mm, mit Montageschlitzen inkl. Connectoren;", false, u"Schlitzrohr500"},
    {49, u"Orvik Tamsel, Rohr, 350 mm, mit Montageschlitzen inkl. Connectoren;", false, u"Schlitzrohr350"},
    {50, u"Orvik Tamsel, Griffset zu Klapp- und Ausziehtüren;", false, u"Griff"},
    {51, u"Orvik Tamsel, Schere, 69 N;", false, u"Scheren"},
    {52, u"Orvik Tamsel, Dämpferpaket zu Schere;", false, u"DaempferZuSchereKlapptüren"},
    {53, u"Orvik Tamsel, Befestigungsset für Schere Typ A zu Klapptür;", false, u"BefSetKlapptüren"},
    {54, u"Orvik Tamsel, Schloss für Klapp-, Auszieh- und Einschubtür, 2 Schlüssel;", false, u"Schlossgriff"},
    {55, u"Orvik Tamsel, Befestigungsset für Schlossgriff zu Klapp- und Ausziehtüren;", false, u"BefSetSchlossgriff"},
    {56, u"Orvik Tamsel, Teleskopauszug mit Endeinzug, links, 350 mm;", false, u"Teleskopauszugspaar350"},
    {57, u"Orvik Tamsel, Teleskopauszug mit Endeinzug, rechts, 350 mm;", false, u"Teleskopauszugspaar350"},
    {58, u"Orvik Tamsel, Tablarwinkel zu Ausziehtablar, links, 350 mm, Orvik ", true, u"TablarwinkelPaar350"},
    {59, u"Orvik Tamsel, Tablarwinkel zu Ausziehtablar, rechts, 350 mm, Orvik ", true, u"TablarwinkelPaar350"},
    {60, u"Orvik Tamsel, Befestigungsset zu Ausziehtablar (350 mm);", false, u"BefSetAusziehtablar"},
    {61, u"Orvik Tamsel, Ausziehtür Befestigungsset;", false, u"BefSetAusziehtüre"},
    {62, u"Orvik Tamsel, Zwischentablarträgerset mit Schraube;", false, u"ZwischentablarTraegerSet"},
};

// Joins prefix, stem and set suffix: entry 26 with Fehlt gives
// "TextFieldAnzahlEinschubtürFührungsprofilFehlt". fromUtf16 gets no length and reads up to the
// literal's terminating zero.
QString fieldOf(const Entry& entry, DifferenceSet set) {
    return QStringLiteral("TextFieldAnzahl") + QString::fromUtf16(entry.stem)
           + (set == DifferenceSet::Rest ? QStringLiteral("Rest") : QStringLiteral("Fehlt"));
}

}  // namespace

// Shared fields are listed once per article, so a name can appear twice; removing the duplicates
// would shift the names against the lines of differenceSetLines.
QStringList differenceCountFields(DifferenceSet set) {
    QStringList fields;
    for (const Entry& entry : kEntries) fields << fieldOf(entry, set);
    return fields;
}

QStringList differenceSetLines(DifferenceSet set, const DifferenceSetInput& input) {
    // The percentage applies to the whole set, so it is converted once and the same value goes
    // into each line.
    const double marcheValue = marche(input.percentText);
    QStringList lines;
    // No entry is skipped for a count of zero, which keeps the number of lines and their positions
    // fixed.
    for (const Entry& entry : kEntries) {
        const QString fixed = QString::fromUtf16(entry.text);
        // Only coloured entries get input.colour; the others pass their text on unchanged, closing
        // semicolon included.
        const QString article = entry.coloured ? colouredArticleText(fixed, input.colour) : fixed;
        // The sign turns the whole set round: a field holding 4 gives 4 with sign 1 and -4 with
        // sign -1. It is converted to double first, so fractions in the count survive the
        // multiplication.
        const double count = core::CDbl(input.text(fieldOf(entry, set))) * double(input.sign);
        lines << transferLine(article, count, marcheValue, input.setName);
    }
    return lines;
}

}  // namespace orderexport
