// The start-up settings of process and toolkit: see ToolkitSetup.h.

#include "platform/base/ToolkitSetup.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <csignal>

#include "platform/base/Services.h"

namespace ToolkitSetup {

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
