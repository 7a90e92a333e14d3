/*
 * Turns the grid and the input fields into part counts, prices, flags and a description, and
 * records what the window has to do as a list of steps. runCalculation calls calculatePass twice,
 * first with a cabinet count of "0" and then with the entered one. Each pass sums the parts of a
 * single cabinet, checks the grid, applies the cabinet count and the hand-entered fields, and then
 * has the result priced and described. A failed check ends the run early. The tables near the top
 * carry most of the rules, and several of them depend on their order.
 */
#include "cabinet/calculation.h"

#include <QHash>
#include <cmath>
#include <limits>

#include "cabinet/gridrules.h"
#include "core/messagelines.h"
#include "core/numbers.h"

namespace calc {

// ------------------------------------------------------------ input fields

namespace {

// inputFieldName indexes this by the value of InputField, so the names have to stand in the order
// of the enumerators. A list that is too short would still compile and leave null pointers at its
// end.
constexpr std::array<const char16_t*, kInputFieldCount> kInputFieldNames{
    u"TextFieldAnzahlMöbel",
    u"TextFieldProzentEingabe",
    u"TextFieldAbzug750_350Ist",
    u"TextFieldAbzug750_250",
    u"TextFieldAbzug500_350",
    u"TextFieldAbzug500_250",
    u"TextFieldAbzug350_350A",
    u"TextFieldAbzug350_350I",
    u"TextFieldAbzug350_250A",
    u"TextFieldAbzug350_250I",
    u"TextFieldAnzahlZwischentablar750_350",
    u"TextFieldAnzahlZwischentablar500_350",
    u"TextFieldAnzahlAusziehtablar750_350",
    u"TextFieldAnzahlAusziehtablar500_350",
    u"TextFieldAnzahlSchlitzrohr750",
    u"TextFieldAnzahlSchlitzrohr500",
    u"TextFieldAnzahlSchlitzrohr350",
};

}  // namespace

QString inputFieldName(InputField field) { return QString::fromUtf16(kInputFieldNames[std::size_t(field)]); }

const QStringList& accessoryInputNames() {
    static const QStringList names = [] {
        QStringList n;
        // The loop takes the whole range between these two enumerators, so a field inserted
        // between them joins the list by itself, while one added after Schlitzrohr350 does not.
        for (int f = int(InputField::Abzug750_350Ist); f <= int(InputField::Schlitzrohr350); ++f)
            n << inputFieldName(InputField(f));
        n << QStringLiteral("CheckBoxLenkrolleWeich") << QStringLiteral("TextFieldAnzahlLenkrolleWeich")
          << QStringLiteral("TextFieldAnzahlLenkrolleWeichArr") << QStringLiteral("CheckBoxLenkrolleHart")
          << QStringLiteral("TextFieldAnzahlLenkrolleHart") << QStringLiteral("TextFieldAnzahlLenkrolleHartArr");
        return n;
    }();
    return names;
}

CalculationInput::CalculationInput() {
    // "0" and not an empty text: calculatePass lets the inner side-panel flags follow the grid
    // only while both inner deductions read exactly "0".
    fields.fill(QStringLiteral("0"));
    field(InputField::AnzahlMöbel) = QStringLiteral("1");
    field(InputField::ProzentEingabe) = QString();
}

// ------------------------------------------------------------ article kinds

namespace {

// How a count is formed from N (the number of cabinets) and S (the sum of
// the kind's contributions for one cabinet).
enum class Rule {
    Plain,        // trunc(Val(N) × S)
    SlottedTube,  // trunc(Val(N) × S − Val(slotted tubes) × CDbl(N))
    Connectors,   // 2 × the four tube counts
    Deduction,    // trunc(Val(N) × (S − deduction))
    Shelf,        // trunc(Val(N) × Val(shelf field))
};

// Selects the core function that reads a deduction field; assembleCounts looks at it for
// Rule::Deduction alone.
enum class Conversion { Val, CDbl };

struct KindRow {
    CountKind kind;
    const char16_t* control;  // prefix of the count control, empty for the shelves
    const char16_t* suffix;
    Rule rule = Rule::Plain;
    // assembleCounts fetches this field for every row, even where the rule ignores it, so the
    // default has to be a valid field.
    InputField field = InputField::AnzahlMöbel;  // the field the rule names
    Conversion conversion = Conversion::Val;
};

using K = CountKind;
using F = InputField;
constexpr const char16_t* kLabel = u"LabelAnzahl";
constexpr const char16_t* kField = u"TextFieldAnzahl";
constexpr const char16_t* kNone = u"";

// Two orders matter here. kindRow uses the CountKind value as an index, so row and enumerator have
// to correspond. assembleCounts walks the table from top to bottom, and the connector row adds up
// the finished tube counts, so it has to stay below the four tube rows.
constexpr std::array<KindRow, kCountKindCount> kKinds{{
    {K::Rohr750, kLabel, u"750er", Rule::SlottedTube, F::Schlitzrohr750},
    {K::Rohr500, kLabel, u"500er", Rule::SlottedTube, F::Schlitzrohr500},
    {K::Rohr350, kLabel, u"350er", Rule::SlottedTube, F::Schlitzrohr350},
    {K::Rohr250, kLabel, u"250er"},
    {K::Konnektoren, kLabel, u"Konnektoren", Rule::Connectors},
    {K::Kugeln, kLabel, u"Kugeln"},
    {K::Nivelierfüsse, kLabel, u"Nivelierfüsse"},
    {K::LenkrolleWeich, kField, u"LenkrolleWeich"},
    {K::LenkrolleHart, kField, u"LenkrolleHart"},
    {K::LenkrolleWeichArr, kField, u"LenkrolleWeichArr"},
    {K::LenkrolleHartArr, kField, u"LenkrolleHartArr"},
    {K::Blech750_350, kLabel, u"750_350", Rule::Deduction, F::Abzug750_350Ist},
    {K::Blech750_350ver, kLabel, u"750_350ver"},
    {K::Blech750_250, kLabel, u"750_250", Rule::Deduction, F::Abzug750_250},
    {K::Blech500_350, kLabel, u"500_350", Rule::Deduction, F::Abzug500_350},
    {K::Blech500_350ver, kLabel, u"500_350ver"},
    {K::Blech500_250, kLabel, u"500_250", Rule::Deduction, F::Abzug500_250},
    {K::Seite350_350A, kLabel, u"350_350A", Rule::Deduction, F::Abzug350_350A, Conversion::CDbl},
    {K::Seite350_350I, kLabel, u"350_350I", Rule::Deduction, F::Abzug350_350I, Conversion::CDbl},
    {K::Seite350_250A, kLabel, u"350_250A", Rule::Deduction, F::Abzug350_250A, Conversion::CDbl},
    {K::Seite350_250I, kLabel, u"350_250I", Rule::Deduction, F::Abzug350_250I, Conversion::CDbl},
    {K::Klapptüren750_350, kLabel, u"Klapptüren750_350"},
    {K::Klapptüren750_350S, kLabel, u"Klapptüren750_350Schlossgriff"},
    {K::Klapptüren750_250, kLabel, u"Klapptüren750_250"},
    {K::Klapptüren750_250S, kLabel, u"Klapptüren750_250Schlossgriff"},
    {K::Klapptüren500_350, kLabel, u"Klapptüren500_350"},
    {K::Klapptüren500_350S, kLabel, u"Klapptüren500_350Schlossgriff"},
    {K::Klapptüren500_250, kLabel, u"Klapptüren500_250"},
    {K::Klapptüren500_250S, kLabel, u"Klapptüren500_250Schlossgriff"},
    {K::Einschubtüren750_350, kLabel, u"Einschubtüren750_350"},
    {K::Einschubtüren750_350S, kLabel, u"Einschubtüren750_350Schlossgriff"},
    {K::Einschubtüren500_350, kLabel, u"Einschubtüren500_350"},
    {K::Einschubtüren500_350S, kLabel, u"Einschubtüren500_350Schlossgriff"},
    {K::Ausziehtüren750_350, kLabel, u"Ausziehtüren750_350"},
    {K::Ausziehtüren750_350S, kLabel, u"Ausziehtüren750_350Schlossgriff"},
    {K::Ausziehtüren750_250, kLabel, u"Ausziehtüren750_250"},
    {K::Ausziehtüren750_250S, kLabel, u"Ausziehtüren750_250Schlossgriff"},
    {K::Ausziehtüren500_350, kLabel, u"Ausziehtüren500_350"},
    {K::Ausziehtüren500_350S, kLabel, u"Ausziehtüren500_350Schlossgriff"},
    {K::Ausziehtüren500_250, kLabel, u"Ausziehtüren500_250"},
    {K::Ausziehtüren500_250S, kLabel, u"Ausziehtüren500_250Schlossgriff"},
    {K::Hängeregister, kLabel, u"Hängeregister"},
    {K::Zwischentablar750_350, kNone, u"Zwischentablar750_350", Rule::Shelf, F::Zwischentablar750_350},
    {K::Zwischentablar500_350, kNone, u"Zwischentablar500_350", Rule::Shelf, F::Zwischentablar500_350},
    {K::Ausziehtablar750_350, kNone, u"Ausziehtablar750_350", Rule::Shelf, F::Ausziehtablar750_350},
    {K::Ausziehtablar500_350, kNone, u"Ausziehtablar500_350", Rule::Shelf, F::Ausziehtablar500_350},
    {K::Einlegerahmen750_350, kLabel, u"Einlegerahmen750_350"},
    {K::Einlegerahmen750_250, kLabel, u"Einlegerahmen750_250"},
    {K::Einlegerahmen500_350, kLabel, u"Einlegerahmen500_350"},
    {K::Einlegerahmen500_250, kLabel, u"Einlegerahmen500_250"},
}};

const KindRow& kindRow(CountKind kind) { return kKinds[std::size_t(kind)]; }

}  // namespace

// Gives "LabelAnzahl750er" for a kind with a control and the bare "Zwischentablar750_350" for a
// shelf. Both forms are valid keys for countKindFromName.
QString countName(CountKind kind) {
    const auto& s = kindRow(kind);
    return QString::fromUtf16(s.control) + QString::fromUtf16(s.suffix);
}

bool hasCountControl(CountKind kind) { return kindRow(kind).control[0] != u'\0'; }

std::optional<CountKind> countKindFromName(const QString& name) {
    // Built once from the names themselves, so it cannot drift from the table. The names have to
    // be distinct, because a repeated insert would replace the earlier kind. The lookup respects
    // letter case, unlike the cell texts.
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        for (int k = 0; k < kCountKindCount; ++k) h.insert(countName(CountKind(k)), k);
        return h;
    }();
    const auto it = index.constFind(name);
    if (it == index.constEnd()) return std::nullopt;
    return CountKind(*it);
}

