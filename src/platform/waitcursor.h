// The application's wait cursor.
#pragma once

namespace platform {

// Sets the application's mouse cursor to the wait cursor / back to the
// standard pointer. They keep no count: one call of showNormalCursor ends any
// number of showWaitCursor calls.
void showWaitCursor();
void showNormalCursor();

// Shows the wait cursor for the life of the object.
class WaitCursor {
public:
    WaitCursor() { showWaitCursor(); }
    ~WaitCursor() { showNormalCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace platform
