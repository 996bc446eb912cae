// DesktopApplication, Vektrano's QApplication, and QuitApplication.

#pragma once

#include <QApplication>
#include <QString>

class DesktopMenuBar;

// The application object: version data, the application's menu bar and quitting.
// Exceptions that escape an event handler are caught here, written to the debug log,
// and the program goes on.
class DesktopApplication : public QApplication {
  public:
    DesktopApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Sets the version data in one call.
    void SetVersionData(int major, int minor, int bug, int nonRelease, int stageCode,
                        const QString& longVersion, const QString& shortVersion,
                        const QString& packageInfo);
    int MajorVersion() const { return major_; }
    int MinorVersion() const { return minor_; }
    int BugVersion() const { return bug_; }
    int NonReleaseVersion() const { return nonRelease_; }
    int StageCode() const { return stageCode_; }
    const QString& LongVersion() const { return longVersion_; }
    const QString& ShortVersion() const { return shortVersion_; }
    const QString& PackageInfo() const { return packageInfo_; }

    DesktopMenuBar* MenuBar() const { return menuBar_; }
    void SetMenuBar(DesktopMenuBar* bar) { menuBar_ = bar; }

    // The windows of the program, in the order they were made.
    int WindowCount() const;
    class DesktopWindow* WindowAt(int index) const;

  private:
    int major_ = 0;
    int minor_ = 0;
    int bug_ = 0;
    int nonRelease_ = 0;
    int stageCode_ = 0;
    QString longVersion_;
    QString shortVersion_;
    QString packageInfo_;
    DesktopMenuBar* menuBar_ = nullptr;
};

// Quits the application: every open window is closed (their closing handlers run) and
// the event loop ends with the exit code. A second call while quitting does nothing.
void QuitApplication(int code);