// ------------------------------------------------------------ the grid read

namespace {

// None is a blank position without a compartment, Leer a compartment with nothing in it, Unknown a
// text that matches no entry. Leer and Unknown both count as existing cells.
enum class Content { None, Leer, Klapptüre, Einschubtüre, Ausziehtüre, Hängeregister, Einlegerahmen, Unknown };
enum class Height { None, H350, H250 };
enum class Width { None, W750, W500 };

struct CellContent {
    Content content = Content::None;
    bool lockable = false;  // the " $" variant
};

struct KnownContent {
    const char16_t* text;
    Content content;
    bool lockable;
};

constexpr std::array<KnownContent, 11> kContents{{
    {u"leer", Content::Leer, false},
    {u"Klapptüre", Content::Klapptüre, false},
    {u"Klapptüre $", Content::Klapptüre, true},
    {u"Einschubtüre", Content::Einschubtüre, false},
    {u"Einschubtüre $", Content::Einschubtüre, true},
    {u"Ausziehtüre", Content::Ausziehtüre, false},
    {u"Ausziehtüre $", Content::Ausziehtüre, true},
    {u"Einlegerahmen", Content::Einlegerahmen, false},
    {u"Einlegerahmen $", Content::Einlegerahmen, true},
    {u"Hängeregister", Content::Hängeregister, false},
    {u"Hängeregister $", Content::Hängeregister, true},
}};

CellContent classify(const QString& text) {
    // Only the exact " " means no cell. An empty text falls through to Unknown, in line with
    // cellExists, and checkGrid then rejects it.
    if (text == kBlank) return {};
    for (const auto& known : kContents) {
        if (sameText(text, known.text)) return {known.content, known.lockable};
    }
    return {Content::Unknown, false};
}

Height heightOf(const QString& selector) {
    if (sameText(selector, u"350er")) return Height::H350;
    if (sameText(selector, u"250er")) return Height::H250;
    return Height::None;
}

Width widthOf(const QString& selector) {
    if (sameText(selector, u"750er")) return Width::W750;
    if (sameText(selector, u"500er")) return Width::W500;
    return Width::None;
}

// The grid read once: what every cell holds, every row's height, every
// column's width.
struct Grid {
    std::array<std::array<CellContent, kColumns>, kRows> cells;
    std::array<Height, kRows> heights;
    std::array<Width, kColumns> widths;
    // Not owned: the GridTexts passed to the constructor has to outlive this object, because
    // exists and addFrame go back to the texts.
    const GridTexts* texts;

