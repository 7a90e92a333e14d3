// Configuration files ("*.mb350"): a calculator window's state as a plain
// text file of exactly 297 lines, one value per line, identified by position.
//
// One table (configurationLines()) says for every line which control or
// property it holds and in which form; the writer and the reader both walk
// it, so they cannot drift apart.
//
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "cabinet/cabinet.h"


namespace calc {

inline constexpr int kConfigurationLineCount = 297;

// A real configuration file is a few kilobytes; anything above this is not
// one and is refused before it is decoded.
inline constexpr qint64 kMaxConfigurationFileBytes = 1024 * 1024;

// Everything the 297 lines carry, named after the control or property each
// value comes from. A default state is a freshly opened window: empty header
// and percentage input, " " as colour, "0" in the count fields, "1" cabinet,
// "0.00" in the two labels, the fresh grid, every flag at its initial value,
// every count 0 but Füsse 1.
struct ConfigurationState {
    // Customer header: saved, but opening leaves the window's own texts.
    QString TextFieldKundenname;  // multi-line
    QString TextFieldDatum;
    QString TextFieldAdresse;
    QString TextFieldTelefon;
    QString TextFieldPostleitzahl;
    QString TextFieldOrt;
    QString TextFieldEmail;

    QString ComboBoxFarbe = QStringLiteral(" ");

    // Count fields, as typed.
    QString TextFieldAbzug750_350Ist = QStringLiteral("0");
    QString TextFieldAbzug750_250 = QStringLiteral("0");
    QString TextFieldAbzug500_350 = QStringLiteral("0");
    QString TextFieldAbzug500_250 = QStringLiteral("0");
    QString TextFieldAbzug350_350A = QStringLiteral("0");
    QString TextFieldAbzug350_350I = QStringLiteral("0");
    QString TextFieldAbzug350_250A = QStringLiteral("0");
    QString TextFieldAbzug350_250I = QStringLiteral("0");
    QString TextFieldAnzahlZwischentablar750_350 = QStringLiteral("0");
    QString TextFieldAnzahlZwischentablar500_350 = QStringLiteral("0");
    QString TextFieldAnzahlAusziehtablar750_350 = QStringLiteral("0");
    QString TextFieldAnzahlAusziehtablar500_350 = QStringLiteral("0");
    QString TextFieldAnzahlLenkrolleWeich = QStringLiteral("0");
    QString TextFieldAnzahlLenkrolleHart = QStringLiteral("0");
    QString TextFieldAnzahlLenkrolleWeichArr = QStringLiteral("0");
    QString TextFieldAnzahlLenkrolleHartArr = QStringLiteral("0");
    QString TextFieldAnzahlSchlitzrohr750 = QStringLiteral("0");
    QString TextFieldAnzahlSchlitzrohr500 = QStringLiteral("0");
    QString TextFieldAnzahlSchlitzrohr350 = QStringLiteral("0");

    // Row heights, column widths and the 24 cells: the combo boxes' texts.
    GridTexts grid;

    QString LabelPreisTotal = QStringLiteral("0.00");      // caption as shown
    QString LabelProzentAnzeige = QStringLiteral("0.00");  // caption as shown
    QString TextFieldProzentEingabe;
    QString TextFieldAnzahlMöbel = QStringLiteral("1");

    PanelFlags flags;

    std::int64_t AbzugBleche750_350 = 0;
    std::int64_t AbzugBleche750_250 = 0;
    std::int64_t AbzugBleche500_350 = 0;
    std::int64_t AbzugBleche500_250 = 0;
    std::int64_t AbzugBleche350_350ol = 0;
    std::int64_t AbzugBleche350_250ol = 0;
    std::int64_t AbzugBleche350_350ml = 0;
    std::int64_t AbzugBleche350_250ml = 0;
    std::int64_t AnzahlZwischentablar750_350 = 0;
    std::int64_t AnzahlZwischentablar500_350 = 0;
    // No line of their own: opening takes them from the count fields of
    // lines 16 and 17; saving does not write them.
    std::int64_t AnzahlAusziehtablar750_350 = 0;
    std::int64_t AnzahlAusziehtablar500_350 = 0;
    std::int64_t Füsse = 1;  // 1 levelling feet, 2 soft castors, 3 hard castors
    std::int64_t Schlitzrohre350 = 0;
    std::int64_t Schlitzrohre500 = 0;
    std::int64_t Schlitzrohre750 = 0;

