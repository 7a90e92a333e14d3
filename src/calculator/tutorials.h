// The address of the tutorials web page that "&Tutorials" in the help menu
// opens.
//
// It is kept in "Tutorials.ini" in the settings folder, key
// "TutorialsAdresse" (an INI file of its own, so the 22-line settings file
// keeps its format). Without that file or key the built-in default of
// shell::globals().TutorialsAdresse holds. Example of the file:
//
//     [General]
//     TutorialsAdresse=https://example.org/zenrech/tutorials
#pragma once

#include <QString>
#include <QUrl>

namespace calc {

// "<settings folder>/Tutorials.ini".
QString tutorialsSettingsPath();

// Reads the address from the file into shell::globals().TutorialsAdresse; a
// missing file or an empty key leaves the address as it is.
void loadTutorialsAddress(const QString& iniPath = tutorialsSettingsPath());

// The address as a link the browser may open: only a complete "http" or
// "https" address. An invalid QUrl for anything else.
QUrl tutorialsUrl(const QString& address);

}  // namespace calc