    explicit Grid(const GridTexts& g) : texts(&g) {
        for (int r = 1; r <= kRows; ++r) {
            heights[r - 1] = heightOf(g.rowHeight(r));
            for (int c = 1; c <= kColumns; ++c) cells[r - 1][c - 1] = classify(g.cell(r, c));
        }
        for (int c = 1; c <= kColumns; ++c) widths[c - 1] = widthOf(g.columnWidth(c));
    }
    const CellContent& cell(int r, int c) const { return cells[r - 1][c - 1]; }
    // The column may lie outside the grid, so addSidePanels can ask for columns 0 and 5 at the
    // outer edges and gets false. The row has no such guard.
    bool exists(int r, int c) const { return c >= 1 && c <= kColumns && texts->cellExists(r, c); }
    Height height(int r) const { return heights[r - 1]; }
    Width width(int c) const { return widths[c - 1]; }
};

void add(KindCounts& sums, CountKind kind, std::int64_t amount) { sums[std::size_t(kind)] += amount; }

// Tubes, balls, feet and castors. Every cell brings the lines and levels of
// its compartment that no neighbour brings: its right line always, its left
// line in column 1 or above row 1 beside a missing cell; its top level always,
// its bottom level in row 1.
void addFrame(const Grid& g, bool castorsSoft, bool castorsHard, KindCounts& sums) {
    // Worked through for a single 750 by 350 cell at (1, 1): lines = 2 and levels = 2, which gives
    // 4 tubes of 750, 4 uprights plus 4 depth tubes of 350, and 8 balls. A second such cell at (1,
    // 2) has lines = 1 and adds 4 tubes of 750, 4 of 350 and 4 balls.
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kColumns; ++c) {
            if (!g.exists(r, c)) continue;
            // In row 1 a missing left neighbour adds no line, because checkGrid accepts no gap in
            // the bottom row. Above it gaps are allowed, so a cell to the right of one has to
            // bring its own left line.
            const int lines = 1 + ((c == 1 || (r >= 2 && !g.exists(r, c - 1))) ? 1 : 0);
            // A cell above row 1 stands on the top level of the cell below it, which the grid
            // check requires to exist.
            const int levels = r == 1 ? 2 : 1;
            // width tubes, front and back on each level
            if (g.width(c) == Width::W750) add(sums, K::Rohr750, 2 * levels);
            if (g.width(c) == Width::W500) add(sums, K::Rohr500, 2 * levels);
            // uprights, front and back on each line, and the depth tubes
            if (g.height(r) == Height::H350) add(sums, K::Rohr350, 2 * lines);
            if (g.height(r) == Height::H250) add(sums, K::Rohr250, 2 * lines);
            if (g.height(r) != Height::None) add(sums, K::Rohr350, lines * levels);
            add(sums, K::Kugeln, 2 * lines * levels);
        }
    }
    // Castors go by the chosen column width, while feet also need a cell at the bottom of the
    // column. If both castor kinds are set, the soft ones win here; that combination reaches this
    // point because the sums are formed before checkGrid refuses it.
    for (int c = 1; c <= kColumns; ++c) {
        const QString& selector = g.texts->columnWidth(c);
        const bool takesPart =
            c == 3 ? g.texts->columnWidth(2) != kBlank && selector != kBlank : selector != kBlank;
        if (!takesPart) continue;
        // Column 1 has a left and a right line, each further column adds its right one. The plain
        // and the Arr castor counts take n each, together as many as the 2 * n feet: columns 1 and
        // 2 give 4 + 2 = 6 feet.
        const int n = c == 1 ? 2 : 1;  // vertical lines the column stands on
        if (castorsSoft) {
            add(sums, K::LenkrolleWeich, n);
            add(sums, K::LenkrolleWeichArr, n);
        } else if (castorsHard) {
            add(sums, K::LenkrolleHart, n);
            add(sums, K::LenkrolleHartArr, n);
        } else if (g.exists(1, c)) {
            add(sums, K::Nivelierfüsse, 2 * n);
        }
    }
}

// Back, top and bottom panels of one compartment: regular 350, shortened
// 350, and 250 panels, for row 1, rows 2 to 5 and row 6.
struct PanelSet {
    int regular;
    int shortened;
    int low;
};

struct PanelRule {
    Height height;
    Content content;
    PanelSet row1, middle, top;
};

// Every compartment: a back panel of its height, a top panel, in row 1 a
// bottom panel. A sliding door takes no top; pull-out doors, hanging files and
// inlay frames take a shortened top (row 6: inlay frames only).
constexpr PanelSet k350Plain{3, 0, 0}, k350PlainUp{2, 0, 0};
// In a 250 row only the back panel is low; top and bottom stay 350 panels. Row 1 therefore has 2
// regular and 1 low, and a row above, which needs no bottom, 1 and 1.
constexpr PanelSet k250Plain{2, 0, 1}, k250PlainUp{1, 0, 1};
constexpr PanelSet kNoPanels{0, 0, 0};

