// The count field of an accessory window's calculator window, as the window
// reads and writes it: a number in text, read as far as it is a number.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace accessories {

// The field after a tick: its number plus the step, written plainly
// ("2.5" less 1 gives "1.5"; a field without a number counts 0).
QString steppedCount(const QString& fieldText, double step);

// What deactivation stores in the count property: the field's number cut
// toward zero, negatives included.
std::int64_t deactivationCount(const QString& fieldText);

// What closing stores: the field's number cut toward zero, or 0 for a
// negative number, which the field then shows as "0".
struct ClosingCount {
    std::int64_t count;
    std::optional<QString> fieldText;  // the field's new text, when it changes
    bool operator==(const ClosingCount&) const = default;
};
ClosingCount closingCount(const QString& fieldText);

}  // namespace accessories
