// The texts of the program's error messages: " Fehler " on the first line,
// the reason padded with one blank at both ends below it.
#pragma once

#include <QString>
#include <exception>

namespace platform {

QString fehler(const QString& text);

// " Fehler " and the error's own text.
QString errorText(const std::exception& e);

}  // namespace platform