// One rule for each pair of height and content, with the lock variant ignored. None and Unknown
// have no rule and so add no panels. In row 6 pull-out doors and hanging files take the same set
// as an empty compartment.
constexpr std::array<PanelRule, 12> k750Panels{{
    {Height::H350, Content::Leer, k350Plain, k350PlainUp, k350PlainUp},
    {Height::H350, Content::Klapptüre, k350Plain, k350PlainUp, k350PlainUp},
    {Height::H350, Content::Einschubtüre, {2, 0, 0}, {1, 0, 0}, {1, 0, 0}},
    {Height::H350, Content::Ausziehtüre, {2, 1, 0}, {1, 1, 0}, k350PlainUp},
    {Height::H350, Content::Hängeregister, {2, 1, 0}, {1, 1, 0}, k350PlainUp},
    {Height::H350, Content::Einlegerahmen, {2, 1, 0}, {1, 1, 0}, {1, 1, 0}},
    {Height::H250, Content::Leer, k250Plain, k250PlainUp, k250PlainUp},
    {Height::H250, Content::Klapptüre, k250Plain, k250PlainUp, k250PlainUp},
    // no sliding door and no hanging file of height 250 (the grid check refuses them)
    {Height::H250, Content::Einschubtüre, kNoPanels, kNoPanels, kNoPanels},
    // in a 250 row 6 (offered by no cell list) pull-out doors and hanging files count as empty
    {Height::H250, Content::Hängeregister, kNoPanels, kNoPanels, k250PlainUp},
    {Height::H250, Content::Ausziehtüre, {1, 1, 1}, {0, 1, 1}, k250PlainUp},
    {Height::H250, Content::Einlegerahmen, {1, 1, 1}, {0, 1, 1}, {0, 1, 1}},
}};

// Differs from the 750 table only for sliding doors and hanging files in 250 rows. Where the
// values differ, checkGrid refuses the cell, so the difference shows only to a caller that uses
// cabinetContributions without the check.
constexpr std::array<PanelRule, 12> k500Panels{{
    {Height::H350, Content::Leer, k350Plain, k350PlainUp, k350PlainUp},
    {Height::H350, Content::Klapptüre, k350Plain, k350PlainUp, k350PlainUp},
    {Height::H350, Content::Einschubtüre, {2, 0, 0}, {1, 0, 0}, {1, 0, 0}},
    {Height::H350, Content::Ausziehtüre, {2, 1, 0}, {1, 1, 0}, k350PlainUp},
    {Height::H350, Content::Hängeregister, {2, 1, 0}, {1, 1, 0}, k350PlainUp},
    {Height::H350, Content::Einlegerahmen, {2, 1, 0}, {1, 1, 0}, {1, 1, 0}},
    {Height::H250, Content::Leer, k250Plain, k250PlainUp, k250PlainUp},
    {Height::H250, Content::Klapptüre, k250Plain, k250PlainUp, k250PlainUp},
    {Height::H250, Content::Einschubtüre, k250Plain, k250PlainUp, k250PlainUp},
    {Height::H250, Content::Hängeregister, k250Plain, k250PlainUp, k250PlainUp},
    {Height::H250, Content::Ausziehtüre, {1, 1, 1}, {0, 1, 1}, k250PlainUp},
    {Height::H250, Content::Einlegerahmen, {1, 1, 1}, {0, 1, 1}, {0, 1, 1}},
}};

void addPanels(const Grid& g, KindCounts& sums) {
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kColumns; ++c) {
            const Width w = g.width(c);
            if (w == Width::None) continue;
            const auto& rules = w == Width::W750 ? k750Panels : k500Panels;
            for (const auto& rule : rules) {
                // No separate test for a missing cell is needed, since its content None matches no
                // rule.
                if (rule.height != g.height(r) || rule.content != g.cell(r, c).content) continue;
                // r == 1 has to be asked first, as only the bottom row has a bottom panel. A 750
                // by 350 flap-door cell adds 3 regular panels in row 1 and 2 in any row above.
                const PanelSet& set = r == 1 ? rule.row1 : r == kRows ? rule.top : rule.middle;
                add(sums, w == Width::W750 ? K::Blech750_350 : K::Blech500_350, set.regular);
                add(sums, w == Width::W750 ? K::Blech750_350ver : K::Blech500_350ver, set.shortened);
                add(sums, w == Width::W750 ? K::Blech750_250 : K::Blech500_250, set.low);
                break;
            }
        }
    }
}

// Side panels: on each of a row's five lines, an outer panel where exactly one
// neighbouring position holds a compartment, an inner panel where both do.
void addSidePanels(const Grid& g, KindCounts& sums) {
    for (int r = 1; r <= kRows; ++r) {
        if (g.height(r) == Height::None) continue;
        const bool high = g.height(r) == Height::H350;
        for (int line = 1; line <= kColumns + 1; ++line) {
            const bool left = g.exists(r, line - 1);
            const bool right = g.exists(r, line);
            if (left && right) add(sums, high ? K::Seite350_350I : K::Seite350_250I, 1);
            else if (left || right) add(sums, high ? K::Seite350_350A : K::Seite350_250A, 1);
        }
    }
}

// Flap and sliding doors, by content, width and height.
struct DoorRule {
    Content content;
    bool lockable;
    Width width;
    Height height;
    CountKind kind;
};

