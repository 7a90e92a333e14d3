// The one place that knows every window: installs the accessors through
// which the windows reach each other (shell/windowrouting.h).
#pragma once

namespace app {

// Installs the window routes; the start-up does it before any window exists.
// Calling it again changes nothing.
void installMenuWindows();

}  // namespace app
