// VEKTRANO_TEST_MAIN: the main() of test programs that run with the program's own App.
#pragma once

#include <QTest>

#include "app/Startup.h"

// main() for a QtTest class that needs the program's application object (with its
// version data and menu bar) rather than a bare QApplication.
#define VEKTRANO_TEST_MAIN(TestClass)                         \
    int main(int argc, char** argv) {                         \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) { \
            qputenv("QT_QPA_PLATFORM", "offscreen");          \
        }                                                     \
        Startup::EarlyStartup(argc, argv);                    \
        int result = 0;                                       \
        {                                                     \
            TestClass test;                                   \
            result = QTest::qExec(&test, argc, argv);         \
        }                                                     \
        Startup::Shutdown();                                  \
        return result;                                        \
    }
