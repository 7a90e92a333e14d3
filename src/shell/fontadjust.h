// The font adjustment of a window: the module-wide font settings applied to
// its controls by kind, then the window's own fixed text colours (the
// calculator's price display, the difference list's totals, ...).
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <functional>
#include <cstdint>
#include <optional>

class QWidget;

namespace shell {

struct Globals;

enum class FontKind { TextField, TextArea, Label, CheckBox, PushButton, TabPanel, ListBox, ComboBox, Other };

// What one control kind gets. Unset members stay as the layout made them.
struct FontPlan {
    QString family;
    std::int64_t pointSize = 0;  // one pixel per point on screen; 0 (or less): the default size
    std::optional<bool> bold;
    std::optional<QColor> textColour;
    bool clearSelection = false;  // combo boxes: no selected text afterwards

    bool operator==(const FontPlan&) const = default;
};

// The plan of a kind under the settings; std::nullopt for controls that keep
// the fonts of their layout (image buttons, colour swatch, ...).
//   text fields and text areas: the text field font, boldness and colour
//   labels:                     the label font, boldness and colour
//   check boxes:                the label font name and size only
//   push buttons:               the push button font and boldness
//   tab panels:                 the text field font and boldness
//   list boxes:                 "Frutiger LT 45 Light", 12, whatever the settings say
//   combo boxes:                the combo box font and boldness, selection cleared
std::optional<FontPlan> fontPlanFor(FontKind kind, const shell::Globals& settings);

// The text colour that no setting changes, by a control's object name;
// std::nullopt for a control that takes the settings' colour.
using FixedColours = std::function<std::optional<QColor>(const QString& objectName)>;

// The kind of a control, from its widget class.
FontKind fontKindOf(const QWidget& control);

// The font adjustFonts gives the control under the settings (its boldness
// kept where the plan leaves it), std::nullopt for a control that keeps its
// font.
std::optional<QFont> adjustedFont(const QWidget& control, const shell::Globals& settings);

// Applies the plans to the controls of a window, then the fixed colours.
// Positions, sizes, texts, values, enabled and visible states stay as they
// are; running it twice gives the same result as once.
void adjustFonts(const QList<QWidget*>& controls, const shell::Globals& settings, const FixedColours& fixed = {});

}  // namespace shell
