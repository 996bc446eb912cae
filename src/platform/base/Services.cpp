// The real services and the toolkit-named calls: see Services.h.

#include "platform/base/Services.h"

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QRegularExpression>
#include <QWidget>

namespace {

// The debug log: silent unless its debug messages are switched on, for example with
// QT_LOGGING_RULES="vektrano.debug=true".
Q_LOGGING_CATEGORY(debugLogCategory, "vektrano", QtInfoMsg)

std::mt19937_64& engine() {
    // One generator for the whole program, seeded from random_device on first use. SeedRandom
    // reseeds this same object, so both default random services repeat their sequence after it.
    static std::mt19937_64 e{std::random_device{}()};
    return e;
}

QWidget* dialogParent() {
    // The window that has focus, or null when none does; the dialogs then open without a parent.
    return QApplication::activeWindow();
}

// The folder a file dialog opens in; empty leaves the choice to the dialog.
QString startFolder(const QString& folder) {
    // An empty folder or one that is not a directory gives an empty string, which leaves the start
    // folder to QFileDialog.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

// The extension of the first pattern "*.ext" in a filter text; empty when there is none.
QString firstExtension(const QString& filter) {
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    // Only the first match counts: "*.csv *.txt" gives "csv". A filter without any "*.ext" gives
    // an empty capture.
    return pattern.match(filter).captured(1);
}

// Shows the dialog modally and returns the file the user chose.
std::optional<QString> chosenFile(QFileDialog& dialog) {
    // A cancelled dialog, or an accepted one with no selection or an empty first selection, gives
    // nothing.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.first().isEmpty()) {
        return std::nullopt;
    }
    return files.first();
}

}  // namespace

PlatformServices DefaultServices() {
    PlatformServices s;
    s.showMessage = [](const QString& text) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Vektrano"), text, QMessageBox::Ok,
                        dialogParent());
        // Plain text, so any markup in the message is shown as written and not rendered.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    };
    s.debugLog = [](const QString& text) { qCDebug(debugLogCategory).noquote() << text; };
    s.openFileDialog = [](const QString& filter, const QString& folder) -> std::optional<QString> {
        QFileDialog dialog(dialogParent(), QString(), startFolder(folder), filter);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        return chosenFile(dialog);
    };
    s.saveFileDialog = [](const QString& filter, const QString& defaultName,
                          const QString& folder) -> std::optional<QString> {
        QFileDialog dialog(dialogParent(), QString(), startFolder(folder), filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // With no "*.ext" in the filter the suffix is empty and a typed name is kept as it is.
        dialog.setDefaultSuffix(firstExtension(filter));
        dialog.selectFile(defaultName);
        return chosenFile(dialog);
    };
    s.controlKeyDown = [] {
        return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
    };
    s.mousePosition = [] { return QCursor::pos(); };
    s.applicationFolder = [] { return QCoreApplication::applicationDirPath(); };
    s.randomInRange = [](std::int64_t low, std::int64_t high) {
        // Reversed bounds are swapped, so (10, 1) draws from 1 to 10; uniform_int_distribution
        // needs low not above high.
        if (high < low) {
            std::swap(low, high);
        }
        return std::uniform_int_distribution<std::int64_t>(low, high)(engine());
    };
    // uniform_real_distribution(0, 1) never returns 1, which keeps the result in [0, 1).
    s.randomUnit = [] { return std::uniform_real_distribution<double>(0.0, 1.0)(engine()); };
    // QCoreApplication::exit only asks the event loop to stop and returns at once, so the caller's
    // remaining code still runs.
    s.quit = [](int code) { QCoreApplication::exit(code); };
    return s;
}

const QLoggingCategory& DebugLogCategory() {
    return debugLogCategory();
}

PlatformServices& Services() {
    // Built from DefaultServices on the first call. Tests assign into this object, and
    // ScopedServices copies it and puts it back.
    static PlatformServices services = DefaultServices();
    return services;
}

void SeedRandom(std::uint64_t seed) {
    engine().seed(seed);
}

// Each toolkit-named call below looks up Services() anew, so a replaced function takes effect at
// once.
void MessageBox(const QString& text) {
    Services().showMessage(text);
}

void System::DebugLog(const QString& text) {
    Services().debugLog(text);
}

int System::MouseX() {
    return Services().mousePosition().x();
}

int System::MouseY() {
    return Services().mousePosition().y();
}

bool Keyboard::AsyncControlKey() {
    return Services().controlKeyDown();
}

// Both Random members draw from the shared service and keep no state of their own, so every Random
// object yields one common sequence.
std::int64_t Random::InRange(std::int64_t low, std::int64_t high) const {
    return Services().randomInRange(low, high);
}

double Random::Number() const {
    return Services().randomUnit();
}

double Rnd() {
    return Services().randomUnit();
}
