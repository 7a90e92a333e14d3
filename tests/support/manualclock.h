// A clock for press-and-hold fields that moves only when a test says so:
// installed with platform::setHoldClock(), it hands out timers that run out
// when advance() passes their time.
#pragma once

#include <QObject>
#include <QString>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/pressandhold.h"

namespace testing_support {

class ManualClock : public platform::HoldClock {
public:
    ManualClock() { platform::setHoldClock(this); }
    ~ManualClock() override {
        platform::setHoldClock(nullptr);
        for (Timer* t : timers_) t->clock_ = nullptr;
    }
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    std::unique_ptr<platform::HoldTimer> createTimer(QObject*, const QString& name) override {
        auto timer = std::make_unique<Timer>(this, name);
        timers_.push_back(timer.get());
        return timer;
    }

    // Moves the clock on; every timer whose time is reached runs out, in
    // the order of their times.
    void advance(int milliseconds) {
        const long long until = now_ + milliseconds;
        for (;;) {
            Timer* next = nullptr;
            for (Timer* t : timers_) {
                if (t->active_ && t->due_ <= until && (!next || t->due_ < next->due_)) next = t;
            }
            if (!next) break;
            now_ = next->due_;
            next->active_ = false;
            if (next->onTimeout) next->onTimeout();
        }
        now_ = until;
    }

    long long now() const { return now_; }

    // The timer of that name that is running, or nullptr.
    bool isRunning(const QString& name) const {
        return std::any_of(timers_.begin(), timers_.end(),
                           [&](const Timer* t) { return t->name_ == name && t->active_; });
    }

private:
    class Timer : public platform::HoldTimer {
    public:
        Timer(ManualClock* clock, QString name) : clock_(clock), name_(std::move(name)) {}
        ~Timer() override {
            if (clock_) std::erase(clock_->timers_, this);
        }
        void start(int milliseconds) override {
            active_ = true;
            due_ = (clock_ ? clock_->now_ : 0) + milliseconds;
        }
        void stop() override { active_ = false; }
        bool isActive() const override { return active_; }

        ManualClock* clock_;
        QString name_;
        bool active_ = false;
        long long due_ = 0;
    };

    std::vector<Timer*> timers_;
    long long now_ = 0;
};

}  // namespace testing_support
