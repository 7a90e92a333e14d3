/*
 * Keeps a field's selection inside its text, limiting the start before the length that depends on
 * it.
 */
#include "core/textselection.h"

#include <algorithm>

namespace core {

void TextSelection::setStart(int value) {
    start = std::clamp(value, 0, int(text.size()));
    length = std::clamp(length, 0, int(text.size()) - start);
}

void TextSelection::setLength(int value) { length = std::clamp(value, 0, int(text.size()) - start); }

}  // namespace core
