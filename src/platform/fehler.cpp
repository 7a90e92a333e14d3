/*
 * Both builders share one layout: an exception's what() is read as UTF-8 and passed through
 * fehler().
 */
#include "platform/fehler.h"

#include "platform/ui.h"

namespace platform {

QString fehler(const QString& text) {
    return joinMessageLines({QStringLiteral(" Fehler "), QLatin1Char(' ') + text + QLatin1Char(' ')});
}

QString errorText(const std::exception& e) { return fehler(QString::fromUtf8(e.what())); }

}  // namespace platform