// Sliding doors appear only in height 350, matching the refusal in checkGrid. A cell with any
// other content finds no rule and adds no door here; pull-out doors are left to addPullOuts.
constexpr std::array<DoorRule, 12> kDoors{{
    {Content::Klapptüre, false, Width::W750, Height::H350, K::Klapptüren750_350},
    {Content::Klapptüre, true, Width::W750, Height::H350, K::Klapptüren750_350S},
    {Content::Klapptüre, false, Width::W750, Height::H250, K::Klapptüren750_250},
    {Content::Klapptüre, true, Width::W750, Height::H250, K::Klapptüren750_250S},
    {Content::Klapptüre, false, Width::W500, Height::H350, K::Klapptüren500_350},
    {Content::Klapptüre, true, Width::W500, Height::H350, K::Klapptüren500_350S},
    {Content::Klapptüre, false, Width::W500, Height::H250, K::Klapptüren500_250},
    {Content::Klapptüre, true, Width::W500, Height::H250, K::Klapptüren500_250S},
    {Content::Einschubtüre, false, Width::W750, Height::H350, K::Einschubtüren750_350},
    {Content::Einschubtüre, true, Width::W750, Height::H350, K::Einschubtüren750_350S},
    {Content::Einschubtüre, false, Width::W500, Height::H350, K::Einschubtüren500_350},
    {Content::Einschubtüre, true, Width::W500, Height::H350, K::Einschubtüren500_350S},
}};

void addDoors(const Grid& g, KindCounts& sums) {
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kColumns; ++c) {
            const auto& cell = g.cell(r, c);
            for (const auto& rule : kDoors) {
                if (rule.content == cell.content && rule.lockable == cell.lockable && rule.width == g.width(c)
                    && rule.height == g.height(r)) {
                    add(sums, rule.kind, 1);
                    break;
                }
            }
        }
    }
}

// Pull-out doors, hanging-file frames and inlay frames of rows 1 to 5, by the
// cell's size. A hanging-file or inlay-frame cell has a pull-out door of its
// own size too; " $" picks the door with lock and handle.
struct PullOutSize {
    Width width;
    Height height;
    CountKind door;
    CountKind lockableDoor;
    CountKind inlayFrame;
    int hangingFrames;  // per hanging-file cell; 0: none of this height
};

constexpr std::array<PullOutSize, 4> kPullOutSizes{{
    {Width::W750, Height::H350, K::Ausziehtüren750_350, K::Ausziehtüren750_350S, K::Einlegerahmen750_350, 2},
    {Width::W500, Height::H350, K::Ausziehtüren500_350, K::Ausziehtüren500_350S, K::Einlegerahmen500_350, 1},
    {Width::W750, Height::H250, K::Ausziehtüren750_250, K::Ausziehtüren750_250S, K::Einlegerahmen750_250, 0},
    {Width::W500, Height::H250, K::Ausziehtüren500_250, K::Ausziehtüren500_250S, K::Einlegerahmen500_250, 0},
}};

void addPullOuts(const Grid& g, KindCounts& sums) {
    constexpr int kHighestRow = 5;  // row 6 holds no pull-outs
    for (int r = 1; r <= kHighestRow; ++r) {
        for (int c = 1; c <= kColumns; ++c) {
            const auto& cell = g.cell(r, c);
            // A "Hängeregister $" cell of 750 by 350 gives 2 hanging frames and one lockable 750
            // by 350 pull-out door; an "Einlegerahmen" cell gives one frame and one plain door. A
            // blank width or height matches no size and adds nothing.
            for (const auto& size : kPullOutSizes) {
                if (size.width != g.width(c) || size.height != g.height(r)) continue;
                const CountKind door = cell.lockable ? size.lockableDoor : size.door;
                switch (cell.content) {
                case Content::Ausziehtüre:
                    add(sums, door, 1);
                    break;
                case Content::Hängeregister:
                    // Leaves the switch before the door is added, so a hanging-file cell in a 250
                    // row yields neither a frame nor a door.
                    if (size.hangingFrames == 0) break;
                    add(sums, K::Hängeregister, size.hangingFrames);
                    add(sums, door, 1);
                    break;
                case Content::Einlegerahmen:
                    add(sums, size.inlayFrame, 1);
                    add(sums, door, 1);
                    break;
                default:
                    break;
                }
                // Ends the search through the sizes, not the switch above; each pair of width and
                // height occurs once in the table.
                break;
            }
        }
    }
}

}  // namespace

KindCounts cabinetContributions(const GridTexts& grid, bool castorsSoft, bool castorsHard) {
    // The sums are for one cabinet, before any deduction. Each helper only adds, so their order is
    // free. Connectors and shelves stay 0 here, because assembleCounts takes them from the tube
    // counts and the input fields. The grid does not have to be valid: an unrecognised text just
    // misses the tables.
    KindCounts sums{};
    const Grid g(grid);
    addFrame(g, castorsSoft, castorsHard, sums);
    addPanels(g, sums);
    addSidePanels(g, sums);
    addDoors(g, sums);
    addPullOuts(g, sums);
    return sums;
}

// ------------------------------------------------------------ grid check

namespace {

QString errorText(const QStringList& lines) {
    return core::joinMessageLines(QStringList{QStringLiteral(" Fehler ")} + lines);
}

// The layout checks: widths and left neighbours in row 1, heights and the
// cells below above it, each row's height on the row below. The first that
// fails gives its message line.
std::optional<QString> layoutFault(const GridTexts& g) {
    const QString below = QStringLiteral(" Bitte Feld unterhalb auswählen. ");
    // Checking the width for row 1 is enough. A cell higher up needs a cell below it, and that
    // chain ends in row 1.
    for (int c = 2; c <= kColumns; ++c) {
        if (g.columnWidth(c) == kBlank && g.cellExists(1, c))
            return QStringLiteral(" Bitte Breite %1 Breit auswählen. ").arg(c);
        // Column 2 is left out because its left neighbour is cell (1, 1), whose absence checkGrid
        // reports by itself.
        if (c >= 3 && g.cellExists(1, c) && !g.cellExists(1, c - 1)) return QStringLiteral(" Bitte Feld links auswählen. ");
    }
    for (int r = 2; r <= kRows; ++r) {
        // Chosen heights must have no gap. Row 2 needs no such test, since checkGrid demands a
        // height for row 1 in any case.
        if (r >= 3 && g.rowHeight(r) != kBlank && g.rowHeight(r - 1) == kBlank) return below;
        for (int c = 1; c <= kColumns; ++c) {
            if (g.rowHeight(r) == kBlank && g.cellExists(r, c)) {
                // the historic spelling of one message
                return r == 3 && c == 3 ? QStringLiteral(" Bitte Höhe 3 hoch auswählen. ")
                                        : QStringLiteral(" Bitte Höhe %1 Hoch auswählen. ").arg(r);
            }
            // Cell (2, 1) is exempt: if (1, 1) below it is blank, the cell check in checkGrid
            // reports that as a rejected first cell, which runCalculation handles differently from
            // other errors.
            if (!(r == 2 && c == 1) && g.cellExists(r, c) && !g.cellExists(r - 1, c)) return below;
        }
    }
    return std::nullopt;
}

bool isOneOf(const QString& text, std::initializer_list<QStringView> accepted) {
    for (QStringView a : accepted) {
        if (sameText(text, a)) return true;
    }
    return false;
}

// A shelf field counts as filled when its text sorts after "0" (so "00" and
// "0.5" are filled, "", "0" and "-1" are not).
bool filled(const QString& text) { return text > QLatin1String("0"); }

}  // namespace

