// Press-and-hold fields: the action runs once when the button pressed in
// the field is still down a second later; the field handles its clicks as
// usual. Driven by a clock that moves only when told.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "platform/pressandhold.h"
#include "support/manualclock.h"

namespace {

// Sends the event straight to the field and returns once it has been handled, so no event loop has
// to run in between. The position is not hit-tested, so a point outside the field still reaches
// it, as it does in a real drag while a button is down. A release reports no button as down; the
// other events report the button they are about.
void mouse(QWidget* field, QEvent::Type type, Qt::MouseButton button, QPoint at = QPoint(5, 5)) {
    const Qt::MouseButtons down = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, field->mapToGlobal(at), button, down, Qt::NoModifier);
    QApplication::sendEvent(field, &event);
}

struct Field {
    Field() {
        window.resize(200, 60);
        field = new QLineEdit(QStringLiteral("20001"), &window);
        field->setGeometry(10, 10, 120, 22);
        window.show();
        // The action counts into this Field through the captured this. The QWidget member makes a
        // Field impossible to copy, so the pointer stays good as long as the Field lives.
        hold = new platform::PressAndHold(field, QStringLiteral("TimerEMail"), [this] { ++runs; });
    }
    QWidget window;
    QLineEdit* field = nullptr;
    platform::PressAndHold* hold = nullptr;
    int runs = 0;
};

// One step of a script: a mouse event in the field, or the clock moving on.
struct Step {
    enum Kind { Press, Release, ReleaseOutside, RightPress, DoubleClick, Hide, Wait } kind;
    int milliseconds = 0;
};

TEST(PressAndHold, RunsOnceWhenTheButtonIsStillDownASecondLater) {
    using S = Step;
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int runs;
    };
    // Times run from the press that counts. In "a new press starts the second again" the second
    // press comes at 600 ms and the case ends at 1500 ms, 900 ms after it, so nothing runs; 100 ms
    // more and the action runs once. Two presses 600 ms apart without a release end at 1200 ms,
    // past a second from the first press but not from the second.
    const Case cases[] = {
        {"held one second", {{S::Press}, {S::Wait, 1000}}, 1},
        {"held just under one second", {{S::Press}, {S::Wait, 999}}, 0},
        {"held three seconds runs once", {{S::Press}, {S::Wait, 3000}}, 1},
        {"released after half a second", {{S::Press}, {S::Wait, 500}, {S::Release}, {S::Wait, 2000}}, 0},
        {"released with the pointer elsewhere", {{S::Press}, {S::Wait, 500}, {S::ReleaseOutside}, {S::Wait, 2000}}, 0},
        {"released after the action", {{S::Press}, {S::Wait, 1200}, {S::Release}, {S::Wait, 2000}}, 1},
        {"a new press starts the second again",
         {{S::Press}, {S::Wait, 400}, {S::Release}, {S::Wait, 200}, {S::Press}, {S::Wait, 900}},
         0},
        {"a new press, then held its second",
         {{S::Press}, {S::Wait, 400}, {S::Release}, {S::Wait, 200}, {S::Press}, {S::Wait, 1000}},
         1},
        {"pressed twice, held twice", {{S::Press}, {S::Wait, 1000}, {S::Release}, {S::Press}, {S::Wait, 1000}}, 2},
        {"a press while held restarts the second", {{S::Press}, {S::Wait, 600}, {S::Press}, {S::Wait, 600}}, 0},
        {"the right button", {{S::RightPress}, {S::Wait, 2000}}, 0},
        {"a double click's second press held", {{S::Press}, {S::Release}, {S::DoubleClick}, {S::Wait, 1000}}, 1},
        {"the field hidden while held", {{S::Press}, {S::Wait, 500}, {S::Hide}, {S::Wait, 1000}}, 0},
    };
    for (const Case& c : cases) {
        // Both are new for each case, so no armed hold or count carries over. The clock is made
        // first and so destroyed last, after the field whose hold is driven by it.
        testing_support::ManualClock clock;
        Field f;
        for (const Step& s : c.steps) {
            switch (s.kind) {
            case S::Press: mouse(f.field, QEvent::MouseButtonPress, Qt::LeftButton); break;
            case S::Release: mouse(f.field, QEvent::MouseButtonRelease, Qt::LeftButton); break;
            // The field is 120 x 22, so this point lies right of it and above it. The hold must
            // end all the same.
            case S::ReleaseOutside: mouse(f.field, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(400, -50)); break;
            case S::RightPress: mouse(f.field, QEvent::MouseButtonPress, Qt::RightButton); break;
            case S::DoubleClick: mouse(f.field, QEvent::MouseButtonDblClick, Qt::LeftButton); break;
            case S::Hide: f.field->hide(); break;
            case S::Wait: clock.advance(s.milliseconds); break;
            }
        }
        EXPECT_EQ(f.runs, c.runs) << c.what;
        // once the button is up, no more time runs anything
        mouse(f.field, QEvent::MouseButtonRelease, Qt::LeftButton);
        // Several cases end with the button still down, so the release before this line is what
        // disarms them. In "held just under one second" one millisecond was left; the 5000 that
        // follow would run the action if the release had not stopped it.
        EXPECT_FALSE(f.hold->isArmed()) << c.what;
        clock.advance(5000);
        EXPECT_EQ(f.runs, c.runs) << c.what;
    }
}

TEST(PressAndHold, TheFieldHandlesThePressAsUsual) {
    testing_support::ManualClock clock;
    Field f;
    // The caret starts at 0 so that its move to 5, the end of "20001", shows that the field itself
    // handled the press and the hold did not swallow it.
    f.field->setCursorPosition(0);
    // a press far right in the field puts the caret at the end and gives the field the focus
    mouse(f.field, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(115, 10));
    EXPECT_TRUE(f.hold->isArmed());
    EXPECT_TRUE(f.hold->isHeld());
    EXPECT_EQ(f.field->cursorPosition(), 5);
    mouse(f.field, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(115, 10));
    EXPECT_FALSE(f.hold->isHeld());
    EXPECT_EQ(f.field->cursorPosition(), 5);
}

// No ManualClock is made here, so the test can look at a real QTimer, found by its object name
// below the window.
TEST(PressAndHold, QtTimerIsNamedOneShotAndEndsWithTheWindow) {
    auto window = std::make_unique<QWidget>();
    auto* field = new QLineEdit(window.get());
    int runs = 0;
    auto* hold = new platform::PressAndHold(field, QStringLiteral("TimerEMail2"), [&runs] { ++runs; });
    EXPECT_EQ(hold->parent(), window.get());
    QTimer* timer = window->findChild<QTimer*>(QStringLiteral("TimerEMail2"));
    // An assertion that ends the test, since the lines after it use the pointer.
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());
    // The event loop does not run between this press and the release, so the timer has no chance
    // to time out and runs stays 0.
    mouse(field, QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), platform::kHoldMilliseconds);
    mouse(field, QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_FALSE(timer->isActive());
    // A QPointer turns null when its object is destroyed, so it has to be made while the timer
    // still exists; the raw pointer would tell nothing after the reset.
    const QPointer<QTimer> gone(timer);
    window.reset();
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(runs, 0);
}

}  // namespace
