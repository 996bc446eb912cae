// The task folder and the folder of the task file last read or saved in this run.
#include "table/TaskFolder.h"

#include <QDir>
#include <QFileInfo>

namespace TaskFolder {
namespace {

// Kept for the run only: every start begins at the task folder again.
QString& remembered() {
    static QString folder;
    return folder;
}

}  // namespace

FolderItem Folder() {
    return FolderItem::ApplicationFolder().Child(QStringLiteral("Aufgaben"));
}

QString DialogStart() {
    for (const FolderItem& folder : {FolderItem(remembered()), Folder()}) {
        if (folder.IsFolder()) {
            return QDir(folder.NativePath()).absolutePath();
        }
    }
    return QString();
}

void Remember(const FolderItem& file) {
    remembered() = QFileInfo(file.NativePath()).absolutePath();
}

void Forget() {
    remembered().clear();
}

}  // namespace TaskFolder