// The checks run in a fixed order and the first failure ends them, so a grid with several mistakes
// gives one message. The order also decides which message that is. The cabinet count is not read,
// so both passes of a run get the same verdict.
GridCheck checkGrid(const CalculationInput& input) {
    const GridTexts& g = input.grid;
    const Grid grid(g);
    GridCheck out;
    // Writes into out and returns a copy of it, so warnings collected before the failure stay in
    // the result.
    const auto fail = [&out](const QStringList& lines) {
        out.passed = false;
        out.message = errorText(lines);
        return out;
    };

    // Comes before the warnings, so a grid with a layout fault reports the fault alone.
    if (const auto fault = layoutFault(g)) return fail({*fault});

    out.warnings = heightWarnings(g);

    // Row 6 is left out on purpose of the loop bound: hanging files there pass, and the panel
    // tables treat them like an empty compartment. The sliding-door check below does include row
    // 6.
    for (int r = 1; r <= 5; ++r) {
        if (grid.height(r) != Height::H250) continue;
        for (int c = 1; c <= kColumns; ++c) {
            if (grid.cell(r, c).content == Content::Hängeregister)
                return fail({QStringLiteral(" Bei dieser Höhe "), QStringLiteral(" gibt es keine Hängeregister ")});
        }
    }
    for (int r = 1; r <= kRows; ++r) {
        if (grid.height(r) != Height::H250) continue;
        for (int c = 1; c <= kColumns; ++c) {
            if (grid.cell(r, c).content == Content::Einschubtüre)
                return fail({QStringLiteral(" Bei dieser Höhe "), QStringLiteral(" gibt es keine Einschubtüre ")});
        }
    }

    if (input.lenkrolleWeich && input.lenkrolleHart)
        return fail({QStringLiteral(" Es kann nur eine Art "), QStringLiteral(" von Lenkrollen aktiviert werden ")});

    // Row 1 must have a height, the other rows may stay blank. The comparison is the one heightOf
    // uses, so once this has passed, Height::None means a blank row and not a misspelt one.
    for (int r = 1; r <= kRows; ++r) {
        const bool ok = r == 1 ? isOneOf(g.rowHeight(r), {u"350er", u"250er"}) : isOneOf(g.rowHeight(r), {u" ", u"350er", u"250er"});
        if (!ok) return fail({QStringLiteral(" Feld %1 Hoch ").arg(r), QStringLiteral(" Falsche Eingabe ")});
    }
    for (int c = 1; c <= kColumns; ++c) {
        const bool ok = c == 1 ? isOneOf(g.columnWidth(c), {u"750er", u"500er"}) : isOneOf(g.columnWidth(c), {u" ", u"750er", u"500er"});
        if (!ok) return fail({QStringLiteral(" Feld %1 Breit ").arg(c), QStringLiteral(" Falsche Eingabe ")});
    }

    // Goes up each column in turn, so (1, 1) is looked at first. It is the one cell that may not
    // be blank; elsewhere blank is fine and only an unknown text fails.
    for (int c = 1; c <= kColumns; ++c) {
        for (int r = 1; r <= kRows; ++r) {
            const Content content = grid.cell(r, c).content;
            const bool first = r == 1 && c == 1;
            const bool ok = content == Content::None ? !first : content != Content::Unknown;
            if (ok) continue;
            out.firstCellRejected = first;
            return fail({QStringLiteral(" Feld %1 hoch %2 breit ").arg(r).arg(c), QStringLiteral(" Falsche Eingabe ")});
        }
    }

    // Asks the width selectors, not the cells. A shelf size is refused only if no column at all is
    // set to its width.
    const auto anyOtherColumn = [&grid](Width w) {
        return grid.width(2) == w || grid.width(3) == w || grid.width(4) == w;
    };
    if (grid.width(1) == Width::W500 && !anyOtherColumn(Width::W750)) {
        if (filled(input.field(InputField::Zwischentablar750_350)))
            return fail({QStringLiteral(" Keine Zwischentablare 750x350 möglich. ")});
        if (filled(input.field(InputField::Ausziehtablar750_350)))
            return fail({QStringLiteral(" Keine Ausziehtablare 750x350 möglich. ")});
    }
    if (grid.width(1) == Width::W750 && !anyOtherColumn(Width::W500)) {
        if (filled(input.field(InputField::Zwischentablar500_350)))
            return fail({QStringLiteral(" Keine Zwischentablare 500x350 möglich. ")});
        if (filled(input.field(InputField::Ausziehtablar500_350)))
            return fail({QStringLiteral(" Keine Ausziehtablare 500x350 möglich. ")});
        // Reached only if column 1 is 750, no column is 500 and neither 500 shelf field counts as
        // filled. The field may still hold a text such as "" or "-1", which calculatePass then
        // replaces with "0".
        out.resetZwischentablar500 = true;
    }
    return out;
}

// ------------------------------------------------------------ count assembly

