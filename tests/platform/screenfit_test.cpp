// Windows placed beside another and kept inside the screen's available area.
#include <gtest/gtest.h>

#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>

#include "platform/screenfit.h"

namespace platform {
// GoogleTest finds this through the namespace of ScreenFit, so it has to stand in platform; a
// failed comparison then shows position, size and scrolling in readable form.
void PrintTo(const ScreenFit& fit, std::ostream* os) {
    *os << '(' << fit.position.x() << ", " << fit.position.y() << ") " << fit.size.width() << " x "
        << fit.size.height() << (fit.scrolls ? " scrolls" : "");
}
}  // namespace platform

namespace {

using platform::ScreenFit;

TEST(FitOnScreen, AWindowMovesInsideTheAreaAndOnlyOneTooLargeForItShrinksAndScrolls) {
    struct Case {
        const char* what;
        QPoint wanted;
        QSize size;
        QMargins frame;
        QRect area;
        ScreenFit fit;
    };
    // The order is left, top, right, bottom, so the frame adds 2 to the width and 31 to the
    // height. A window of 1523 x 720 takes 1525 x 751, and the laptop area of 1366 x 741 leaves
    // 1364 x 710 inside the frame.
    const QMargins titleBar(1, 30, 1, 1);
    const QRect fullHd(0, 0, 1920, 1200);
    const QRect laptop(0, 27, 1366, 741);  // 1366 x 768 below a 27-pixel panel
    const QRect secondScreen(1920, 0, 1366, 768);
    const int bar = 15;
    // Positions are those of the frame's corner, sizes those without the frame. A window that is
    // too wide gets its height plus the scroll bar: 600 + 15 = 615, with the frame 646, which from
    // 70 ends at 716, above the area's end at 768, so it keeps its y. Where both directions are
    // too large, both are cut to the room inside the frame.
    const Case cases[] = {
        {"fits where wanted", {140, 120}, {1523, 720}, titleBar, fullHd, {{140, 120}, {1523, 720}, false}},
        {"past the right and bottom edges", {600, 700}, {1523, 720}, titleBar, fullHd,
         {{1920 - 1525, 1200 - 751}, {1523, 720}, false}},
        {"left of and above the area", {-50, 5}, {800, 600}, titleBar, laptop, {{0, 27}, {800, 600}, false}},
        {"exactly as large as the area", {300, 300}, {1364, 710}, titleBar, laptop, {{0, 27}, {1364, 710}, false}},
        {"too wide and, with its scroll bar, too high", {140, 120}, {1523, 720}, titleBar, laptop,
         {{0, 27}, {1364, 710}, true}},
        {"too wide, with room below for its scroll bar", {40, 70}, {1523, 600}, titleBar, laptop,
         {{0, 70}, {1364, 600 + bar}, true}},
        {"too high, with room beside for its scroll bar", {40, 0}, {1000, 900}, titleBar, laptop,
         {{40, 27}, {1000 + bar, 710}, true}},
        {"on a second screen right of the first", {2400, 100}, {1523, 600}, QMargins(), secondScreen,
         {{1920, 100}, {1366, 600 + bar}, true}},
        {"no screen known", {40, 70}, {1523, 720}, titleBar, QRect(), {{40, 70}, {1523, 720}, false}},
    };
    for (const Case& c : cases) {
        const ScreenFit fit = platform::fitOnScreen(c.wanted, c.size, c.frame, c.area, bar);
        EXPECT_EQ(fit, c.fit) << c.what;
        // An invalid area stands for no known screen and can contain nothing. In the other cases
        // this checks the result by geometry, apart from the numbers in the table.
        if (c.area.isValid()) {
            const QRect framed(fit.position, fit.size.grownBy(c.frame));
            EXPECT_TRUE(c.area.contains(framed)) << c.what;
        }
    }
}

// A window of fixed-size content with a menu bar, as the program's windows are.
struct FixedWindow {
    FixedWindow() {
        window.menuBar()->addMenu(QStringLiteral("Datei"));
        content = new QWidget;
        content->setFixedSize(1523, 697);
        corner = new QWidget(content);
        // Reaches to 1500 x 670, inside the content but right of what a screen 1366 wide can show
        // without scrolling.
        corner->setGeometry(1480, 650, 20, 20);
        window.setCentralWidget(content);
        window.layout()->setSizeConstraint(QLayout::SetFixedSize);
        window.layout()->activate();
        // The size hint covers content and menu bar only after the layout has been activated, so
        // this comes last. The window then has one size as minimum and maximum.
        window.setFixedSize(window.sizeHint());
        // With the offset (40, 70) used below, the wanted place is (140, 120).
        anchor.move(100, 50);
    }
    QMainWindow window;
    QWidget anchor;
    QWidget* content = nullptr;
    QWidget* corner = nullptr;
};

TEST(PlaceRelativeTo, OnASmallScreenTheContentScrollsAndOnALargeOneTheWindowIsWholeAgain) {
    FixedWindow f;
    const QSize whole = f.window.size();
    platform::setAvailableScreenAreaForTesting(QRect(0, 0, 1920, 1200));
    platform::placeRelativeTo(f.window, f.anchor, QPoint(40, 70));
    EXPECT_EQ(f.window.pos(), QPoint(140, 120));
    EXPECT_EQ(f.window.size(), whole);
    EXPECT_EQ(platform::screenFitScrollArea(f.window), nullptr);
    EXPECT_EQ(f.window.centralWidget(), f.content);

    const QRect small(0, 0, 1366, 768);
    platform::setAvailableScreenAreaForTesting(small);
    platform::placeRelativeTo(f.window, f.anchor, QPoint(40, 70));
    QScrollArea* scroll = platform::screenFitScrollArea(f.window);
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->widget(), f.content);
    EXPECT_EQ(f.content->size(), QSize(1523, 697));
    EXPECT_TRUE(small.contains(f.window.frameGeometry())) << f.window.frameGeometry().x();
    // The window takes the whole width of the area, since its content of 1523 is wider.
    EXPECT_EQ(f.window.width(), 1366);
    EXPECT_EQ(f.window.minimumSize(), f.window.maximumSize()) << "still of fixed size";
    // Shown first so that the scroll area has its real viewport and ranges; the scrolling and the
    // mapping after it depend on them.
    f.window.show();
    scroll->ensureWidgetVisible(f.corner, 0, 0);
    const QRect corner(f.corner->mapTo(scroll->viewport(), QPoint(0, 0)), f.corner->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(corner)) << corner.x() << "," << corner.y();

    // Placed again on the large screen: the same scroll area, the whole size.
    platform::setAvailableScreenAreaForTesting(QRect(0, 0, 1920, 1200));
    platform::placeRelativeTo(f.window, f.anchor, QPoint(40, 70));
    // The content stays in the scroll area once it has been put there; what returns is the size,
    // not the former central widget.
    EXPECT_EQ(platform::screenFitScrollArea(f.window), scroll);
    EXPECT_EQ(f.window.size(), whole);
    EXPECT_EQ(f.window.pos(), QPoint(140, 120));
    // The area was set without naming a window, so it is taken back here before other tests place
    // theirs.
    platform::setAvailableScreenAreaForTesting(QRect());
}

}  // namespace
