/*
 * Answers by name or by entry from the table Farbtabelle, which is scanned from the top. swatchFor
 * goes through findColour, but only after the no-colour text has been tested.
 */
#include "shell/colours.h"

namespace shell {

QStringList colourNames() {
    QStringList names;
    for (const Farbe& colour : Farbtabelle) names << colour.name.toString();
    return names;
}

const Farbe* findColour(const QString& name) {
    for (const Farbe& colour : Farbtabelle) {
        // Points into the constexpr table, so it stays valid throughout the run.
        if (colour.name == name) return &colour;
    }
    return nullptr;
}

std::optional<QColor> swatchFor(const QString& text, const QString& noColourText) {
    if (text == noColourText) return QColor(kNoColourRgb);
    if (const Farbe* colour = findColour(text)) return colour->swatch();
    return std::nullopt;
}

QString colouredArticleNumber(const QString& articleNumber, const Farbe& colour) {
    return articleNumber + QLatin1Char('.') + colour.codeText();
}

}  // namespace shell
