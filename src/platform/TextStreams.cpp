#include "platform/TextStreams.h"

#include <QFile>
#include <QFileInfo>

#include "platform/Errors.h"
#include "platform/FolderItem.h"

namespace {

constexpr qint64 kChunk = 64 * 1024;
// Room is made in advance only up to this size: a file may claim any size.
constexpr qint64 kMostReserved = 64 * 1024 * 1024;

// Opens a file for reading, refusing anything that is not an ordinary file: reading a
// pipe or a device could block or never end.
void openForReading(QFile& file) {
    const QFileInfo info(file.fileName());
    if (info.exists() && !info.isFile()) {
        throw IOException(info.isDir() ? QStringLiteral("Is a directory")
                                       : QStringLiteral("Not a regular file"));
    }
    if (!file.open(QIODevice::ReadOnly)) {
        throw IOException(file.errorString());
    }
}

// Appends the next chunk of the file; false at its end.
bool readChunk(QFile& file, QByteArray& into) {
    const qsizetype old = into.size();
    into.resize(old + kChunk);
    const qint64 got = file.read(into.data() + old, kChunk);
    if (got < 0) {
        throw IOException(file.errorString());
    }
    into.resize(old + static_cast<qsizetype>(got));
    return got > 0;
}

qsizetype bomLength(const QByteArray& bytes) {
    return bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
}

// Index of the first CR or LF at or after from, or the size when there is none.
qsizetype lineBreak(const QByteArray& bytes, qsizetype from) {
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype i = from;
    while (i < size && data[i] != '\n' && data[i] != '\r') {
        ++i;
    }
    return i;
}

}  // namespace

TextInputStream::TextInputStream(QByteArray bytes) : bytes_(std::move(bytes)) {
    pos_ = bomLength(bytes_);
}

TextInputStream TextInputStream::Open(const FolderItem& file) {
    QFile f(file.NativePath());
    openForReading(f);
    QByteArray bytes;
    const qint64 size = f.size();
    if (size > 0 && size <= kMostReserved) {
        bytes.reserve(static_cast<qsizetype>(size) + kChunk);
    }
    while (readChunk(f, bytes)) {
    }
    return TextInputStream(std::move(bytes));
}

QString TextInputStream::ReadFirstLine(const FolderItem& file) {
    QFile f(file.NativePath());
    openForReading(f);
    QByteArray bytes;
    qsizetype searched = 0;
    while (readChunk(f, bytes)) {
        // A half-read byte-order mark is not a line break, so searching may resume.
        if (lineBreak(bytes, searched) < bytes.size()) {
            break;
        }
        searched = bytes.size();
    }
    TextInputStream in(std::move(bytes));
    return in.ReadLine();
}

QString TextInputStream::ReadLine() {
    if (EndOfFile()) {
        return QString();
    }
    const qsizetype end = lineBreak(bytes_, pos_);
    const QString line = QString::fromUtf8(bytes_.constData() + pos_, end - pos_);
    pos_ = end;
    if (pos_ < bytes_.size()) {
        const bool cr = bytes_.at(pos_) == '\r';
        ++pos_;
        if (cr && pos_ < bytes_.size() && bytes_.at(pos_) == '\n') {
            ++pos_;
        }
    }
    return line;
}

void TextInputStream::Close() {
    bytes_.clear();
    pos_ = 0;
}

TextOutputStream::TextOutputStream(const QString& path) : file_(path) {}

std::unique_ptr<TextOutputStream> TextOutputStream::Create(const FolderItem& file) {
    std::unique_ptr<TextOutputStream> stream(new TextOutputStream(file.NativePath()));
    // Unbuffered, so that every write reports what reached the file: the device's own
    // buffer drops the rest of a short write without a word.
    if (!stream->file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        throw IOException(stream->file_.errorString());
    }
    return stream;
}

void TextOutputStream::WriteLine(const QString& line) {
    pending_.append(line.toUtf8());
    pending_.append('\n');
    if (pending_.size() >= kChunk) {
        writePending();
    }
}

void TextOutputStream::Close() {
    writePending();
    if (!file_.commit()) {
        throw IOException(file_.errorString());
    }
}

void TextOutputStream::writePending() {
    qsizetype done = 0;
    while (done < pending_.size()) {
        // A short write is followed by another, which fails with the reason.
        const qint64 written = file_.write(pending_.constData() + done, pending_.size() - done);
        if (written <= 0) {
            pending_.clear();
            throw IOException(file_.errorString());
        }
        done += static_cast<qsizetype>(written);
    }
    pending_.clear();
}
