// DesktopSeparator: the separator line control.

#pragma once

#include <QFrame>

#include "platform/controls/DesktopControl.h"

// A thin horizontal line.
class DesktopSeparator : public QFrame, public DesktopUIControl {
  public:
    explicit DesktopSeparator(QWidget* parent = nullptr) : QFrame(parent) {
        setFrameShape(QFrame::HLine);
        setFrameShadow(QFrame::Sunken);
    }
    QWidget* widget() override { return this; }
};
