// Files and folders by path: see FolderItem.h.

#include "platform/base/FolderItem.h"

#include <QDir>
#include <QFileInfo>

#include "platform/base/Errors.h"
#include "platform/base/Services.h"

FolderItem::FolderItem(QString path) : path_(std::move(path)) {}

FolderItem FolderItem::ApplicationFolder() {
    return FolderItem(Services().applicationFolder());
}

QString FolderItem::DisplayName() const {
    return QFileInfo(path_).fileName();
}

bool FolderItem::Exists() const {
    // An empty path is answered false without asking the file system; the other questions below do
    // the same.
    return !path_.isEmpty() && QFileInfo::exists(path_);
}

bool FolderItem::IsFolder() const {
    return !path_.isEmpty() && QFileInfo(path_).isDir();
}

bool FolderItem::IsRegularFile() const {
    return !path_.isEmpty() && QFileInfo(path_).isFile();
}

// QDir::filePath joins the name to this path without touching the disk; an absolute name comes
// back unchanged.
FolderItem FolderItem::Child(const QString& name) const {
    return FolderItem(QDir(path_).filePath(name));
}

std::vector<FolderItem> FolderItem::Children() const {
    const QFileInfo info(path_);
    // The checks run in this order so that the message names the first problem: missing, then not
    // a folder, then not readable.
    if (path_.isEmpty() || !info.exists()) {
        throw IOException(QStringLiteral("No such file or directory"));
    }
    if (!info.isDir()) {
        throw IOException(QStringLiteral("Not a directory"));
    }
    if (!info.isReadable()) {
        throw IOException(QStringLiteral("Permission denied"));
    }
    const QDir dir(path_);
    // Hidden and system entries are listed too, "." and ".." are left out, and the names sort by
    // QDir::Name.
    const QStringList names = dir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    std::vector<FolderItem> children;
    // QStringList sizes are qsizetype and never negative, so the cast for reserve is exact.
    children.reserve(static_cast<std::size_t>(names.size()));
    for (const QString& name : names) {
        children.emplace_back(dir.filePath(name));
    }
    return children;
}