namespace {

std::int64_t connectorCount(const KindCounts& counts) {
    // Wide enough for the sum of four 64-bit counts, which could overflow std::int64_t. The sum is
    // clamped to that range before it is doubled, so 4 + 8 tubes give 24 connectors.
    __int128 tubes = 0;
    for (CountKind k : {K::Rohr750, K::Rohr500, K::Rohr350, K::Rohr250}) tubes += counts[std::size_t(k)];
    if (tubes > std::numeric_limits<std::int64_t>::max()) return std::numeric_limits<std::int64_t>::max();
    if (tubes < std::numeric_limits<std::int64_t>::min()) return std::numeric_limits<std::int64_t>::min();
    return core::scaledCount(static_cast<std::int64_t>(tubes), 2);
}

KindCounts assembleCounts(const KindCounts& sums, const CalculationInput& in) {
    const QString& n = in.field(InputField::AnzahlMöbel);
    const double cabinets = core::Val(n);
    KindCounts counts{};
    // Two cabinets of one 750 by 350 flap-door cell have 3 regular panels each; a deduction of 1
    // gives 2 * (3 - 1) = 4. Of their 4 tubes of 750 each, one slotted tube per cabinet leaves 2 *
    // 4 - 1 * 2 = 6. A shelf field of 3 gives 2 * 3 = 6 and does not use the sum.
    for (const auto& k : kKinds) {
        const double s = double(sums[std::size_t(k.kind)]);
        const QString& field = in.field(k.field);
        std::int64_t& count = counts[std::size_t(k.kind)];
        switch (k.rule) {
        case Rule::Plain:
            count = core::truncToCount(cabinets * s);
            break;
        case Rule::SlottedTube:
            count = core::truncToCount(cabinets * s - core::Val(field) * core::CDbl(n));
            break;
        case Rule::Connectors:
            // Reads the tube counts already stored in this loop, so it includes the cabinet count
            // and the slotted tubes taken off.
            count = connectorCount(counts);
            break;
        case Rule::Deduction: {
            const double deduction = k.conversion == Conversion::Val ? core::Val(field) : core::CDbl(field);
            // The deduction is per cabinet and may exceed the sum. The count then turns negative
            // and is kept so; calculatePass uses the sign to raise its message.
            count = core::truncToCount(cabinets * (s - deduction));
            break;
        }
        case Rule::Shelf:
            count = core::truncToCount(cabinets * core::Val(field));
            break;
        }
    }
    return counts;
}

QString deductionMessage() {
    return errorText({QStringLiteral(" Der Abzug von soviele Bleche "), QStringLiteral(" ist nicht erlaubt. ")});
}

}  // namespace

std::int64_t CalculationResult::count(const QString& name) const {
    const auto kind = countKindFromName(name);
    // An unknown name, or one with different letter case, yields 0 and no error, so a mistyped
    // name looks like a part that is not needed.
    return kind ? count(*kind) : 0;
}

QList<QPair<QString, QString>> CalculationResult::countTexts() const {
    QList<QPair<QString, QString>> texts;
    for (int k = 0; k < kCountKindCount; ++k) {
        // Shelf counts exist in the result but have no control of their own to be written to.
        if (!hasCountControl(CountKind(k))) continue;
        texts.append({countName(CountKind(k)), core::formatCount(counts[std::size_t(k)])});
    }
    return texts;
}

QList<QPair<QString, QString>> CalculationResult::labelTexts() const { return countTexts() + prices.labelTexts(); }

std::vector<std::pair<FlagId, bool>> CalculationResult::innerFlags() const {
    std::vector<std::pair<FlagId, bool>> out;
    if (!innerFlagsWritten) return out;
    for (int line = 2; line <= kColumns; ++line) {
        for (int r = kRows; r >= 1; --r) out.emplace_back(FlagId{line, r, FlagPart::i}, flags.get(line, r, FlagPart::i));
    }
    return out;
}

// Runs one calculation without touching the input. A failed check returns a result that carries
// only the copied flags, the shelf text, the dimensions and the check itself. The counts have to
// be in place before pricing and before the description, since both read them from the result.
CalculationResult calculatePass(const CalculationInput& input, db::PriceLookup& prices) {
    CalculationResult result;
    result.flags = input.flags;
    result.zwischentablar500 = input.field(InputField::Zwischentablar500_350);
    const KindCounts sums = cabinetContributions(input.grid, input.lenkrolleWeich, input.lenkrolleHart);
    result.dimensions = outerDimensions(input.grid, input.lenkrolleWeich, input.lenkrolleHart);
    result.check = checkGrid(input);
    if (!result.check.passed) return result;

    // Work goes on with a copy, because the reset shelf field must reach the counts and the
    // description while the caller's input stays as it is.
    CalculationInput in = input;
    if (result.check.resetZwischentablar500) {
        in.field(InputField::Zwischentablar500_350) = QStringLiteral("0");
        result.zwischentablar500 = QStringLiteral("0");
    }

    result.counts = assembleCounts(sums, in);
    for (const auto& k : kKinds) {
        // One message for each kind that went below zero, and the calculation still goes on. With
        // a cabinet count of 0 the product is 0, so the first pass of a run raises none.
        if (k.rule == Rule::Deduction && result.count(k.kind) < 0) result.deductionMessages << deductionMessage();
    }

    PricingInput pricing;
    // Holds a reference to result and looks counts up by control name, so the counts must be
    // assigned before computeLinePrices is called.
    pricing.count = [&result](const QString& name) { return result.count(name); };
    pricing.anzahlMöbel = in.field(InputField::AnzahlMöbel);
    pricing.mwStProzent = in.mwStProzent;
    pricing.prozentEingabe = in.field(InputField::ProzentEingabe);
    pricing.schlitzrohr750 = in.field(InputField::Schlitzrohr750);
    pricing.schlitzrohr500 = in.field(InputField::Schlitzrohr500);
    pricing.schlitzrohr350 = in.field(InputField::Schlitzrohr350);
    result.prices = computeLinePrices(pricing, prices);

    // Inner side-panel flags follow the grid unless inner side panels were
    // deducted by hand.
    if (in.field(InputField::Abzug350_350I) == QLatin1String("0") && in.field(InputField::Abzug350_250I) == QLatin1String("0")) {
        // The condition compares the exact text, not the number: an empty field or "0.0" also
        // leaves the flags as they came in.
        result.innerFlagsWritten = true;
        for (int line = 2; line <= kColumns; ++line) {
            for (int r = 1; r <= kRows; ++r) result.flags.set(line, r, FlagPart::i, in.grid.cellExists(r, line - 1));
        }
    }

    DescriptionFields fields;
    fields.zwischentablar750_350 = in.field(InputField::Zwischentablar750_350);
    fields.zwischentablar500_350 = in.field(InputField::Zwischentablar500_350);
    fields.ausziehtablar750_350 = in.field(InputField::Ausziehtablar750_350);
    fields.ausziehtablar500_350 = in.field(InputField::Ausziehtablar500_350);
    // The castor texts come from the computed counts, not from an input field. With a cabinet
    // count of 0 they are 0 and the description names no castors.
    fields.lenkrolleWeich = core::formatCount(result.count(K::LenkrolleWeich));
    fields.lenkrolleHart = core::formatCount(result.count(K::LenkrolleHart));
    result.description = describeCabinet(in.grid, fields);
    // Set on this path alone, so it tells a full result from one that stopped at the check.
    result.completed = true;
    return result;
}

