// A plain stand-in for a window that a later version brings: one instance per
// object name, with its title and a short note, so that menu entries already
// lead somewhere.
#pragma once

#include <QString>

class QWidget;

namespace app {

// The open window of that object name, or a new one (not shown).
QWidget* placeholderWindow(const QString& objectName, const QString& title);
// The same window, shown and brought to the front.
QWidget* showPlaceholderWindow(const QString& objectName, const QString& title);

// The settings window "WindowEinstellungen" ("Einstellungen"): the open one
// or a new one, not shown. The caller shows it, plainly or modally. The
// settings window itself provides it (src/settings), so that the callers
// below it need not know the window.
QWidget* settingsWindowInstance();

}  // namespace app
