// The timer control: see Timer.h.

#include "platform/controls/Timer.h"

#include <algorithm>

#include "platform/base/EventGuard.h"

// A precise timer is used, and each timeout calls Tick.
Timer::Timer(QObject* parent) : QObject(parent) {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
}

void Timer::SetPeriod(int milliseconds) {
    period_ = std::max(milliseconds, 0);
    timer_.setInterval(period_);
}

void Timer::SetRunMode(int mode) {
    // Out-of-range modes are clamped, so 5 becomes Multiple and -1 becomes Off.
    mode_ = std::clamp(mode, 0, 2);
    update();
}

void Timer::SetEnabled(bool on) {
    enabled_ = on;
    update();
}

void Timer::Tick() {
    // Single mode turns Off before Action runs, so an Action that sets Single again rearms the
    // timer.
    if (mode_ == Single) {
        mode_ = Off;
        update();
    }
    if (Action) {
        Guarded("Timer action", Action);
    }
}

void Timer::update() {
    if (enabled_ && mode_ != Off) {
        timer_.setInterval(period_);
        // The timer is started only when it is idle, so re-enabling a running timer does not
        // restart it.
        if (!timer_.isActive()) {
            timer_.start();
        }
    } else {
        timer_.stop();
    }
}
