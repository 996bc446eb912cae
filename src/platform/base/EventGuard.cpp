// Logging the exceptions that Guarded catches: see EventGuard.h.

#include "platform/base/EventGuard.h"

#include <QString>

#include "platform/base/Errors.h"
#include "platform/base/Services.h"

void ReportUnhandledException(const char* where, const std::exception* error) {
    QString message;
    // A RuntimeException gives its Message text and any other std::exception gives its what()
    // bytes read as UTF-8. A null pointer, which Guarded passes for exceptions not derived from
    // std::exception, gives a fixed text.
    if (const auto* runtime = dynamic_cast<const RuntimeException*>(error)) {
        message = runtime->Message();
    } else if (error != nullptr) {
        message = QString::fromUtf8(error->what());
    } else {
        message = QStringLiteral("unknown exception");
    }
    System::DebugLog(
        QStringLiteral("Unhandled exception in %1: %2").arg(QString::fromUtf8(where), message));
}
