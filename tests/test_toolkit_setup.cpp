// What start-up gives the toolkit: a debug log that stays silent unless switched on,
// and the toolkit's own texts in German whatever the system's language.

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
