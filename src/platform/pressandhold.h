// A press-and-hold field: a text field that runs an action when the mouse
// button pressed in it is still down one second later (the edit dialogs'
// invoice, receipt and furniture numbers).
//
//   - the left button going down in the field (a double click's second press
//     too) starts the second, a new press starts it again;
//   - the field's own release of that button, wherever the pointer is by
//     then, cancels; so does the field being hidden;
//   - when the second has run out with the button still down, the action
//     runs once; the next run needs a new press;
//   - the field handles every press and release as usual (focus, caret,
//     selection): nothing is taken from it.
//
// The second is counted by a one-shot timer that comes from holdClock():
// Qt's timer (a QTimer named after the window's timer, a child of the
// PressAndHold object, so that it ends with the window), or a test's clock
// that moves only when told.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace platform {

inline constexpr int kHoldMilliseconds = 1000;

// A one-shot timer: start() (again) from now, stop(), and onTimeout once the
// time has run out.
class HoldTimer {
public:
    virtual ~HoldTimer() = default;
    virtual void start(int milliseconds) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

    std::function<void()> onTimeout;
};

// Where press-and-hold fields get their timers.
class HoldClock {
public:
    virtual ~HoldClock() = default;
    // A stopped timer named `name`, ending with `owner`.
    virtual std::unique_ptr<HoldTimer> createTimer(QObject* owner, const QString& name) = 0;
};

HoldClock& holdClock();
// Installs another clock (tests); nullptr restores Qt's. The caller keeps
// ownership and keeps it alive while fields made with it exist.
void setHoldClock(HoldClock* replacement);

class PressAndHold : public QObject {
    Q_OBJECT

public:
    // Watches `field`; `timerName` names the timer (and this object, a child
    // of the field's window). The action runs inside the event loop's timer
    // event: it catches what it must.
    PressAndHold(QWidget* field, const QString& timerName, std::function<void()> action);
    ~PressAndHold() override;

    QWidget* field() const { return field_; }
    // The second is running.
    bool isArmed() const;
    // The button pressed in the field has not been released yet.
    bool isHeld() const { return held_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void timeUp();

    QPointer<QWidget> field_;
    std::function<void()> action_;
    std::unique_ptr<HoldTimer> timer_;
    bool held_ = false;
};

}  // namespace platform