// ------------------------------------------------------------ the run

namespace {

RunStep texts(QList<QPair<QString, QString>> t) {
    // RunStep is filled by position, so moving or inserting a member there means adapting this
    // line and simple.
    RunStep s{RunStep::Action::SetTexts, std::move(t), {}, {}, {}};
    return s;
}

RunStep text(const QString& name, const QString& value) { return texts({{name, value}}); }

RunStep simple(RunStep::Action action) { return RunStep{action, {}, {}, {}, {}}; }

RunStep message(const QString& m) {
    RunStep s = simple(RunStep::Action::Message);
    s.message = m;
    return s;
}

}  // namespace

// Produces the steps in the order they are to be carried out and keeps the result of the last
// pass. A successful run contains the steps of both passes, so warnings and texts appear twice and
// the second set, with the real cabinet count, is the one that stays.
CalculationRun runCalculation(const CalculationInput& input, db::PriceLookup& prices) {
    CalculationRun run;
    // Returns with no steps and without setting started, so a blank first cell is not treated as
    // an error.
    if (firstCellIsBlank(input.grid.cell(1, 1))) return run;
    run.started = true;

    const QString countField = inputFieldName(InputField::AnzahlMöbel);
    const QString savedCount = input.field(InputField::AnzahlMöbel);
    auto& steps = run.steps;
    // Lives outside the loop so that a price error found in the first pass is not shown again in
    // the second.
    bool priceErrorShown = false;
    CalculationInput in = input;

    for (int pass = 0; pass <= 1; ++pass) {
        // The first pass computes with no cabinets at all, the second puts the entered text back
        // unchanged.
        in.field(InputField::AnzahlMöbel) = pass == 0 ? QStringLiteral("0") : savedCount;
        steps.push_back(text(countField, in.field(InputField::AnzahlMöbel)));
        steps.push_back(simple(RunStep::Action::EnableAccessoryInputs));

        CalculationResult result = calculatePass(in, prices);
        steps.push_back(texts(result.dimensions.labelTexts()));
        for (const auto& w : result.check.warnings) {
            steps.push_back(simple(RunStep::Action::Beep));
            steps.push_back(message(w));
        }
        // The check does not depend on the cabinet count, and the shelf reset cannot make it fail,
        // so a failure shows in the first pass. The count field reads "0" at that moment, which is
        // why the saved text has to be written back.
        if (!result.check.passed) {
            // early end: the count field gets its text back before the error shows
            steps.push_back(text(countField, savedCount));
            steps.push_back(simple(RunStep::Action::Beep));
            if (result.check.firstCellRejected) {
                // While löschenAktiv is set, a rejected first cell causes only the beep: no
                // message, and above all no PressClear step. Otherwise the count is raised to "1"
                // if it was below that, then the clear step comes before the focus step.
                if (!input.löschenAktiv) {
                    steps.push_back(message(result.check.message));
                    if (core::Val(savedCount) < 1) steps.push_back(text(countField, QStringLiteral("1")));
                    steps.push_back(simple(RunStep::Action::PressClear));
                    steps.push_back(simple(RunStep::Action::FocusFirstCell));
                }
            } else {
                steps.push_back(message(result.check.message));
            }
            run.last = std::move(result);
            return run;
        }
        if (result.check.resetZwischentablar500) {
            // Carried over into the input of the next pass, so that the second pass starts from
            // the same "0" the window now shows.
            in.field(InputField::Zwischentablar500_350) = result.zwischentablar500;
            steps.push_back(text(inputFieldName(InputField::Zwischentablar500_350), result.zwischentablar500));
        }
        for (const auto& m : result.deductionMessages) steps.push_back(message(m));
        steps.push_back(texts(result.countTexts()));
        // The report is read after the pass has priced everything. It is placed between the count
        // texts and the price texts.
        if (const QString report = prices.errorReport(); !priceErrorShown && !report.isEmpty()) {
            steps.push_back(message(report));
            priceErrorShown = true;
        }
        steps.push_back(texts(result.prices.labelTexts()));
        if (result.innerFlagsWritten) {
            RunStep s = simple(RunStep::Action::SetInnerFlags);
            s.flags = result.innerFlags();
            steps.push_back(std::move(s));
        }
        RunStep d = simple(RunStep::Action::SetDescription);
        d.description = result.description;
        steps.push_back(std::move(d));
        run.last = std::move(result);
    }

    // Getting here means both passes completed, so run.last is set and holds the prices for the
    // entered cabinet count. They are compared as formatted text with the captions the window had
    // at the start; if either differs, the button is hidden, unless isExoport is set.
    const QString total = core::formatAmount(run.last->prices.total);
    const QString percentage = core::formatAmount(run.last->prices.percentage);
    if ((total != input.totalCaption || percentage != input.prozentCaption) && !input.isExoport)
        steps.push_back(simple(RunStep::Action::HideShowButton));
    return run;
}

}  // namespace calc
