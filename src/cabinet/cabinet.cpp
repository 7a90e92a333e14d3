/*
 * Names the controls of the cabinet grid, fills a fresh grid's texts and keeps the position flags
 * in one flat table of bools. flagExists is the single rule for which combinations of column, row
 * and part are real; flagFromName and the accessors of PanelFlags rely on it. allFlags lists the
 * real flags, and reset walks that list to give each one its starting value, so the list and
 * flagExists have to agree.
 */
#include "cabinet/cabinet.h"

#include <QRegularExpression>
#include <cassert>

namespace calc {

QString cellName(int row, int column) {
    // Cells (1, 1) and (2, 1) differ from the general pattern in letter case alone, so they are
    // answered before it; the pattern would yield "ComboBox1Hoch1Breit".
    if (row == 1 && column == 1) return QStringLiteral("combobox1Hoch1breit");
    if (row == 2 && column == 1) return QStringLiteral("ComboBox2hoch1breit");
    return QStringLiteral("ComboBox%1Hoch%2Breit").arg(row).arg(column);
}

QString rowSelectorName(int row) { return QStringLiteral("ComboBox%1Hoch").arg(row); }

QString columnSelectorName(int column) { return QStringLiteral("ComboBox%1Breit").arg(column); }

GridTexts::GridTexts() {
    // A default QString is empty, not " ", and cellExists takes anything but " " for a cell, so
    // without this fill every cell would count as existing.
    for (auto& row : cells) row.fill(kBlank);
    rowHeights.fill(kBlank);
    columnWidths.fill(kBlank);
    rowHeights[0] = QStringLiteral("350er");
    columnWidths[0] = QStringLiteral("750er");
}

namespace {
// Indexed by the value of FlagPart, so the order has to follow the enumerators.
const std::array<const char*, kFlagPartCount> kCodes = {"l", "r", "o", "u", "m", "i", "so", "su", "sl", "sr", "zt", "at"};
}

QString flagPartCode(FlagPart part) { return QString::fromLatin1(kCodes[int(part)]); }

std::optional<FlagPart> flagPartFromCode(const QString& code) {
    for (int i = 0; i < kFlagPartCount; ++i) {
        if (code == QLatin1String(kCodes[i])) return FlagPart(i);
    }
    return std::nullopt;
}

QString flagName(const FlagId& id) {
    return QStringLiteral("Box%1_%2_%3").arg(id.column).arg(id.row).arg(flagPartCode(id.part));
}

std::optional<FlagId> flagFromName(const QString& name) {
    static const QRegularExpression re(QStringLiteral("^Box([1-5])_([1-6])_([a-z]+)$"));
    const auto m = re.match(name);
    if (!m.hasMatch()) return std::nullopt;
    const auto part = flagPartFromCode(m.captured(3));
    if (!part) return std::nullopt;
    // The pattern also admits names such as "Box5_1_r", whose pieces are valid one by one, so the
    // finished id still has to pass flagExists. The column comes before the row: "Box3_2_so" is
    // column 3, row 2.
    const FlagId id{m.captured(1).toInt(), m.captured(2).toInt(), *part};
    if (!flagExists(id)) return std::nullopt;
    return id;
}

bool flagExists(const FlagId& id) {
    if (id.row < 1 || id.row > kRows || id.column < 1 || id.column > 5) return false;
    switch (id.part) {
    case FlagPart::l:
    case FlagPart::sl:
        return true;
    case FlagPart::i:
        return id.column >= 2 && id.column <= 4;
    case FlagPart::su:
        return id.row == 1 && id.column <= 4;
    case FlagPart::sr:
        return id.row == 1 && id.column == 1;
    default:
        return id.column <= 4;
    }
}

bool flagInitialValue(FlagPart part) {
    switch (part) {
    case FlagPart::l:
    case FlagPart::r:
    case FlagPart::o:
    case FlagPart::u:
    case FlagPart::m:
        return true;
    default:
        return false;
    }
}

const std::vector<FlagId>& allFlags() {
    static const std::vector<FlagId> flags = [] {
        using P = FlagPart;
        std::vector<FlagId> v;
        auto add = [&v](int c, int r, std::initializer_list<P> parts) {
            for (P p : parts) v.push_back({c, r, p});
        };
        const std::initializer_list<P> std7 = {P::l, P::m, P::o, P::r, P::sl, P::so, P::u};
        add(1, 1, {P::l, P::r, P::o, P::u, P::m, P::so, P::sl});
        for (int r = 2; r <= 6; ++r) add(1, r, std7);
        // Cells (2, 2) and (3, 2) get their l and m further down, because the sequence is part of
        // the result; reset does not depend on it.
        add(2, 2, {P::o, P::r, P::sl, P::so, P::u});
        for (int r = 3; r <= 6; ++r) add(2, r, std7);
        add(2, 1, std7);
        add(3, 1, std7);
        add(3, 2, {P::o, P::r, P::sl, P::so, P::u});
        for (int r = 3; r <= 6; ++r) add(3, r, std7);
        add(2, 2, {P::l, P::m});
        add(3, 2, {P::m, P::l});
        for (int r = 1; r <= 6; ++r) add(4, r, std7);
        for (int r = 6; r >= 2; --r) add(5, r, {P::sl});
        for (int r = 1; r <= 6; ++r) add(5, r, {P::l});
        add(5, 1, {P::sl});
        for (int c = 2; c <= 4; ++c)
            for (int r = 1; r <= 6; ++r) add(c, r, {P::i});
        add(1, 1, {P::su, P::sr});
        add(2, 1, {P::su});
        add(3, 1, {P::su});
        add(4, 1, {P::su});
        add(1, 1, {P::at});
        for (int r = 2; r <= 6; ++r) add(1, r, {P::at});
        for (int r = 2; r <= 5; ++r) add(2, r, {P::at});
        add(2, 1, {P::at});
        add(2, 6, {P::at});
        for (int c = 3; c <= 4; ++c)
            for (int r = 1; r <= 6; ++r) add(c, r, {P::at});
        for (int c = 1; c <= 4; ++c)
            for (int r = 1; r <= 6; ++r) add(c, r, {P::zt});
        return v;
    }();
    return flags;
}

PanelFlags::PanelFlags() { reset(); }

int PanelFlags::index(int column, int row, FlagPart part) {
    // Parts vary fastest, then rows, then columns: (3, 2, so) lands at (2 * 6 + 1) * 12 + 6 = 162,
    // and the last slot, (5, 6, at), at 359 of 360. Nothing is range-checked here, so callers test
    // flagExists first.
    return ((column - 1) * kRows + (row - 1)) * kFlagPartCount + int(part);
}

bool PanelFlags::get(int column, int row, FlagPart part) const {
    if (!flagExists({column, row, part})) return false;
    return bits_[index(column, row, part)];
}

void PanelFlags::set(int column, int row, FlagPart part, bool value) {
    // A write to a flag that does not exist is dropped. Its slot stays false, so the defaulted
    // comparison is decided by real flags alone.
    if (!flagExists({column, row, part})) return;
    bits_[index(column, row, part)] = value;
}

void PanelFlags::reset() {
    bits_.fill(false);
    for (const FlagId& id : allFlags()) bits_[index(id.column, id.row, id.part)] = flagInitialValue(id.part);
}

}  // namespace calc
