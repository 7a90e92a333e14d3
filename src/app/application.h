// Start-up of the program.
#pragma once

namespace app {

// Sets up the toolkit, the module-wide settings and the application object,
// and runs the event loop until the program quits. Returns the exit code.
int runApplication(int argc, char** argv);

}  // namespace app
