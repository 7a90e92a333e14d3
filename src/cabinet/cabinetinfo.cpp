/*
 * Derives facts about the whole cabinet from the grid texts: outer size, warnings for row 5, and a
 * description in numbers and words. The functions are independent of each other and keep no state;
 * they share sameText, which decides how a cell or selector text is recognised. None of them
 * validates the grid, so an unrecognised text simply adds nothing to a size or a counter. Tables
 * pair the recognised texts with their counters and wording, and the order of a table is the order
 * of the output.
 */
#include "cabinet/cabinetinfo.h"

#include <QList>
#include <QPair>
#include <array>

#include "core/numbers.h"

namespace calc {

// Nothing is trimmed: "350ER" equals "350er", but "350er " does not, and "Klapptüre" never matches
// "Klapptüre $".
bool sameText(QStringView text, QStringView expected) { return text.compare(expected, Qt::CaseInsensitive) == 0; }

namespace {

std::int64_t rowHeightMillimetres(const QString& selector) {
    if (sameText(selector, u"350er")) return 350;
    if (sameText(selector, u"250er")) return 250;
    // A blank or unknown selector counts as 0, which lets outerDimensions add it without a test of
    // its own.
    return 0;
}

std::int64_t columnWidthMillimetres(const QString& selector) {
    if (sameText(selector, u"750er")) return 750;
    if (sameText(selector, u"500er")) return 500;
    return 0;
}

bool rowHasCell(const GridTexts& grid, int row) {
    for (int c = 1; c <= kColumns; ++c) {
        if (grid.cellExists(row, c)) return true;
    }
    return false;
}

}  // namespace

QString Dimensions::text(std::int64_t millimetres) { return QString::number(millimetres) + QStringLiteral(" mm"); }

QList<QPair<QString, QString>> Dimensions::labelTexts() const {
    return {{QStringLiteral("LabelAnzahlHöhe"), text(height)},
            {QStringLiteral("LabelAnzahlBreite"), text(width)},
            {QStringLiteral("LabelAnzahlTiefe"), text(depth)}};
}

Dimensions outerDimensions(const GridTexts& grid, bool castorsSoft, bool castorsHard) {
    constexpr std::int64_t kCastorHeight = 40;
    Dimensions d;
    d.height = 40;
    // The castor height is tied to a recognised row 1 and added once, even if both kinds are set.
    // Rows of 350, 350 and 250 with cells give 40 + 350 + 350 + 250 = 990, or 1030 on castors.
    if (const auto bottom = rowHeightMillimetres(grid.rowHeight(1)); bottom > 0) {
        d.height += bottom + (castorsSoft || castorsHard ? kCastorHeight : 0);
    }
    for (int r = 2; r <= kRows; ++r) {
        if (rowHasCell(grid, r)) d.height += rowHeightMillimetres(grid.rowHeight(r));
    }
    d.width = 23 + columnWidthMillimetres(grid.columnWidth(1));
    for (int c = 2; c <= kColumns; ++c) {
        // Only the bottom cell decides whether a column adds to the width. Columns of 750 and 500
        // with both bottom cells present give 23 + 750 + 500 = 1273.
        if (grid.cellExists(1, c)) d.width += columnWidthMillimetres(grid.columnWidth(c));
    }
    d.depth = 373;
    return d;
}

QStringList heightWarnings(const GridTexts& grid) {
    constexpr int kRow = 5;
    QStringList warnings;
    if (grid.rowHeight(kRow) == kBlank) return warnings;
    struct Group {
        const char16_t* content;
        const char16_t* line;
    };
    static constexpr std::array<Group, 4> kGroups{{
        {u"Ausziehtüre", u" Auf diese Höhe sind Ausziehtüren "},
        {u"Ausziehtüre $", u" Auf diese Höhe sind Ausziehtüren "},
        {u"Hängeregister", u" Auf diese Höhe sind Hängeregister "},
        {u"Hängeregister $", u" Auf diese Höhe sind Hängeregister "},
    }};
    // The outer loop runs over the contents, so the warnings come in table order, not in column
    // order. The break ends the search at the first matching cell, which keeps it to one warning
    // per content.
    for (const auto& group : kGroups) {
        for (int c = 1; c <= kColumns; ++c) {
            if (sameText(grid.cell(kRow, c), group.content)) {
                warnings << QStringList{QStringLiteral(" Warnung "), QString::fromUtf16(group.line),
                                        QStringLiteral(" nicht zu empfehlen. ")}
                                .join(QLatin1Char('\r'));
                break;
            }
        }
    }
    return warnings;
}

namespace {

// "(350/350/250)": the first three characters of every chosen selector.
QString selectorPieces(const QStringList& selectors, std::int64_t* last) {
    // Blank selectors are left out of the text but still count for the position: "350er", " ",
    // "250er" gives "(350/250)" and a last of 3. With nothing chosen the result is "()" and 0. The
    // pointer is written without a test, so it must not be null.
    QStringList pieces;
    *last = 0;
    for (int i = 0; i < selectors.size(); ++i) {
        if (selectors[i] == kBlank) continue;
        *last = i + 1;
        pieces << selectors[i].left(3);
    }
    return QLatin1Char('(') + pieces.join(QLatin1Char('/')) + QLatin1Char(')');
}

struct ContentCounter {
    const char16_t* cellText;
    std::int64_t CabinetDescription::*counter;
    const char16_t* one;
    const char16_t* several;
};

// The wording starts with a blank because the number is put directly in front of it. "leer" has no
// entry, so empty compartments are not counted.
constexpr std::array<ContentCounter, 10> kContentCounters{{
    {u"Klapptüre", &CabinetDescription::AnzahlKlapptüre, u" Klapptüre", u" Klapptüren"},
    {u"Klapptüre $", &CabinetDescription::AnzahlKlapptüre1, u" Klapptüre abschliessbar", u" Klapptüren abschliessbar"},
    {u"Einschubtüre", &CabinetDescription::AnzahlEinschubtüre, u" Einschubtüre", u" Einschubtüren"},
    {u"Einschubtüre $", &CabinetDescription::AnzahlEinschubtüre1, u" Einschubtüre abschliessbar",
     u" Einschubtüren abschliessbar"},
    {u"Ausziehtüre", &CabinetDescription::AnzahlAusziehtüre, u" Ausziehtüre", u" Ausziehtüren"},
    {u"Ausziehtüre $", &CabinetDescription::AnzahlAusziehtüre1, u" Ausziehtüre abschliessbar",
     u" Ausziehtüren abschliessbar"},
    {u"Hängeregister", &CabinetDescription::AnzahlHängeregister, u" Hängeregister", u" Hängeregister"},
    {u"Hängeregister $", &CabinetDescription::AnzahlHängeregister1, u" Hängeregister abschliessbar",
     u" Hängeregister abschliessbar"},
    {u"Einlegerahmen", &CabinetDescription::AnzahlEinlegerahmen, u" Einlegerahmen", u" Einlegerahmen"},
    {u"Einlegerahmen $", &CabinetDescription::AnzahlEinlegerahmen1, u" Einlegerahmen abschliessbar",
     u" Einlegerahmen abschliessbar"},
}};

}  // namespace

CabinetDescription describeCabinet(const GridTexts& grid, const DescriptionFields& fields) {
    CabinetDescription d;
    QStringList heights;
    for (int r = 1; r <= kRows; ++r) heights << grid.rowHeight(r);
    d.MöbelHöhenText = selectorPieces(heights, &d.MöbelZeilenAnzahl);
    QStringList widths;
    for (int c = 1; c <= kColumns; ++c) widths << grid.columnWidth(c);
    d.MöbelBreitenText = selectorPieces(widths, &d.MöbelSpaltenAnzahl);

    for (int c = 1; c <= kColumns; ++c) {
        for (int r = 1; r <= kRows; ++r) {
            for (const auto& counter : kContentCounters) {
                if (sameText(grid.cell(r, c), counter.cellText)) {
                    ++(d.*counter.counter);
                    // The texts in the table differ from each other, so a cell can raise one
                    // counter at most.
                    break;
                }
            }
        }
    }

    QStringList entries;
    // Entries follow the table, wherever the cells stand: two "Klapptüre" and one "Einschubtüre $"
    // give ", 2 Klapptüren, 1 Einschubtüre abschliessbar".
    for (const auto& counter : kContentCounters) {
        const std::int64_t n = d.*counter.counter;
        if (n == 0) continue;
        entries << QString::number(n) + QString::fromUtf16(n > 1 ? counter.several : counter.one);
    }
    struct Shelf {
        const QString* text;
        const char16_t* one;
        const char16_t* several;
    };
    const std::array<Shelf, 4> shelves{{
        {&fields.zwischentablar750_350, u" Zwischentablar 750x350", u" Zwischentablare 750x350"},
        {&fields.zwischentablar500_350, u" Zwischentablar 500x350", u" Zwischentablare 500x350"},
        {&fields.ausziehtablar750_350, u" Ausziehtablar 750x350", u" Ausziehtablare 750x350"},
        {&fields.ausziehtablar500_350, u" Ausziehtablar 500x350", u" Ausziehtablare 500x350"},
    }};
    for (const auto& shelf : shelves) {
        const double value = core::Val(*shelf.text);
        if (value == 0) continue;
        // The field's own text goes into the entry unchanged; its numeric value only decides
        // whether there is an entry and which word form it takes.
        entries << *shelf.text + QString::fromUtf16(value > 1 ? shelf.several : shelf.one);
    }
    // The castor entries carry no number: the comma is followed by two blanks.
    if (core::Val(fields.lenkrolleWeich) != 0) entries << QStringLiteral(" Lenkrollen weich");
    if (core::Val(fields.lenkrolleHart) != 0) entries << QStringLiteral(" Lenkrollen hart");
    d.MöbelInhaltText = QStringLiteral(", ") + entries.join(QStringLiteral(", "));
    return d;
}

}  // namespace calc
