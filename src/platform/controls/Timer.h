// Timer: the timer control that raises Action once or repeatedly.

#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

#include "platform/controls/DesktopControl.h"

// A timer control. RunMode (also reachable as Mode) is 0 off, 1 once, 2 repeating; the
// Action event arrives on the user-interface thread every Period milliseconds while it
// runs. Changing the mode inside Action takes effect at once.
class Timer : public QObject, public DesktopControl {
  public:
    enum RunModes { Off = 0, Single = 1, Multiple = 2 };

    explicit Timer(QObject* parent = nullptr);

    int Period() const { return period_; }
    void SetPeriod(int milliseconds);
    int RunMode() const { return mode_; }
    void SetRunMode(int mode);
    int Mode() const { return RunMode(); }
    void SetMode(int mode) { SetRunMode(mode); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);

    std::function<void()> Action;

    QObject* qobject() override { return this; }

    // Raises Action as a tick would; used by the timer itself and by tests.
    void Tick();

  private:
    void update();

    QTimer timer_;
    int period_ = 1000;
    int mode_ = Off;
    bool enabled_ = true;
};
