// Windows placed relative to another window, kept on the screen.
//
// A window that opens at an offset from another (the difference list beside
// the "Ist" window) is moved, keeping its size, so that it lies inside the
// available area of the screen it opens on. A window larger than that area
// is placed at the area's top-left corner and made as small as the area; its
// fixed-size content then sits in a scroll area, so that every control can
// still be scrolled into view.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QMainWindow;
class QScrollArea;
class QWidget;

namespace platform {

// Where and how large a window stands.
struct ScreenFit {
    QPoint position;  // of the frame's top-left corner
    QSize size;       // of the window without its frame
    bool scrolls = false;  // the window is smaller than its content
    bool operator==(const ScreenFit&) const = default;
};

// The fit of a window of `size` (without frame) whose frame is `frame`, wanted
// with its frame's top-left at `wanted`, on the available `area`. A window
// that is too wide or too high for the area becomes as wide or high as the
// area allows; the scroll bar this brings (`scrollBarExtent` thick) is added
// to the other side where there is room, so that the content there stays
// whole.
ScreenFit fitOnScreen(QPoint wanted, QSize size, QMargins frame, QRect area, int scrollBarExtent);

// The available area (without panels and docks) of the screen that holds
// `point`, or of the primary screen when no screen does.
QRect availableScreenArea(QPoint point);
// Tests: every screen's available area is `area` from now on; an empty area
// gives the screens' own back.
void setAvailableScreenAreaForTesting(const QRect& area);

// Places `window` with its frame's top-left at `anchor`'s frame position plus
// `offset`, fitted into the available area of the screen there (fitOnScreen).
// Its central widget, a fixed-size content, goes into a scroll area when the
// window must become smaller than it; once there, it stays there, and the
// window grows back to the content's size where the screen allows.
void placeRelativeTo(QMainWindow& window, const QWidget& anchor, QPoint offset);

// The scroll area that placeRelativeTo() put around the window's content, or
// nullptr when it has none.
QScrollArea* screenFitScrollArea(const QMainWindow& window);

}  // namespace platform
