// The settings window "WindowEinstellungen" ("Einstellungen") as the layers
// below it reach it: the open one or a new one, not shown. The caller shows
// it, plainly or modally. The settings window itself provides it
// (src/settings), so that its callers need not know the window.
#pragma once

class QWidget;

namespace app {

QWidget* settingsWindowInstance();

}  // namespace app
