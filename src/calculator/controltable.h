// The layout of the calculator window as data: one row per control, in the
// order the window creates them (285 rows), with the values in which the
// "Soll", "Ist2" and "Soll2" windows differ from the "Ist" window.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>
#include <vector>

namespace calc {

enum class Role;

enum class ControlKind : std::uint8_t {
    Label,        // QLabel
    TextField,    // one-line input field (QLineEdit)
    TextArea,     // multi-line input field (QPlainTextEdit)
    ComboBox,     // editable text with a drop-down list (QComboBox)
    PushButton,   // QPushButton
    ImageButton,  // button that shows pictures
    CheckBox,     // QCheckBox
    Rectangle,    // colour swatch
};

// Which of the module-wide font settings a control takes.
enum class FontGroup : std::uint8_t { None, TextField, Label, ComboBox, PushButton, CheckBox };

enum class TextAlign : std::uint8_t { Default, Left, Center, Right };

// Bits of ControlRow::flags. A control is visible and enabled unless it
// carries Hidden or Disabled.
namespace control_flag {
inline constexpr std::uint32_t TabStop = 1u << 0;
inline constexpr std::uint32_t Disabled = 1u << 1;
inline constexpr std::uint32_t Hidden = 1u << 2;
inline constexpr std::uint32_t ReadOnly = 1u << 3;
inline constexpr std::uint32_t Opaque = 1u << 4;        // label with a background of its own
inline constexpr std::uint32_t AutoComplete = 1u << 5;  // combo box completes typed text
inline constexpr std::uint32_t CancelButton = 1u << 6;  // the Escape key presses it
}  // namespace control_flag

struct ControlRow {
    int number;  // creation number, 1..285
    ControlKind kind;
    const char* name;  // UTF-8, the object name
    int left;
    int top;
    int width;
    int height;
    // Caption or initial text; for a combo box its stored items, one per line.
    const char* text;
    int tabIndex;
    std::uint32_t flags = 0;
    TextAlign align = TextAlign::Default;
    const char* toolTip = "";
    // Text colour 0xRRGGBB (black by default); for the rectangle its fill colour.
    std::uint32_t colour = 0;
    int maxLength = 0;          // 0: no limit
    const char* inputMask = "";  // the phone field's mask
    int arrayIndex = -1;        // member of a control array: its index

    bool has(std::uint32_t flag) const { return (flags & flag) != 0; }
    QString objectName() const { return QString::fromUtf8(name); }
    QString caption() const { return QString::fromUtf8(text); }
    QStringList items() const;  // a combo box's stored items
};

// The "Ist" window's controls in creation order.
std::span<const ControlRow> controlTable();

// The controls of a window of the role, in creation order: the "Ist" rows with
// the role's own positions, widths and states.
std::vector<ControlRow> controlTable(Role role);

FontGroup fontGroup(ControlKind kind);

// The price modes that PopupMenuPreise lists. The lists of the grid's boxes
// come from entries() in gridrules.h.
QStringList priceModes();  // "mit Preisen", "nur Prozentpreise", "ohne Preise"

}  // namespace calc
