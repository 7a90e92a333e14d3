#include "platform/screenfit.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>

namespace platform {

namespace {

QRect& areaOverride() {
    static QRect area;
    return area;
}

// The scroll area around a window's content; it keeps the size the window
// had with its content whole.
class ContentScrollArea final : public QScrollArea {
public:
    explicit ContentScrollArea(QSize wholeWindow) : wholeWindow_(wholeWindow) {}
    QSize wholeWindow() const { return wholeWindow_; }

private:
    QSize wholeWindow_;
};

// The frame's top-left coordinate on one axis: as wanted where the frame
// fits between `low` and `high`, else against the nearer edge, and against
// `low` when it is longer than the room.
int clampedStart(int wanted, int length, int low, int high) {
    return std::max(low, std::min(wanted, high - length));
}

QMargins frameMarginsOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

ContentScrollArea* wrapContent(QMainWindow& window, QSize wholeWindow) {
    auto* scroll = new ContentScrollArea(wholeWindow);
    scroll->setObjectName(QStringLiteral("Rollbereich"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(false);
    scroll->setWidget(window.takeCentralWidget());
    window.setCentralWidget(scroll);
    // The window's size is set from now on, not taken from its content.
    if (QLayout* layout = window.layout()) layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    return scroll;
}

}  // namespace

ScreenFit fitOnScreen(QPoint wanted, QSize size, QMargins frame, QRect area, int scrollBarExtent) {
    if (!area.isValid()) return {wanted, size, false};
    const QSize room = area.size().shrunkBy(frame);
    bool narrower = size.width() > room.width();
    bool lower = size.height() > room.height();
    // A scroll bar on one side takes room from the other.
    if (narrower && !lower) lower = size.height() + scrollBarExtent > room.height();
    if (lower && !narrower) narrower = size.width() + scrollBarExtent > room.width();
    const QSize fitted(narrower ? room.width() : size.width() + (lower ? scrollBarExtent : 0),
                       lower ? room.height() : size.height() + (narrower ? scrollBarExtent : 0));
    const QSize framed = fitted.grownBy(frame);
    const QPoint position(clampedStart(wanted.x(), framed.width(), area.left(), area.left() + area.width()),
                          clampedStart(wanted.y(), framed.height(), area.top(), area.top() + area.height()));
    return {position, fitted, narrower || lower};
}

QRect availableScreenArea(QPoint point) {
    if (areaOverride().isValid()) return areaOverride();
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void setAvailableScreenAreaForTesting(const QRect& area) { areaOverride() = area; }

QScrollArea* screenFitScrollArea(const QMainWindow& window) {
    return dynamic_cast<ContentScrollArea*>(window.centralWidget());
}

void placeRelativeTo(QMainWindow& window, const QWidget& anchor, QPoint offset) {
    // A top-level window's pos() is its frame's top-left corner.
    const QPoint wanted = anchor.pos() + offset;
    // Before it is shown a window has no frame yet: the anchor's tells how
    // large it will be.
    QMargins frame = frameMarginsOf(window);
    if (frame.isNull()) frame = frameMarginsOf(anchor);
    auto* scroll = dynamic_cast<ContentScrollArea*>(window.centralWidget());
    const QSize whole = scroll ? scroll->wholeWindow() : window.size();
    const int scrollBar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window);
    const ScreenFit fit = fitOnScreen(wanted, whole, frame, availableScreenArea(wanted), scrollBar);
    if (fit.scrolls && !scroll) scroll = wrapContent(window, whole);
    if (scroll) window.setFixedSize(fit.size);
    window.move(fit.position);
}

}  // namespace platform
