/*
 * Works out what a click on one of the two castor boxes changes: both tick states, the base kind
 * and the provisional count texts. References chosen by the clicked kind let one path serve both
 * kinds.
 */
#include "cabinet/castors.h"

namespace calc {

QString castorCount(const std::array<QString, kColumns>& columnWidths) {
    // Columns are numbered from 1, the array from 0.
    const auto absent = [&](int column) { return columnWidths[column - 1] == kBlank; };
    if (absent(2)) return QStringLiteral("2");
    if (absent(3)) return QStringLiteral("3");
    if (absent(4)) return QStringLiteral("4");
    return QStringLiteral("5");
}

CastorOutcome castorClicked(CastorKind clicked, bool nowChecked, bool otherChecked,
                            const std::array<QString, kColumns>& columnWidths) {
    const bool weich = clicked == CastorKind::Weich;
    CastorOutcome out;
    std::optional<QString>& ownCount = weich ? out.weichCount : out.hartCount;
    std::optional<QString>& otherCount = weich ? out.hartCount : out.weichCount;
    bool& ownChecked = weich ? out.weichChecked : out.hartChecked;
    bool& otherBox = weich ? out.hartChecked : out.weichChecked;

    if (!nowChecked) {
        ownChecked = false;
        otherBox = otherChecked;
        ownCount = QStringLiteral("0");
        out.füsse = kFüsseNivellierfüsse;
        return out;
    }
    ownChecked = true;
    otherBox = false;
    ownCount = castorCount(columnWidths);
    // Written only if the other box was ticked; otherwise its count stays nullopt, meaning its
    // fields keep their text.
    if (otherChecked) otherCount = QStringLiteral("0");
    out.füsse = weich ? kFüsseLenkrollenWeich : kFüsseLenkrollenHart;
    return out;
}

}  // namespace calc
