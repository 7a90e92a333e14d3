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

class FontRow {
public:
    using ColourSetting = QColor shell::Globals::*;

    // `colour` is nullptr for a kind without a colour setting.
    constexpr FontRow(const char* nameBox, const char* sizeBox, const char* boldBox, const char* swatch,
                      const char* preview, QString shell::Globals::*name, std::int64_t shell::Globals::*size,
                      bool shell::Globals::*bold, ColourSetting colour, bool sizeOnlyFromList)
        : nameBox(nameBox), sizeBox(sizeBox), boldBox(boldBox), swatch(swatch), preview(preview), name(name),
          size(size), bold(bold), sizeOnlyFromList(sizeOnlyFromList), colour_(colour) {}

    const char* nameBox;  // "ComboBoxFontTextField"
    const char* sizeBox;  // "ComboBoxFontSizeTextField"
    const char* boldBox;  // "CheckBox1"
    const char* swatch;   // "FontColorTextfield"; "" for combo boxes and push buttons
    const char* preview;  // "TextFieldFontTextField"
    QString shell::Globals::*name;
    std::int64_t shell::Globals::*size;
    bool shell::Globals::*bold;
    // A size text that matches no entry of the list keeps the size (text
    // fields); for the others the text's number is the size.
    bool sizeOnlyFromList;

    // Whether the kind has a colour setting (and a swatch).
    bool hasColour() const { return colour_ != nullptr; }
    // The kind's colour setting in `g`; nullptr for a kind without one.
    QColor* colourIn(shell::Globals& g) const { return colour_ ? &(g.*colour_) : nullptr; }
    const QColor* colourIn(const shell::Globals& g) const { return colour_ ? &(g.*colour_) : nullptr; }

private:
    ColourSetting colour_;
};

// Text fields, labels, combo boxes, push buttons, from top to bottom.
std::span<const FontRow> fontRows();

// The nine entries of the size boxes, "8" to "16"; "12" is row 4.
inline constexpr int kSizeRowOf12 = 4;

// The rows of the combo box preview: "leer" and the cell contents of a
// calculator window's grid, each also lockable (" $").
QStringList previewRows();

}  // namespace settings
