/*
 * Splits a row's stored text into list items and maps each kind of control to the font setting it
 * takes.
 */
#include "platform/controlrow.h"

namespace platform {

// An empty text still gives one item, the empty string, and a trailing line break adds an empty
// last item.
QStringList ControlRow::items() const {
    return QString::fromUtf8(text).split(QLatin1Char('\n'));
}

FontGroup fontGroup(ControlKind kind) {
    switch (kind) {
    case ControlKind::Label: return FontGroup::Label;
    case ControlKind::TextField:
    case ControlKind::TextArea: return FontGroup::TextField;
    case ControlKind::ComboBox: return FontGroup::ComboBox;
    case ControlKind::PushButton: return FontGroup::PushButton;
    case ControlKind::CheckBox: return FontGroup::CheckBox;
    case ControlKind::ListBox: return FontGroup::ListBox;
    case ControlKind::ImageButton:
    case ControlKind::Rectangle:
    case ControlKind::Canvas:
    case ControlKind::BevelButton: return FontGroup::None;
    case ControlKind::TabPanel: return FontGroup::TextField;
    }
    // Reached only by a value outside the enumeration; without a default, compilers can warn about
    // a kind that has no case.
    return FontGroup::None;
}

}  // namespace platform
