/*
 * Turns two compact lists of box codes into the check box records with which the set name dialog
 * is built and opened. Each list is parsed once, on first request, and then shared as a constant
 * vector. Name, position, tick state and handler of a box all follow from its line, row and part.
 * The same three values make up its flag, which ties the box to the calculator window's panel
 * flags.
 */
#include "export/setnameboxes.h"

#include <QStringList>
#include <stdexcept>

#include "core/numbers.h"

namespace orderexport {

namespace {

using calc::FlagPart;

// Creation order, "<line>_<row>_<part>".
constexpr const char* kCreationOrder =
    "1_1_m 1_1_u 1_1_o 2_1_o 2_1_m 2_1_u 1_2_o 1_2_m 1_3_m 1_3_o "
    "1_4_m 1_4_o 1_5_m 1_5_o 1_6_m 1_6_o 2_2_m 2_2_o 2_3_m 2_3_o "
    "2_4_m 2_4_o 2_5_m 2_5_o 2_6_m 2_6_o 3_1_u 3_1_m 3_1_o "
    "3_2_m 3_2_o 3_3_m 3_3_o 3_4_m 3_4_o 3_5_m 3_5_o 3_6_m 3_6_o "
    "4_1_u 4_1_m 4_1_o 4_2_m 4_2_o 4_3_m 4_3_o 4_4_m 4_4_o 4_5_m "
    "4_5_o 4_6_m 4_6_o 1_1_l 1_2_l 1_3_l 1_4_l 1_5_l 2_1_l 2_2_l "
    "2_3_l 2_4_l 2_5_l 2_6_l 3_1_l 3_2_l 3_3_l 3_4_l 3_5_l 3_6_l "
    "4_1_l 4_2_l 4_3_l 4_4_l 4_5_l 4_6_l 5_1_l 5_2_l 5_3_l 5_4_l "
    "5_5_l 5_6_l 1_6_l 1_6_sl 1_6_so 1_5_sl 1_5_so 1_4_sl 1_4_so 1_3_sl "
    "1_2_sl 1_1_sl 1_3_so 1_2_so 1_1_so 1_1_su 2_6_so 2_5_so 2_4_so 2_3_so "
    "2_2_so 2_1_so 2_1_su 3_6_so 3_5_so 3_4_so 3_3_so 3_2_so 3_1_so 3_1_su "
    "4_6_so 4_5_so 4_4_so 4_3_so 4_2_so 4_1_so 4_1_su 2_6_sl 2_5_sl 2_4_sl "
    "2_3_sl 2_2_sl 2_1_sl 3_6_sl 3_5_sl 3_4_sl 3_3_sl 3_2_sl 3_1_sl "
    "4_6_sl 4_5_sl 4_4_sl 4_3_sl 4_2_sl 4_1_sl 5_6_sl 5_5_sl 5_4_sl 5_3_sl 5_2_sl 5_1_sl";

// The opening's order: per line rows 6 down to 1, "o" before "m" (in line 4
// followed by the right edge "l" of line 5), the "u" box of row 1 last.
constexpr const char* kOpeningOrder =
    "1_6_o 1_6_m 1_5_o 1_5_m 1_4_o 1_4_m 1_3_o 1_3_m 1_2_o 1_2_m 1_1_o 1_1_m 1_1_u "
    "2_6_o 2_6_m 2_5_o 2_5_m 2_4_o 2_4_m 2_3_o 2_3_m 2_2_o 2_2_m 2_1_o 2_1_m 2_1_u "
    "3_6_o 3_6_m 3_5_o 3_5_m 3_4_o 3_4_m 3_3_o 3_3_m 3_2_o 3_2_m 3_1_o 3_1_m 3_1_u "
    "4_6_o 4_6_m 5_6_l 4_5_o 4_5_m 5_5_l 4_4_o 4_4_m 5_4_l 4_3_o 4_3_m 5_3_l "
    "4_2_o 4_2_m 5_2_l 4_1_o 4_1_m 5_1_l 4_1_u";

std::vector<SetNameBox> parse(const char* list) {
    std::vector<SetNameBox> boxes;
    for (const QString& item : QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(QLatin1Char('_'));
        const auto part = calc::flagPartFromCode(parts.value(2));
        if (parts.size() != 3 || !part) throw std::logic_error("bad check box entry");
        boxes.push_back({parts[0].toInt(), parts[1].toInt(), *part});
    }
    return boxes;
}

// Left by line (1..5) for the three column groups of parts.
constexpr int kLeftCells[] = {66, 216, 376, 540};         // m, o, u
constexpr int kLeftEdges[] = {-7, 141, 299, 460, 615};    // l, sl
constexpr int kLeftRightOf[] = {120, 277, 439, 598};      // so, su
// Top by row (1..6).
constexpr int kTopMiddle[] = {828, 749, 659, 560, 467, 371};  // m, l
constexpr int kTopTop[] = {793, 706, 611, 511, 418, 322};     // o, so
constexpr int kTopSlot[] = {849, 781, 691, 592, 499, 403};    // sl
constexpr int kTopBottom = 863;                               // u, su (row 1 only)

}  // namespace

QString SetNameBox::name() const {
    return QStringLiteral("CheckBox%1_%2_%3").arg(line).arg(row).arg(calc::flagPartCode(part));
}

// Box 3_2_o lies at kLeftCells[2] = 376 and kTopTop[1] = 706, box 3_2_so at 439 with the same top.
int SetNameBox::left() const {
    switch (part) {
    case FlagPart::m:
    case FlagPart::o:
    case FlagPart::u: return kLeftCells[line - 1];
    case FlagPart::l:
    case FlagPart::sl: return kLeftEdges[line - 1];
    default: return kLeftRightOf[line - 1];
    }
}

// Parts u and su ignore the row and share one height, so the lists may hold them for row 1 only.
int SetNameBox::top() const {
    switch (part) {
    case FlagPart::m:
    case FlagPart::l: return kTopMiddle[row - 1];
    case FlagPart::o:
    case FlagPart::so: return kTopTop[row - 1];
    case FlagPart::sl: return kTopSlot[row - 1];
    default: return kTopBottom;
    }
}

// The opening starts from this state: a box ticked here whose flag is set too does not change, so
// its handler does not run.
bool SetNameBox::initiallyTicked() const {
    return part == FlagPart::m || part == FlagPart::o || part == FlagPart::u || part == FlagPart::l;
}

bool SetNameBox::hasHandler() const { return part == FlagPart::m || part == FlagPart::o || part == FlagPart::u; }

const std::vector<SetNameBox>& setNameBoxes() {
    static const std::vector<SetNameBox> boxes = parse(kCreationOrder);
    return boxes;
}

const std::vector<SetNameBox>& openingOrder() {
    static const std::vector<SetNameBox> boxes = parse(kOpeningOrder);
    return boxes;
}

std::vector<calc::FlagId> flagsWrittenBy(const SetNameBox& box) {
    std::vector<calc::FlagId> flags{box.flag()};
    // Box 3_2_o writes 3_2_o and 3_3_u. The top row has no row above it, so there the box writes
    // its own flag alone.
    if (box.part == FlagPart::o && box.row < calc::kRows) flags.push_back({box.line, box.row + 1, FlagPart::u});
    return flags;
}

QString steppedDeduction(const QString& fieldText, bool ticked) {
    return core::formatPlain(core::Val(fieldText) + (ticked ? -1 : 1));
}

}  // namespace orderexport
