/*
 * Ties the control names of each font row to pointers to members of the globals, so code that
 * walks the rows can read and write the settings of any kind in the same way. The table is
 * constant, and fontRows hands out a view of it, not a copy.
 */
#include "settings/fontrows.h"

#include <QStringList>

namespace settings {

namespace {

using G = shell::Globals;

// An empty swatch name and a null colour pointer go together: the pointer makes hasColour() false
// and colourIn() return nullptr. Keep both in step when adding a kind.
constexpr FontRow kRows[] = {
    {"ComboBoxFontTextField", "ComboBoxFontSizeTextField", "CheckBox1", "FontColorTextfield",
     "TextFieldFontTextField", &G::SchriftartTextField, &G::SchriftgrösseTextField, &G::FettTextField,
     &G::SchriftfarbeTextField, true},
    {"ComboBoxFontLabel", "ComboBoxFontSizeLabel", "CheckBox2", "FontColorLabel", "LabelFontLabel",
     &G::SchriftartLabel, &G::SchriftgrösseLabel, &G::FettLabel, &G::SchriftfarbeLabel, false},
    {"ComboBoxFontCombobox", "ComboBoxFontSizeCombobox", "CheckBox3", "", "ComboBoxPreview", &G::SchriftartComboBox,
     &G::SchriftgrösseComboBox, &G::FettComboBox, nullptr, false},
    {"ComboBoxFontPushButton", "ComboBoxFontSizePushButton", "CheckBox4", "", "PushButtonPreview",
     &G::SchriftartPushButton, &G::SchriftgrössePushButton, &G::FettPushButton, nullptr, false},
};

}  // namespace

std::span<const FontRow> fontRows() { return kRows; }

QStringList previewRows() {
    return {QStringLiteral("leer"),          QStringLiteral("Klapptüre"),      QStringLiteral("Klapptüre $"),
            QStringLiteral("Einschubtüre"),  QStringLiteral("Einschubtüre $"), QStringLiteral("Ausziehtüre"),
            QStringLiteral("Ausziehtüre $"), QStringLiteral("Einlegerahmen"),  QStringLiteral("Einlegerahmen $"),
            QStringLiteral("Hängeregister"), QStringLiteral("Hängeregister $")};
}

}  // namespace settings
