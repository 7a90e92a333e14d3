// The form in which a window's controls are given as data: one row per
// control, in the order the window creates them, with kind, object name,
// position, size, caption, tab index and the states it starts with. A window
// builds its controls from such a table in one loop (controlbuilder.h).
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace platform {

enum class ControlKind : std::uint8_t {
    Label,        // QLabel
    TextField,    // one-line input field (QLineEdit)
    TextArea,     // multi-line input field (QPlainTextEdit)
    ComboBox,     // editable text with a drop-down list (QComboBox)
    PushButton,   // QPushButton
    ImageButton,  // button that shows pictures
    CheckBox,     // QCheckBox
    Rectangle,    // colour swatch
    Canvas,       // drawing surface (platform::Canvas)
    TabPanel,     // pages with tabs (platform::TabPanel); text: the titles, one per line
    BevelButton,  // icon-only button (platform::BevelButton)
    ListBox,      // platform::EditableList; its columns come from the window
};

// Which of the module-wide font settings a control takes.
enum class FontGroup : std::uint8_t { None, TextField, Label, ComboBox, PushButton, CheckBox, ListBox };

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
// How a control follows the edges of a window that can be resized (the list
// windows' own resizing applies them; see shell::ListWindow). Without these a
// control keeps its distance to the left and top edges.
inline constexpr std::uint32_t StretchRight = 1u << 7;  // keeps its distance to the right edge too: grows
inline constexpr std::uint32_t StretchDown = 1u << 8;   // keeps its distance to the bottom edge too: grows
inline constexpr std::uint32_t FollowRight = 1u << 9;   // keeps its distance to the right edge only: moves
inline constexpr std::uint32_t FollowBottom = 1u << 10;  // keeps its distance to the bottom edge only: moves
inline constexpr std::uint32_t Multiline = 1u << 11;    // label whose text wraps onto further lines
}  // namespace control_flag

// ControlRow::background of a control that keeps the platform's background.
inline constexpr std::uint32_t kDefaultBackground = 0xFF000000u;

struct ControlRow {
    int number;  // creation number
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
    // Background 0xRRGGBB of a text field; kDefaultBackground: the platform's.
    std::uint32_t background = kDefaultBackground;

    bool has(std::uint32_t flag) const { return (flags & flag) != 0; }
    QString objectName() const { return QString::fromUtf8(name); }
    QString caption() const { return QString::fromUtf8(text); }
    QStringList items() const;  // a combo box's stored items
};

FontGroup fontGroup(ControlKind kind);

}  // namespace platform
