// The furniture count field of the calculator window.
#pragma once

#include <QString>

#include "core/numbers.h"

namespace calc {

// True when the count field's text reads as a number below 1 (a text that is
// no number counts 0): the field then gets "1".
inline bool furnitureCountBelowOne(const QString& text) { return core::CDbl(text) < 1.0; }

}  // namespace calc
