// The start-up settings of process and toolkit: see ToolkitSetup.h.

#include "platform/base/ToolkitSetup.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <csignal>
#include <cstring>

#include "platform/base/Services.h"

namespace ToolkitSetup {

namespace {

QtMessageHandler gPrevious = nullptr;

// Writes a toolkit message as a line of the debug log: a debug message of its category,
// handed on as the debug log's own lines are, and only while those are switched on. The
// line goes straight to the handler that was in place before, since the toolkit prints a
// message raised inside a handler bare. The debug log's own lines and fatal messages go
// there unchanged.
void toDebugLog(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const QLoggingCategory& log = DebugLogCategory();
    if (type == QtFatalMsg ||
        (context.category != nullptr && std::strcmp(context.category, log.categoryName()) == 0)) {
        gPrevious(type, context, text);
        return;
    }
    if (!log.isDebugEnabled()) {
        return;
    }
    const QLatin1String category(context.category);
    const QMessageLogContext line(context.file, context.line, context.function, log.categoryName());
    gPrevious(QtDebugMsg, line,
              category.isEmpty() || category == QLatin1String("default")
                  ? text
                  : category + QStringLiteral(": ") + text);
}

}  // namespace

ToolkitMessagesToDebugLog::ToolkitMessagesToDebugLog() {
    gPrevious = qInstallMessageHandler(toDebugLog);
}

ToolkitMessagesToDebugLog::~ToolkitMessagesToDebugLog() {
    qInstallMessageHandler(gPrevious);
}

void IgnoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

void LoadGermanTranslations() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                         QStringLiteral("_"), folder) &&
        QCoreApplication::installTranslator(translator)) {
        return;
    }
    System::DebugLog(QStringLiteral("Keine deutschen Texte des Toolkits in ") + folder);
    delete translator;
}

}  // namespace ToolkitSetup