    bool CheckBoxLenkrolleWeich = false;
    bool CheckBoxLenkrolleHart = false;

    bool operator==(const ConfigurationState&) const = default;
};

// ---------------------------------------------------------------------------
// The format

// How a line holds its value.
enum class LineForm {
    Text,          // a text field's text, unchanged
    CustomerName,  // the multi-line name, every line break as "@"
    ComboText,     // a combo box's own text, also when it is no list entry
    Caption,       // a label's caption as shown
    Boolean,       // "True" / "False"
    Decimal,       // an Int64: digits, "-" in front when negative, no grouping
};

// A place in the grid: a row height, a column width or a cell.
struct GridSlot {
    enum class Kind { RowHeight, ColumnWidth, Cell };
    Kind kind;
    int row;     // 1..6 (RowHeight, Cell)
    int column;  // 1..4 (ColumnWidth, Cell)
};

using LineSource = std::variant<QString ConfigurationState::*, std::int64_t ConfigurationState::*,
                                bool ConfigurationState::*, GridSlot, FlagId>;

struct ConfigurationLine {
    int number;         // 1..297
    QString name;       // the control or property: "TextFieldAbzug750_350Ist", "Box1_6_o", "Füsse"
    LineForm form;
    LineSource source;
    bool customerHeader;  // saved, but opening keeps the window's text
};

// The 297 lines in file order.
const std::vector<ConfigurationLine>& configurationLines();

// The 21 input controls that opening enables again (and clearing disables),
// in that order.
const QStringList& inputControlNames();

// ---------------------------------------------------------------------------
// Writing and reading

// The 297 lines of the state. Every line break in a text becomes "@", so the
// file always keeps its 297 lines.
QStringList writeConfiguration(const ConfigurationState& state);

struct ConfigurationReadResult {
    std::optional<ConfigurationState> state;  // the state opening gives
    QString error;                            // " Fehler " message when refused
    explicit operator bool() const { return state.has_value(); }
};

// Reads and checks the whole file content. Accepted: UTF-8 (a byte-order mark
// is dropped) or, failing that, Latin-1; CR LF, LF or CR line ends; lines
// after line 297 are not read. Boolean lines follow toBoolean(); the Int64
// lines take their leading number, truncated toward zero ("2.9" -> 2).
// Refused with a German " Fehler " message: an empty, over-long or non-text
// content, fewer than 297 lines, an Int64 line that does not begin with a
// number or whose number lies outside the Int64 range, a shelf count field
// (lines 16, 17) whose number lies outside that range.
//
// The state it gives is what the window holds after opening: the customer
// header as the file has it (openedState() puts the window's back), the ten
// count fields of lines 6 to 15 showing their properties of lines 280 to
// 289, the pull-out shelf counts taken from the fields of lines 16 and 17,
// and the 35 flags without a line derived from their partners.
ConfigurationReadResult readConfiguration(const QByteArray& content);

// The 35 flags that have no line take the value of the flag they pair with:
// a cell's bottom edge is the top edge of the cell below (u of (c, r) = o of
// (c, r - 1), rows 2 to 6), a cell's right edge is the left edge of the cell
// to its right (r of (c, r) = l of (c + 1, r), columns 1 to 3, rows 2 to 6).
void derivePairedFlags(PanelFlags& flags);

// The window's state after opening: everything from the file but the
// customer header, which stays as it was before.
ConfigurationState openedState(const ConfigurationState& before, const ConfigurationState& fromFile);

// ---------------------------------------------------------------------------
// Files

// Writes the state's 297 lines as UTF-8, atomically: on any failure the
// earlier file of that name stays as it was. Empty when written, otherwise
// the " Fehler " message.
QString saveConfigurationFile(const QString& path, const ConfigurationState& state);

// Reads the whole file and checks it (readConfiguration) before anything is
// applied. The message names the file.
ConfigurationReadResult loadConfigurationFile(const QString& path);

// The first line of the furniture number counter file as text, unchanged
// (leading zeros and blanks kept; empty for an empty file). std::nullopt when
// the file does not exist or cannot be read: the refresh is then left out.
std::optional<QString> furnitureNumberLine(const QString& counterFilePath);

}  // namespace calc
