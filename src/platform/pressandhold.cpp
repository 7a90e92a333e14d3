/*
 * Runs an action when the left button stays down in a field for the hold time. An event filter on
 * the field starts and stops a one-shot timer and tracks the button; the timeout checks both
 * button and field before it runs the action. The timer comes from the clock installed when the
 * object is built, so a later change of clock affects only new fields.
 */
#include "platform/pressandhold.h"

#include <QEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

namespace platform {

namespace {

// Qt's one-shot timer, to the millisecond.
class QtHoldTimer final : public HoldTimer {
public:
    QtHoldTimer(QObject* owner, const QString& name) : timer_(new QTimer(owner)) {
        timer_->setObjectName(name);
        timer_->setSingleShot(true);
        timer_->setTimerType(Qt::PreciseTimer);
        // onTimeout is looked up at each timeout, so it may be set after construction. The
        // captured pointer stays valid because the destructor deletes the timer.
        QObject::connect(timer_, &QTimer::timeout, [this] {
            if (onTimeout) onTimeout();
        });
    }
    ~QtHoldTimer() override { delete timer_.data(); }

    void start(int milliseconds) override {
        if (timer_) timer_->start(milliseconds);
    }
    void stop() override {
        if (timer_) timer_->stop();
    }
    bool isActive() const override { return timer_ && timer_->isActive(); }

private:
    // Becomes null if the owner deletes its child timer first; deleting it again then does
    // nothing.
    QPointer<QTimer> timer_;
};

class QtHoldClock final : public HoldClock {
public:
    std::unique_ptr<HoldTimer> createTimer(QObject* owner, const QString& name) override {
        return std::make_unique<QtHoldTimer>(owner, name);
    }
};

QtHoldClock& qtClock() {
    static QtHoldClock clock;
    return clock;
}

HoldClock*& installedClock() {
    static HoldClock* clock = nullptr;
    return clock;
}

}  // namespace

HoldClock& holdClock() {
    HoldClock* clock = installedClock();
    return clock ? *clock : qtClock();
}

void setHoldClock(HoldClock* replacement) { installedClock() = replacement; }

// The field must not be null, and its window at this moment becomes the parent.
PressAndHold::PressAndHold(QWidget* field, const QString& timerName, std::function<void()> action)
    : QObject(field->window()), field_(field), action_(std::move(action)) {
    setObjectName(timerName);
    timer_ = holdClock().createTimer(this, timerName);
    timer_->onTimeout = [this] { timeUp(); };
    field->installEventFilter(this);
}

PressAndHold::~PressAndHold() {
    if (timer_) timer_->onTimeout = nullptr;
}

bool PressAndHold::isArmed() const { return timer_->isActive(); }

bool PressAndHold::eventFilter(QObject* watched, QEvent* event) {
    if (watched != field_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends a double click's second press as this event instead of a press.
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            held_ = true;
            timer_->start(kHoldMilliseconds);
        }
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            held_ = false;
            timer_->stop();
        }
        break;
    case QEvent::Hide:
        held_ = false;
        timer_->stop();
        break;
    default: break;
    }
    return false;
}

void PressAndHold::timeUp() {
    // Stopped first, so isArmed() is already false while the action runs, whichever clock made the
    // timer.
    timer_->stop();
    if (!held_ || !field_) return;
    if (action_) action_();
}

}  // namespace platform
