#include "platform/fonts.h"

#include <QFontDatabase>

namespace platform {

void installFontSubstitutions() {
    const QStringList families = QFontDatabase::families();
    QStringList candidates = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                              QStringLiteral("Noto Sans"), QStringLiteral("FreeSans")};
    QString substitute;
    for (const QString& c : candidates) {
        if (families.contains(c)) {
            substitute = c;
            break;
        }
    }
    if (substitute.isEmpty() && !families.isEmpty()) substitute = families.first();
    if (!substitute.isEmpty()) QFont::insertSubstitution(kDefaultFontName, substitute);
}

QFont makeFont(const QString& name, int pointSize, bool bold) {
    QFont font(name);
    // A size counts one pixel per point, as the windows' layouts were drawn
    // for: 12 is a 12-pixel font on screen and 12 points on a page painter
    // that maps points to the page.
    if (pointSize > 0) font.setPixelSize(pointSize);
    font.setBold(bold);
    return font;
}

QStringList installedFontNames() { return QFontDatabase::families(); }

}  // namespace platform
