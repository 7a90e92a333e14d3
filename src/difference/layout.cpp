/*
 * Supplies the table from which the window's controls are built. For each article of rowTable() it
 * generates a label and six count fields from the block geometry, then appends the fixed rows for
 * headings, customer header, totals and buttons. controlRows() builds this table at its first call
 * and afterwards hands out a view of the same rows. The rows point to generated names owned by the
 * same Layout object, so both must live and stay together.
 */
#include "difference/layout.h"

#include <deque>
#include <string>
#include <vector>

namespace diff {

namespace {

using platform::ControlRow;
using enum platform::ControlKind;
using A = platform::TextAlign;
using namespace platform::control_flag;

// Where a block's rows stand: the label's left edge and the top of its first
// row, the six columns' left edges (Ist, Soll, Ist2, Soll2, Rest, Fehlt) and
// how far each column's fields stand below the label.
struct BlockGeometry {
    int labelLeft;
    int firstTop;
    // Both arrays are indexed with the numeric value of Column, so the order of the values here
    // must follow that enumeration.
    std::array<int, 6> left;
    std::array<int, 6> below;
};

constexpr BlockGeometry kBlocks[] = {
    {31, 142, {170, 214, 278, 322, 386, 430}, {1, 1, 0, 0, 1, 1}},
    {494, 143, {684, 728, 796, 840, 908, 952}, {0, 1, 0, 0, 0, 0}},
    {1013, 142, {1203, 1247, 1315, 1359, 1427, 1471}, {0, 1, 0, 0, 0, 0}},
};
// Pitch and height are equal, so neighbouring rows touch without a gap.
constexpr int kRowPitch = 22;
constexpr int kRowHeight = 22;
constexpr int kFieldWidth = 32;

// Colours are written as 0xRRGGBB, with the alpha byte left at zero.
constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kRestGreen = 0x009B00;
constexpr QRgb kFehltRed = 0xD90000;

// Creation number, kind, name, left, top, width, height, text, tab index,
// flags, alignment, tooltip, colour, maximum length, mask, array index,
// background.
constexpr ControlRow kOthers[] = {
    {414, Label, "LabelSoll", 214, 108, 32, 20, "Soll", 0, 0, A::Center},
    {415, Label, "LabelIst", 170, 108, 32, 20, "Ist", 0, 0, A::Center},
    {416, Label, "LabelRest", 386, 108, 32, 20, "Rest", 0, 0, A::Center},
    {417, Label, "LabelSoll1", 728, 108, 32, 20, "Soll", 0, 0, A::Center},
    {418, Label, "LabelIst1", 684, 107, 26, 20, "Ist", 0, 0, A::Center},
    {419, Label, "LabelRest1", 908, 107, 32, 20, "Rest", 0, 0, A::Center},
    {420, Label, "LabelFehlt", 430, 108, 32, 20, "Fehlt", 0, 0, A::Center},
    {421, Label, "LabelFehlt1", 952, 107, 32, 20, "Fehlt", 0, 0, A::Center},
    {422, TextField, "TextFieldProzenteingabeRest", 1305, 500, 100, 22, "100", 59, TabStop, A::Center, "", kRestGreen,
     0, "", -1, kWhite},
    {423, TextField, "TextFieldProzenteingabeFehlt", 1403, 500, 100, 22, "100", 60, TabStop, A::Center, "", kFehltRed,
     0, "", -1, kWhite},
    {424, Label, "LabelPreisRest", 1305, 479, 100, 20, "0 CHF", 225, 0, A::Center, "", kRestGreen},
    {425, PushButton, "PushButtonAusrechnen", 1305, 582, 100, 22, "Ausrechnen", 61, TabStop},
    {426, Label, "LabelProzenteingabeRest", 1305, 462, 100, 20, "Total Rest", 227, Multiline, A::Center, "", kRestGreen},
    {427, Label, "LabelProzenteingabeFehlt", 1403, 462, 100, 20, "Total Fehlt", 228, Multiline, A::Center, "",
     kFehltRed},
    {428, Label, "LabelIst2", 278, 106, 32, 20, "Ist 2", 0, 0, A::Center},
    {429, Label, "LabelSoll2", 322, 108, 33, 20, "Soll 2", 0, 0, A::Center},
    {430, Label, "LabelIst3", 796, 107, 32, 20, "Ist 2", 0, 0, A::Center},
    {431, Label, "LabelSoll3", 840, 107, 33, 20, "Soll 2", 0, 0, A::Center},
    // The customer header: the labels lie under the inputs beside them.
    {432, Label, "LabelDatum", 386, 30, 100, 20, "Datum", 349},
    {433, Label, "LabelFarbe", 1231, 31, 50, 20, "Farbe", 350},
    {434, Label, "LabelName", 31, 32, 100, 20, "Name", 351},
    {435, Rectangle, "RectangleFarbe", 1419, 31, 84, 20, "", 352, 0, A::Default, "", 0xB6C5C3},
    {436, TextField, "TextFieldDatum", 440, 31, 168, 22, "", 353, ReadOnly, A::Center, "Bitte Datum eingeben", 0, 0, "",
     -1, kWhite},
    {437, TextArea, "TextFieldKundenname", 94, 31, 273, 22, "", 354, ReadOnly, A::Center, "Bitte Kundenname eingeben"},
    {438, ComboBox, "ComboBoxFarbe", 1285, 30, 125, 20, " ", 355, AutoComplete, A::Default, "Bitte Farbe auswählen"},
    {439, Label, "LabelTelefon", 386, 54, 100, 20, "Telefon", 356},
    {440, Label, "LabelAdresse", 31, 56, 100, 20, "Adresse", 357},
    {441, TextField, "TextFieldTelefon", 440, 55, 168, 22, "", 358, ReadOnly, A::Center, "Bitte Datum eingeben", 0, 19,
     "+## (#)## ### ## ##", -1, kWhite},
    {442, TextField, "TextFieldAdresse", 94, 55, 273, 22, "", 359, ReadOnly, A::Center, "Bitte Kundenname eingeben", 0,
     0, "", -1, kWhite},
    {443, PushButton, "PushButton1", 1305, 614, 100, 22, "Drucken", 62, TabStop | CancelButton},
    {444, Label, "LabelPreisFehlt", 1403, 480, 100, 20, "0 CHF", 224, 0, A::Center, "", kFehltRed},
    {445, Label, "LabelSoll4", 1247, 108, 32, 20, "Soll", 436, 0, A::Center},
    {446, Label, "LabelIst4", 1203, 107, 26, 20, "Ist", 437, 0, A::Center},
    {447, Label, "LabelRest2", 1427, 107, 32, 20, "Rest", 438, 0, A::Center},
    {448, Label, "LabelFehlt2", 1471, 107, 32, 20, "Fehlt", 442, 0, A::Center},
    {449, Label, "LabelIst5", 1315, 107, 32, 20, "Ist 2", 444, 0, A::Center},
    {450, Label, "LabelSoll5", 1359, 107, 33, 20, "Soll 2", 445, 0, A::Center},
    {451, PushButton, "PushButtonLöschen", 1305, 648, 100, 22, "Löschen", 63, TabStop},
    {452, ImageButton, "BevelButtonExport", 1481, 582, 22, 22, "", 448, TabStop, A::Default, "CSV-Export"},
    // Below the window's visible area: the export keeps its furniture count
    // there; nothing uses the furniture number.
    {453, TextField, "TextFieldAnzahlMöbel", 278, 737, 21, 22, "1", 449, 0, A::Default, "", 0, 0, "", -1, kWhite},
    {454, TextField, "TextFieldMoebelnummer", 281, 775, 19, 22, "", 450, 0, A::Default, "", 0, 0, "", -1, kWhite},
};
// The creation numbers 414 to 454 make 41 rows; adding or dropping one without adjusting this
// count stops the build.
static_assert(std::size(kOthers) == 41);

// Moving a Layout keeps the name pointers valid, because the deque hands over its elements in
// place. A copy would have rows that still point into the names of the source.
struct Layout {
    std::deque<std::string> names;  // the generated object names, kept in place
    std::vector<ControlRow> rows;
};

// A deque does not move its elements when it grows at the end. In a vector, short strings stored
// inside the string object would move and leave earlier pointers dangling.
const char* keep(Layout& layout, const QString& name) { return layout.names.emplace_back(name.toStdString()).c_str(); }

Layout makeLayout() {
    Layout layout;
    const auto rows = rowTable();
    // Seven rows per article plus the fixed ones: with 59 articles, 59 * 7 + 41 = 454.
    layout.rows.reserve(rows.size() * 7 + std::size(kOthers));
    // Counts through label and fields: the first article takes 1 to 7, the second starts at 8, and
    // the 59th ends at 413, just before the first fixed row's 414. A change in the number of
    // articles therefore has to renumber kOthers.
    int number = 1;
    int windowOrder = 0;  // a row's place in the window: its Rest field's tab index
    for (const Row& row : rows) {
        const BlockGeometry& block = kBlocks[std::size_t(row.block)];
        const int top = block.firstTop + (row.line - 1) * kRowPitch;
        layout.rows.push_back(
            {number++, Label, row.label, block.labelLeft, top, row.labelWidth, kRowHeight, row.caption, 0});
        for (Column column : kColumns) {
            const auto c = std::size_t(column);
            // Only the two result columns are reached by Tab; the four source columns get index 0
            // and no flag, yet remain editable.
            const bool tabStop = column == Column::Rest || column == Column::Fehlt;
            // The Rest fields take 0 to 58 for 59 articles, which is why the percent fields and
            // buttons in kOthers continue at 59. The Fehlt fields follow the same article order,
            // shifted by kFehltTabOffset.
            const int tabIndex = column == Column::Rest    ? windowOrder
                                 : column == Column::Fehlt ? windowOrder + kFehltTabOffset
                                                           : 0;
            // The name is generated by fieldName(), the same function that the window uses to find
            // the field again, so both sides agree.
            layout.rows.push_back({number++, TextField, keep(layout, fieldName(row, column)), block.left[c],
                                   top + block.below[c], kFieldWidth, kRowHeight, "", tabIndex,
                                   tabStop ? TabStop : 0u, A::Right, "", 0, 0, "", -1, columnBackground(column)});
        }
        ++windowOrder;
    }
    // Appended last, so that the position in the table keeps following the creation numbers.
    for (const ControlRow& other : kOthers) layout.rows.push_back(other);
    return layout;
}

}  // namespace

QRgb columnBackground(Column column) {
    switch (column) {
    case Column::Ist: return 0xFFF7A2;
    case Column::Soll: return 0xFFFFEA;
    case Column::Ist2: return 0xA2B8FF;
    case Column::Soll2: return 0xEAF0FF;
    case Column::Rest: return 0xDCFED8;
    case Column::Fehlt: return 0xFDD9D9;
    }
    // Reached only with a value outside the enumeration. The switch has no default, so compilers
    // can warn when a new column lacks a colour.
    return kWhite;
}

std::span<const platform::ControlRow> controlRows() {
    // Built once on first use and kept until the program ends, so the returned span and the name
    // pointers in it stay valid for callers.
    static const Layout layout = makeLayout();
    return layout.rows;
}

}  // namespace diff
