// The cabinet of a calculator window as plain values: the texts of the 24
// cell combo boxes and the 10 row and column selectors, and the 251 position
// flags of panels, slotted tubes and shelves.
//
// Rows run from 1 (bottom) to 6 (top), columns from 1 (left) to 4; column 5
// stands for the right outer edge of column 4.
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace calc {

constexpr int kRows = 6;
constexpr int kColumns = 4;

// " ": no cell / no row / no column.
inline const QString kBlank = QStringLiteral(" ");

// Object names of the grid's combo boxes. Two cells keep their historic
// spelling: "combobox1Hoch1breit" and "ComboBox2hoch1breit".
QString cellName(int row, int column);
QString rowSelectorName(int row);        // "ComboBox3Hoch"
QString columnSelectorName(int column);  // "ComboBox2Breit"

struct GridTexts {
    std::array<std::array<QString, kColumns>, kRows> cells;  // [row - 1][column - 1]
    std::array<QString, kRows> rowHeights;                   // "350er", "250er" or " "
    std::array<QString, kColumns> columnWidths;              // "750er", "500er" or " "

    // A fresh window: every cell and selector " ", but row 1 "350er" and
    // column 1 "750er".
    GridTexts();

    QString& cell(int row, int column) { return cells[row - 1][column - 1]; }
    const QString& cell(int row, int column) const { return cells[row - 1][column - 1]; }
    QString& rowHeight(int row) { return rowHeights[row - 1]; }
    const QString& rowHeight(int row) const { return rowHeights[row - 1]; }
    QString& columnWidth(int column) { return columnWidths[column - 1]; }
    const QString& columnWidth(int column) const { return columnWidths[column - 1]; }

    // A cell exists when its text is not the blank " ".
    bool cellExists(int row, int column) const { return cell(row, column) != kBlank; }

    bool operator==(const GridTexts&) const = default;
};

// Part codes of the position flags.
enum class FlagPart { l, r, o, u, m, i, so, su, sl, sr, zt, at };
constexpr int kFlagPartCount = 12;

struct FlagId {
    int column;  // 1..5
    int row;     // 1..6
    FlagPart part;
    bool operator==(const FlagId&) const = default;
};

QString flagPartCode(FlagPart part);               // "so"
std::optional<FlagPart> flagPartFromCode(const QString& code);
QString flagName(const FlagId& id);                // "Box3_2_so"
std::optional<FlagId> flagFromName(const QString& name);

// Whether the flag exists: l and sl in columns 1..5, r o u m so zt at in
// columns 1..4, i in columns 2..4, su only in row 1, sr only at (1, 1).
bool flagExists(const FlagId& id);

// Initial value: True for the panels l, r, o, u, m; False for the rest.
bool flagInitialValue(FlagPart part);

// The 251 flags in the order the window declares them.
const std::vector<FlagId>& allFlags();

class PanelFlags {
public:
    PanelFlags();  // every flag at its initial value

    bool get(int column, int row, FlagPart part) const;
    void set(int column, int row, FlagPart part, bool value);
    bool get(const FlagId& id) const { return get(id.column, id.row, id.part); }
    void set(const FlagId& id, bool value) { set(id.column, id.row, id.part, value); }

    // Every flag back to its initial value.
    void reset();

    bool operator==(const PanelFlags&) const = default;

private:
    static int index(int column, int row, FlagPart part);
    std::array<bool, 5 * kRows * kFlagPartCount> bits_{};
};

}  // namespace calc
