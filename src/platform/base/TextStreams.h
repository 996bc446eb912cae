// TextInputStream and TextOutputStream: reading and writing text files line by line.

#pragma once

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <memory>

class FolderItem;

// Reads text line by line. The whole file is read when the stream opens, so a failing
// disk shows at once and never halfway through the lines. The byte-order mark at the
// start tells the encoding and is skipped: UTF-8, UTF-16 little or big endian; text
// without one is UTF-8. Lines end at CR, LF or CR LF, and the break itself is not part
// of the line. What is no valid text in its encoding reads as U+FFFD.
class TextInputStream {
  public:
    // A stream over text already in memory.
    explicit TextInputStream(QByteArray bytes);

    // Reads the whole file. Throws IOException with the system's message when the file
    // cannot be opened or read, or is a folder, pipe or device.
    static TextInputStream Open(const FolderItem& file);
    // Reads just the file's first line, with the same rules and errors as Open.
    static QString ReadFirstLine(const FolderItem& file);

    // The next line without its line break; empty at the end of the text.
    QString ReadLine();
    // True once every line has been read.
    bool EndOfFile() const { return pos_ >= bytes_.size(); }
    // Lets go of the text.
    void Close();

  private:
    QByteArray bytes_;
    qsizetype pos_ = 0;
};

// Writes text line by line into a new file that replaces the target only when Close
// has written and flushed everything; before that, and after any failure, an existing
// target stays as it was. Where the folder takes no new file, an existing target that
// may be read and written is written in place instead; a failure there puts its old
// content back. Text is UTF-8 with LF line ends.
class TextOutputStream {
  public:
    // Starts a new file at the target's path. Throws IOException with the system's
    // message when it cannot be made (no such folder, a folder in the way, no right).
    static std::unique_ptr<TextOutputStream> Create(const FolderItem& file);
    // Without a successful Close, a target written in place gets its old content back.
    ~TextOutputStream();
    TextOutputStream(const TextOutputStream&) = delete;
    TextOutputStream& operator=(const TextOutputStream&) = delete;

    // Adds one line and its line end. Throws IOException on a write failure.
    void WriteLine(const QString& line);
    // Writes out everything and replaces the target. Throws IOException on failure; the
    // target then keeps its old content.
    void Close();

  private:
    explicit TextOutputStream(const QString& path);
    bool openInPlace(const QString& path);
    void writePending();
    void closeInPlace();
    void putBackInPlace();

    QSaveFile file_;
    QFile inPlace_;  // the target itself, when the folder takes no new file
    bool writingInPlace_ = false;
    bool finished_ = false;  // Close went through, or the old content is back
    QByteArray old_;         // the target's content before, to put back on failure
    qint64 written_ = 0;
    QByteArray pending_;
};
