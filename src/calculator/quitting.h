// Ending the program ("Beenden", closing the "Ist" window).
#pragma once

#include <functional>

namespace calc {

// Leaves the event loop with the exit code; nothing is asked. Called while
// no event loop runs, it does nothing.
void quitProgram(int exitCode);

// Tests put a recorder in place of the real end (an empty function restores
// it): leaving the event loop of a test program would end every later loop.
void setQuitHandler(std::function<void(int)> handler);

}  // namespace calc
