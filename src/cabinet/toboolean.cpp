/*
 * Compares with one word only, so unrecognised text counts as true.
 */
#include "cabinet/toboolean.h"

namespace calc {

bool toBoolean(const QString& text) {
    return text.compare(QLatin1String("False"), Qt::CaseInsensitive) != 0;
}

}  // namespace calc
