// The fourteen furniture colours of the steel furniture system: the names the
// colour boxes list, the colours their swatches show, and the two-digit codes
// that a coloured stock article carries behind its article number
// ("11207.24" is article 11207 in "Reinweiss"). One table serves the
// calculator windows, the difference list, the price list and the stock list.
#pragma once

#include <QColor>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>

namespace shell {

struct Farbe {
    QStringView name;  // exactly as the colour boxes list it and the stock table stores it
    int code;          // 22..35
    QRgb rgb;          // swatch colour 0xRRGGBB, opaque

    QColor swatch() const { return QColor(rgb); }
    QString codeText() const { return QString::number(code); }
};

// In the order of the colour boxes and of generated stock rows.
inline constexpr std::array<Farbe, 14> Farbtabelle = {{
    {u"Reinweiss", 24, 0xFAFFFF},
    {u"Lichtgrau", 29, 0xD4D9DB},
    {u"Mattsilber", 35, 0x8794A6},
    {u"Mittelgrau", 32, 0x616969},
    {u"Anthrazitgrau", 33, 0x262E38},
    {u"Graphitschwarz", 30, 0x0D121A},
    {u"Beige", 31, 0xD9BA1A},
    {u"Braun", 22, 0x6E4030},
    {u"Rubinrot", 23, 0x8A1214},
    {u"Enzianblau", 27, 0x002B70},
    {u"Stahlblau", 34, 0x03142E},
    {u"Grün", 28, 0x4FA833},
    {u"Goldgelb", 25, 0xE39624},
    {u"Reinorange", 26, 0xF23B1C},
}};

// The swatch for "no colour chosen".
inline constexpr QRgb kNoColourRgb = 0xB6C5C8;
// The swatch of a newly opened calculator window, before the colour box
// first changes: a shade next to the no-colour swatch, not the same.
inline constexpr QRgb kSwatchAtStartRgb = 0xB6C5C3;

// The fourteen names in table order, as a colour box appends them behind its
// blank row.
QStringList colourNames();

// The colour of exactly that name (letter case and blanks count), if any.
const Farbe* findColour(const QString& name);

// The swatch for the text of a colour box: the colour whose name the text
// equals exactly, the no-colour swatch when the text equals the box's own
// no-colour text (" " in the calculator windows and the difference list, ""
// in the stock list), nothing otherwise: the swatch keeps its colour.
std::optional<QColor> swatchFor(const QString& text, const QString& noColourText);

// The article number of a coloured stock row: number, ".", two-digit code.
QString colouredArticleNumber(const QString& articleNumber, const Farbe& colour);

}  // namespace shell
