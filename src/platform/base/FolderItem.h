// FolderItem: a path on the disk and the toolkit's questions about files and folders.

#pragma once

#include <QString>
#include <vector>

// A file or folder named by its path, in the toolkit's terms. Holding one does not
// touch the disk; each question asks the file system anew.
class FolderItem {
  public:
    explicit FolderItem(QString path);

    // The folder that an empty relative path names: the one the program lives in.
    static FolderItem ApplicationFolder();

    // The full path as given.
    const QString& NativePath() const { return path_; }
    // The name as the user sees it: the last part of the path.
    QString DisplayName() const;
    // Whether something exists at the path; links are followed.
    bool Exists() const;
    // Whether the path names a folder; links are followed.
    bool IsFolder() const;
    // Whether the path names an ordinary file (not a folder, device or pipe); links are
    // followed.
    bool IsRegularFile() const;

    // The item of that name inside this folder; it need not exist.
    FolderItem Child(const QString& name) const;
    // The entries of this folder, sorted by name, links left unresolved. Throws
    // IOException when the folder cannot be listed.
    std::vector<FolderItem> Children() const;

  private:
    QString path_;
};
