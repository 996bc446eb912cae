// What start-up gives the toolkit: a debug log that stays silent unless switched on and
// takes the toolkit's own messages too, and the toolkit's own texts in German whatever the
// system's language.

#include <unistd.h>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTest>
#include <cstdio>

#include "platform/base/Services.h"
#include "platform/base/ToolkitSetup.h"
#include "support/TestMain.h"

namespace {

struct LoggedMessage {
    QtMsgType type;
    QString category;
    QString text;
};
QList<LoggedMessage> gLogged;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    gLogged.append({type, QString::fromLatin1(context.category), text});
}

// Writes one line through the program's own debug log, with the real service in place,
// and returns what reached the terminal meanwhile; toolkit messages are collected in
// gLogged instead of being shown.
QByteArray debugLogOnTerminal(const QString& line) {
    const ScopedServices restore;
    Services().debugLog = DefaultServices().debugLog;
    QTemporaryFile terminal;
    if (!terminal.open()) {
        return "<no temporary file>";
    }
    gLogged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(terminal.handle(), STDERR_FILENO);
    System::DebugLog(line);
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    qInstallMessageHandler(previous);
    terminal.seek(0);
    return terminal.readAll();
}

}  // namespace

class ToolkitSetupTest : public QObject {
    Q_OBJECT

  private slots:
    void debugLogIsSilentUnlessSwitchedOn();
    void toolkitMessagesGoToTheDebugLog();
    void toolkitTextsAreGerman();
};

void ToolkitSetupTest::debugLogIsSilentUnlessSwitchedOn() {
    const QString notice = QStringLiteral("Warnung: keine Farbe");
    QCOMPARE(debugLogOnTerminal(notice), QByteArray());
    QCOMPARE(gLogged.size(), 0);

    QLoggingCategory::setFilterRules(QStringLiteral("vektrano.debug=true"));
    const QByteArray shown = debugLogOnTerminal(notice);
    QLoggingCategory::setFilterRules(QString());
    QCOMPARE(shown, QByteArray());
    QCOMPARE(gLogged.size(), 1);
    QCOMPARE(gLogged[0].type, QtDebugMsg);
    QCOMPARE(gLogged[0].category, QStringLiteral("vektrano"));
    QCOMPARE(gLogged[0].text, notice);
}

// The program's handler sits on top of the one in place (here one that collects): the
// toolkit's messages reach it only as lines of the debug log, while that is switched on.
void ToolkitSetupTest::toolkitMessagesGoToTheDebugLog() {
    const ScopedServices restore;
    Services().debugLog = DefaultServices().debugLog;
    const QLoggingCategory fontNotes("qt.text.font");
    const auto raiseAll = [&fontNotes] {
        qDebug("Notiz");
        qInfo("Auskunft");
        qWarning("  OpenType support missing for \"DejaVu Sans\", script 11");
        qCritical("Fehler");
        qCWarning(fontNotes) << "Schrift fehlt";
        System::DebugLog(QStringLiteral("eigene Zeile"));
    };
    gLogged.clear();
    const QtMessageHandler collecting = qInstallMessageHandler(collect);
    {
        const ToolkitSetup::ToolkitMessagesToDebugLog handler;
        raiseAll();
        QCOMPARE(gLogged.size(), 0);

        QLoggingCategory::setFilterRules(QStringLiteral("vektrano.debug=true"));
        raiseAll();
        QLoggingCategory::setFilterRules(QString());
    }
    QStringList lines;
    for (const LoggedMessage& m : gLogged) {
        QCOMPARE(m.type, QtDebugMsg);
        QCOMPARE(m.category, QStringLiteral("vektrano"));
        lines.append(m.text);
    }
    QCOMPARE(lines, (QStringList{"Notiz", "Auskunft",
                                 "  OpenType support missing for \"DejaVu Sans\", script 11",
                                 "Fehler", "qt.text.font: Schrift fehlt", "eigene Zeile"}));

    // Gone with the object: the handler before it has the messages again, as they were.
    gLogged.clear();
    qWarning("danach");
    qInstallMessageHandler(collecting);
    QCOMPARE(gLogged.size(), 1);
    QCOMPARE(gLogged[0].type, QtWarningMsg);
    QCOMPARE(gLogged[0].text, QStringLiteral("danach"));
}

// The tests run with LC_ALL=C.UTF-8, a system language other than German.
void ToolkitSetupTest::toolkitTextsAreGerman() {
    QLineEdit editor;
    QMenu* menu = editor.createStandardContextMenu();
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        texts.append(action->text().section(u'\t', 0, 0));
    }
    delete menu;
    QVERIFY2(texts.contains(QStringLiteral("&Rückgängig")), qPrintable(texts.join(u' ')));
    QVERIFY(texts.contains(QStringLiteral("Einf&ügen")));

    const QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    QCOMPARE(buttons.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Ja"));
}

VEKTRANO_TEST_MAIN(ToolkitSetupTest)
#include "test_toolkit_setup.moc"
