/*
 * Converts between a count field's text and the stored count, reading through core::Val.
 */
#include "accessories/counts.h"

#include "core/numbers.h"

namespace accessories {

QString steppedCount(const QString& fieldText, double step) {
    return core::formatPlain(core::Val(fieldText) + step);
}

std::int64_t deactivationCount(const QString& fieldText) { return core::truncToCount(core::Val(fieldText)); }

ClosingCount closingCount(const QString& fieldText) {
    const double value = core::Val(fieldText);
    if (value >= 0) return {core::truncToCount(value), std::nullopt};
    // The sign is tested before the cut, so "-0.5" also has its text replaced.
    return {0, QStringLiteral("0")};
}

}  // namespace accessories
