// TestServices: stand-ins for dialogs, message boxes, randomness and the other seams of
// Services.h, in place while a test runs.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/base/Services.h"

// Replaces every outside-world service for the life of the object: message boxes and
// debug log lines are collected, dialogs note their filters, default names and start
// folders and answer from queues (an empty answer or an empty queue cancels), quitting
// is recorded, the Control key and the mouse are what the test says, the application
// folder is the given one, and random numbers come from a seeded generator.
class TestServices {
  public:
    TestServices();

    QStringList messages;
    QStringList debugLog;
    QStringList openAnswers;
    QStringList saveAnswers;
    QStringList dialogFilters;
    QStringList saveDefaultNames;
    QStringList dialogFolders;
    std::optional<int> quitCode;
    bool controlKey = false;
    QPoint mouse;
    QString applicationFolder;

  private:
    ScopedServices restore_;
};
