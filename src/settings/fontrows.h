// The four font rows of the settings window's page "Bilder und Schriften":
// one per control kind (text fields, labels, combo boxes, push buttons), each
// with a font name box, a size box, a "Bold" box, for text fields and labels
// a colour swatch, and a preview control of its kind.
#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <span>

#include "shell/globals.h"

namespace settings {

struct FontRow {
    const char* nameBox;  // "ComboBoxFontTextField"
    const char* sizeBox;  // "ComboBoxFontSizeTextField"
    const char* boldBox;  // "CheckBox1"
    const char* swatch;   // "FontColorTextfield"; "" for combo boxes and push buttons
    const char* preview;  // "TextFieldFontTextField"
    QString shell::Globals::*name;
    std::int64_t shell::Globals::*size;
    bool shell::Globals::*bold;
    QColor shell::Globals::*colour;  // nullptr: the kind has no colour setting
    // A size text that matches no entry of the list keeps the size (text
    // fields); for the others the text's number is the size.
    bool sizeOnlyFromList;
};

// Text fields, labels, combo boxes, push buttons, from top to bottom.
std::span<const FontRow> fontRows();

// The nine entries of the size boxes, "8" to "16"; "12" is row 4.
inline constexpr int kSizeRowOf12 = 4;

// The rows of the combo box preview: "leer" and the cell contents of a
// calculator window's grid, each also lockable (" $").
QStringList previewRows();

}  // namespace settings
