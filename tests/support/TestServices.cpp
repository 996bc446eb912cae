// The tests' stand-in services: see TestServices.h.
#include "support/TestServices.h"

namespace {

// Pops the front answer of a dialog's queue. An empty queue or an empty string both mean the
// dialog was cancelled. Each dialog call uses up one entry, even one that cancels.
std::optional<QString> takeAnswer(QStringList& answers) {
    if (answers.isEmpty()) {
        return std::nullopt;
    }
    const QString answer = answers.takeFirst();
    if (answer.isEmpty()) {
        return std::nullopt;
    }
    return answer;
}

}  // namespace

// Each lambda captures this and reads the public fields only when it is called, so a test may fill
// queues or change controlKey, mouse and applicationFolder after construction.
TestServices::TestServices() {
    PlatformServices& s = Services();
    s.showMessage = [this](const QString& text) { messages.append(text); };
    s.debugLog = [this](const QString& text) { debugLog.append(text); };
    s.openFileDialog = [this](const QString& filter,
                              const QString& folder) -> std::optional<QString> {
        dialogFilters.append(filter);
        dialogFolders.append(folder);
        return takeAnswer(openAnswers);
    };
    s.saveFileDialog = [this](const QString& filter, const QString& defaultName,
                              const QString& folder) -> std::optional<QString> {
        dialogFilters.append(filter);
        saveDefaultNames.append(defaultName);
        dialogFolders.append(folder);
        return takeAnswer(saveAnswers);
    };
    s.quit = [this](int code) { quitCode = code; };
    s.controlKeyDown = [this] { return controlKey; };
    s.mousePosition = [this] { return mouse; };
    s.applicationFolder = [this] { return applicationFolder; };
    // Points at a folder that does not exist, so a new window finds no task file unless the test
    // sets a real folder first.
    applicationFolder = QStringLiteral("/nonexistent/vektrano-test-folder");
    // A fixed seed makes the random numbers repeat from run to run.
    SeedRandom(20261212);
}
