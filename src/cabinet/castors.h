// The castor options of a calculator window: soft castors
// ("CheckBoxLenkrolleWeich"), hard castors ("CheckBoxLenkrolleHart") or,
// with neither box ticked, levelling feet. At most one box is ticked.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "cabinet/cabinet.h"

namespace calc {

enum class CastorKind { Weich, Hart };

// The base kind of a cabinet (the window's `Füsse`).
constexpr std::int64_t kFüsseNivellierfüsse = 1;
constexpr std::int64_t kFüsseLenkrollenWeich = 2;
constexpr std::int64_t kFüsseLenkrollenHart = 3;

// The provisional number of castors of one kind, from the column width
// selectors: "2" when column 2 is absent (its selector is exactly " "),
// otherwise "3" when column 3 is absent, "4" when column 4 is absent, else
// "5". Column 1 is not looked at; any text but one blank, the empty text
// included, counts as a present column. The calculation that follows
// computes the real counts.
QString castorCount(const std::array<QString, kColumns>& columnWidths);

// What the window writes after the user ticked or unticked one of the boxes.
struct CastorOutcome {
    bool weichChecked = false;
    bool hartChecked = false;
    std::int64_t füsse = kFüsseNivellierfüsse;
    // The text for both fields of a kind (plain and lockable), when they change.
    std::optional<QString> weichCount;
    std::optional<QString> hartCount;

    bool operator==(const CastorOutcome&) const = default;
};

// `clicked` is the box the user changed, `nowChecked` its new state and
// `otherChecked` the state of the other box before the click. Ticking a box
// fills its two fields with castorCount() and clears the other box and its
// fields; unticking a box sets its fields to "0" and leaves the other kind
// alone. The window recalculates afterwards when it is the active one.
CastorOutcome castorClicked(CastorKind clicked, bool nowChecked, bool otherChecked,
                            const std::array<QString, kColumns>& columnWidths);

}  // namespace calc
