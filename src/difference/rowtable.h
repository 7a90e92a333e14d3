// The 59 article rows of the difference list as data: what each row is
// called, where it stands and how its counts follow from the count labels
// and count fields of one calculator window.
//
// A row's six fields are named "TextFieldAnzahl" + stem + column suffix
// ("TextFieldAnzahl750erIst", ...; the Ist field of the row "Griff" is
// "TextFieldAnzahlGriffISt"). The first four columns show the row's count in
// the calculator window of that role (the fill), "Rest" and "Fehlt" what is
// left over and what is missing when the existing cabinets (Ist, Ist2) are
// rebuilt into the wanted ones (Soll, Soll2) (the balance).
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <span>

namespace diff {

// The six columns in the order the window shows them; the first four are
// the calculator roles in their own order.
enum class Column : std::uint8_t { Ist, Soll, Ist2, Soll2, Rest, Fehlt };
inline constexpr std::array<Column, 4> kRoleColumns = {Column::Ist, Column::Soll, Column::Ist2, Column::Soll2};
inline constexpr std::array<Column, 6> kColumns = {Column::Ist,   Column::Soll, Column::Ist2,
                                                   Column::Soll2, Column::Rest, Column::Fehlt};

QString columnSuffix(Column column);  // "Ist", "Soll", "Ist2", "Soll2", "Rest", "Fehlt"

// How a text of the calculator window is read as a number.
enum class Reading : std::uint8_t {
    Val,   // core::Val: the leading number, "." as decimal sign
    CDbl,  // core::CDbl: the program locale, "'" grouping skipped
};

// One term of a row's count in one calculator window: a control's caption or
// text read as a number, times a constant, and for the fields that count one
// cabinet, times the window's furniture count (TextFieldAnzahlMöbel, read
// with CDbl).
struct Term {
    const char* source;  // UTF-8 name of the calculator window's control
    Reading reading = Reading::Val;
    double factor = 1;
    bool perCabinet = false;
};

// How a fill is written.
enum class FillForm : std::uint8_t {
    Copied,  // the one source's text, character for character
    Whole,   // the terms added, cut toward zero, times the row's factor, as a count
    Number,  // the terms added, as plain number text (not cut)
};

enum class Block : std::uint8_t { Left, Middle, Right };

struct Row {
    const char* stem;     // UTF-8, "750er", "Fronten750_350", "EinschubtürZubehörset"
    const char* label;    // the row label's object name
    const char* caption;  // the row label's text
    Block block;
    int line;  // 1 for the block's top row
    int labelWidth;
    FillForm form;
    std::span<const Term> fill;  // the terms of a fill, in the order they are added
    std::span<const Term> rest;  // the terms of the balance; empty: those of the fill
    // Whole pieces per counted piece, applied to the whole number after the
    // cut, in the fill and the balance alike.
    int factor = 1;

    std::span<const Term> balanceTerms() const { return rest.empty() ? fill : rest; }
};

// The rows in the window's order: left block top to bottom, then the middle
// block, then the right block. A row's place in this order is its Rest
// field's tab index; its Fehlt field's is 64 more.
std::span<const Row> rowTable();

// The row with this stem, or nullptr.
const Row* findRow(QStringView stem);

// The object name of a row's field in a column.
QString fieldName(const Row& row, Column column);

inline constexpr int kRowCount = 59;
inline constexpr int kFieldCount = kRowCount * 6;  // 354
inline constexpr int kFehltTabOffset = 64;

}  // namespace diff
