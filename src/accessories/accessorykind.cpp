#include "accessories/accessorykind.h"

#include <stdexcept>

namespace accessories {

bool isLeer(const QString& text) { return text.compare(QStringLiteral("leer"), Qt::CaseInsensitive) == 0; }

bool isBlank(const QString& text) { return text == calc::kBlank; }

bool isHangingFile(const QString& text) {
    return text.compare(QStringLiteral("Hängeregister"), Qt::CaseInsensitive) == 0
           || text.compare(QStringLiteral("Hängeregister $"), Qt::CaseInsensitive) == 0;
}

namespace {

using calc::FlagId;
using calc::FlagPart;
using P = calc::FlagPart;

// ---- Placement rules ------------------------------------------------------------

// Panels of a 350 row: the top edge of an empty compartment unless a
// compartment with content sits on it, its back in a "350er" row (in the
// bottom row under any content too), its bottom edge in the bottom row.
bool panelTopEdge(const CellView& c) {
    return isLeer(c.text()) && (c.row == calc::kRows || isLeer(c.above()) || isBlank(c.above()));
}
bool panelBack350(const CellView& c) { return c.height == 350 && (isLeer(c.text()) || c.row == 1); }
bool panelBottomEdge(const CellView& c) { return c.row == 1 && isLeer(c.text()); }

// The back of a 250 row's compartment: empty ones, and every cell of the bottom row.
bool panelBack250(const CellView& c) { return isLeer(c.text()) || c.row == 1; }

// Side panels without hole: the outer sides of an empty compartment, where
// the grid ends or no cell stands beside it.
bool sideLeft(const CellView& c) { return isLeer(c.text()) && (c.column == 1 || isBlank(c.left())); }
bool sideRight(const CellView& c) {
    return isLeer(c.text()) && (c.column == calc::kColumns || isBlank(c.right()));
}

// Side panels with hole: the line between two empty compartments.
bool sideBetween(const CellView& c) { return c.column >= 2 && isLeer(c.text()) && isLeer(c.left()); }

// Shelves go into every compartment of a "350er" row but a hanging-file one.
bool shelfPosition(const CellView& c) { return !isHangingFile(c.text()); }

// Slotted tubes: the top edge of every drawn cell, the bottom edge of row 1;
// the right line of every drawn cell of a "350er" row, its left line in
// column 1 (further right the left line is the right line of the cell before).
bool always(const CellView&) { return true; }
bool bottomRow(const CellView& c) { return c.row == 1; }
bool firstColumn(const CellView& c) { return c.column == 1; }

const BoxRule kPanel350Rules[] = {
    {P::o, 0, Across::Centre, Down::TopEdge, panelTopEdge},
    {P::m, 0, Across::Centre, Down::Middle, panelBack350},
    {P::u, 0, Across::Centre, Down::BottomEdge, panelBottomEdge},
};
const BoxRule kPanel250Rules[] = {
    {P::m, 0, Across::Centre, Down::Middle, panelBack250},
};
const BoxRule kSideRules[] = {
    {P::l, 0, Across::LeftEdge, Down::Middle, sideLeft},
    {P::l, 1, Across::RightEdge, Down::Middle, sideRight},
};
const BoxRule kSideWithHoleRules[] = {
    {P::l, 0, Across::LeftEdge, Down::Middle, sideBetween},
};
const BoxRule kShelfRules[] = {
    {P::m, 0, Across::Centre, Down::Middle, shelfPosition},
};
const BoxRule kEdgeTubeRules[] = {
    {P::so, 0, Across::Centre, Down::TopEdge, always},
    {P::su, 0, Across::Centre, Down::BottomEdge, bottomRow},
};
const BoxRule kLineTubeRules[] = {
    {P::sl, 0, Across::LeftEdge, Down::Middle, firstColumn},
    {P::sl, 1, Across::TubeRightEdge, Down::Middle, always},
};

// ---- Flags a tick writes -----------------------------------------------------------

// The top edge of a cell of rows 1 to 5 is one panel with the bottom edge of
// the cell above: its box writes both flags.
std::vector<FlagId> panel350Flags(const FlagId& box, const calc::GridTexts&) {
    if (box.part == P::o && box.row < calc::kRows) return {box, {box.column, box.row + 1, P::u}};
    return {box};
}

// In a 250 row the top edge box writes its own flag alone.
std::vector<FlagId> panel250Flags(const FlagId& box, const calc::GridTexts&) { return {box}; }

// A side panel on line c is also the right side of the cell left of it.
std::vector<FlagId> sideFlags(const FlagId& box, const calc::GridTexts&) {
    if (box.column == 1) return {box};
    return {box, {box.column - 1, box.row, P::r}};
}

// Inside the grid a side panel with hole is also marked as a hole panel; a
// line with no cell on its left takes nothing.
std::vector<FlagId> sideWithHoleFlags(const FlagId& box, const calc::GridTexts& grid) {
    if (box.column == 1 || box.column == calc::kColumns + 1) return sideFlags(box, grid);
    if (isBlank(grid.cell(box.row, box.column - 1))) return {};
    return {box, {box.column, box.row, P::i}, {box.column - 1, box.row, P::r}};
}

// Shelves and slotted tubes: a box stands for its own flag.
std::vector<FlagId> ownFlag(const FlagId& box, const calc::GridTexts&) { return {box}; }

const FlagPart kPanelFamily[] = {P::m, P::o, P::u};
const FlagPart kSideFamily[] = {P::l};
const FlagPart kIntermediateShelfFamily[] = {P::zt};
const FlagPart kPullOutShelfFamily[] = {P::at};
const FlagPart kEdgeTubeFamily[] = {P::so, P::su};
const FlagPart kLineTubeFamily[] = {P::sl};

constexpr double kDeduction = -1;  // a ticked panel is one fewer deducted
constexpr double kShelf = 1;
constexpr double kTubes = 2;       // an edge takes two slotted tubes

const AccessoryKind kKinds[] = {
    // fieldName, middle, family, own width, own height, rules, tick, step, repaints, menu bar
    {"TextFieldAbzug750_350Ist", P::m, kPanelFamily, 750, std::nullopt, kPanel350Rules, panel350Flags, kDeduction,
     false, false},
    {"TextFieldAbzug750_250", P::m, kPanelFamily, 750, 250, kPanel250Rules, panel250Flags, kDeduction, false, false},
    {"TextFieldAbzug500_350", P::m, kPanelFamily, 500, std::nullopt, kPanel350Rules, panel350Flags, kDeduction,
     false, false},
    {"TextFieldAbzug500_250", P::m, kPanelFamily, 500, 250, kPanel250Rules, panel250Flags, kDeduction, false, false},
    {"TextFieldAbzug350_350A", P::m, kSideFamily, std::nullopt, 350, kSideRules, sideFlags, kDeduction, false, true},
    {"TextFieldAbzug350_350I", P::m, kSideFamily, std::nullopt, 350, kSideWithHoleRules, sideWithHoleFlags,
     kDeduction, false, true},
    {"TextFieldAbzug350_250A", P::m, kSideFamily, std::nullopt, 250, kSideRules, sideFlags, kDeduction, false, true},
    {"TextFieldAbzug350_250I", P::m, kSideFamily, std::nullopt, 250, kSideWithHoleRules, sideWithHoleFlags,
     kDeduction, false, true},
    {"TextFieldAnzahlZwischentablar750_350", P::zt, kIntermediateShelfFamily, 750, 350, kShelfRules, ownFlag, kShelf,
     true, false},
    {"TextFieldAnzahlZwischentablar500_350", P::zt, kIntermediateShelfFamily, 500, 350, kShelfRules, ownFlag, kShelf,
     true, false},
    {"TextFieldAnzahlAusziehtablar750_350", P::at, kPullOutShelfFamily, 750, 350, kShelfRules, ownFlag, kShelf, true,
     false},
    {"TextFieldAnzahlAusziehtablar500_350", P::at, kPullOutShelfFamily, 500, 350, kShelfRules, ownFlag, kShelf, true,
     false},
    {"TextFieldAnzahlSchlitzrohr750", P::m, kEdgeTubeFamily, 750, std::nullopt, kEdgeTubeRules, ownFlag, kTubes, true,
     false},
    {"TextFieldAnzahlSchlitzrohr500", P::m, kEdgeTubeFamily, 500, std::nullopt, kEdgeTubeRules, ownFlag, kTubes, true,
     false},
    {"TextFieldAnzahlSchlitzrohr350", P::m, kLineTubeFamily, std::nullopt, 350, kLineTubeRules, ownFlag, kTubes, true,
     false},
};

}  // namespace

const calc::AccessoryField& AccessoryKind::field() const {
    for (const calc::AccessoryField& f : calc::CalculatorWindow::accessoryFields()) {
        if (qstrcmp(f.fieldName, fieldName) == 0) return f;
    }
    throw std::logic_error(std::string("no count field ") + fieldName);
}

calc::FlagPart AccessoryKind::boxPart(calc::FlagPart tablePart) const {
    return tablePart == P::m ? middlePart : tablePart;
}

bool AccessoryKind::inFamily(calc::FlagPart part) const {
    for (calc::FlagPart p : family) {
        if (p == part) return true;
    }
    return false;
}

std::span<const AccessoryKind> accessoryKinds() { return kKinds; }

const AccessoryKind* kindForField(const QString& fieldName) {
    for (const AccessoryKind& kind : kKinds) {
        if (fieldName == QString::fromUtf8(kind.fieldName)) return &kind;
    }
    return nullptr;
}

}  // namespace accessories
