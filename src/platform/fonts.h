// Font names of the settings and the fonts actually installed.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace platform {

// The font the settings name by default. It is a commercial font that is not
// delivered; installFontSubstitutions() maps it to a free sans.
inline const QString kDefaultFontName = QStringLiteral("Frutiger LT 45 Light");

// Maps the default font name (and any other missing font the program names)
// to a free sans serif that is installed.
void installFontSubstitutions();

// A font of the given name, size (0: the default size) and weight. The size
// is given in points of 1/72 inch that are drawn one pixel each on screen.
QFont makeFont(const QString& name, int pointSize, bool bold);

// The names of the installed font families, in the platform's order.
QStringList installedFontNames();

}  // namespace platform
