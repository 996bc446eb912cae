// Reading and writing text files, encodings and safe replacing: see TextStreams.h.

#include "platform/base/TextStreams.h"

#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/base/Errors.h"
#include "platform/base/FolderItem.h"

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

// How the bytes of a text stand for its characters, told by the byte-order mark at its
// start; without one the text is UTF-8.
enum class Encoding { Utf8, Utf16LE, Utf16BE };

struct Mark {
    Encoding encoding;
    qsizetype length;
};

Mark markOf(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        return {Encoding::Utf8, 3};
    }
    if (bytes.startsWith("\xFF\xFE")) {
        return {Encoding::Utf16LE, 2};
    }
    if (bytes.startsWith("\xFE\xFF")) {
        return {Encoding::Utf16BE, 2};
    }
    return {Encoding::Utf8, 0};
}

// UTF-16 text after its mark as UTF-8, so that lines are found the same way in every
// file. A surrogate without its partner and an odd last byte read as U+FFFD; a further
// mark stays a character of the text.
QByteArray utf16ToUtf8(const QByteArray& bytes, Mark mark) {
    QStringDecoder decoder(
        mark.encoding == Encoding::Utf16LE ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder(QByteArrayView(bytes).sliced(mark.length));
    QChar* data = text.data();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (data[i].isHighSurrogate() && i + 1 < size && data[i + 1].isLowSurrogate()) {
            ++i;
        } else if (data[i].isSurrogate()) {
            data[i] = QChar::ReplacementCharacter;
        }
    }
    return text.toUtf8();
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

// Whether the start of a file, as read so far, holds a line break at or after the byte
// index from, in the code units of the file's encoding.
bool holdsLineBreak(const QByteArray& bytes, qsizetype from) {
    const Mark mark = markOf(bytes);
    if (mark.encoding == Encoding::Utf8) {
        return lineBreak(bytes, from) < bytes.size();
    }
    // Code units start at even indexes, after the two bytes of the mark.
    const bool little = mark.encoding == Encoding::Utf16LE;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (qsizetype i = std::max(mark.length, from - from % 2); i + 1 < bytes.size(); i += 2) {
        const unsigned unit =
            little ? (data[i] | (data[i + 1] << 8)) : ((data[i] << 8) | data[i + 1]);
        if (unit == '\n' || unit == '\r') {
            return true;
        }
    }
    return false;
}

}  // namespace

TextInputStream::TextInputStream(QByteArray bytes) : bytes_(std::move(bytes)) {
    const Mark mark = markOf(bytes_);
    if (mark.encoding == Encoding::Utf8) {
        pos_ = mark.length;
    } else {
        bytes_ = utf16ToUtf8(bytes_, mark);
    }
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
        // A half-read byte-order mark holds no line break, so searching may resume.
        if (holdsLineBreak(bytes, searched)) {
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

TextOutputStream::~TextOutputStream() {
    putBackInPlace();
}

std::unique_ptr<TextOutputStream> TextOutputStream::Create(const FolderItem& file) {
    const QString path = file.NativePath();
    std::unique_ptr<TextOutputStream> stream(new TextOutputStream(path));
    // Unbuffered, so that every write reports what reached the file: the device's own
    // buffer drops the rest of a short write without a word.
    if (stream->file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return stream;
    }
    // A folder that takes no new file gets no temporary file either: a target that may
    // be written is then written in place.
    const QString reason = stream->file_.errorString();
    if (!stream->openInPlace(path)) {
        throw IOException(reason);
    }
    return stream;
}

// Opens an existing target for writing over it without cutting it short first, and keeps
// its content, so that a failure can put it back without needing more room on the disk.
bool TextOutputStream::openInPlace(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        return false;
    }
    inPlace_.setFileName(path);
    if (!inPlace_.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        return false;
    }
    old_ = inPlace_.readAll();
    if (inPlace_.error() != QFileDevice::NoError || old_.size() != inPlace_.size() ||
        !inPlace_.seek(0)) {
        inPlace_.close();
        return false;
    }
    writingInPlace_ = true;
    return true;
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
    if (writingInPlace_) {
        closeInPlace();
        return;
    }
    if (!file_.commit()) {
        throw IOException(file_.errorString());
    }
}

void TextOutputStream::writePending() {
    QFileDevice& out = writingInPlace_ ? static_cast<QFileDevice&>(inPlace_) : file_;
    qsizetype done = 0;
    while (done < pending_.size()) {
        // A short write is followed by another, which fails with the reason.
        const qint64 written = out.write(pending_.constData() + done, pending_.size() - done);
        if (written <= 0) {
            pending_.clear();
            const QString reason = out.errorString();
            putBackInPlace();
            throw IOException(reason);
        }
        done += static_cast<qsizetype>(written);
        written_ += written;
    }
    pending_.clear();
}

void TextOutputStream::closeInPlace() {
    // Errors that the disk reports late show at the sync; the old content is cut off last.
    const bool synced = ::fsync(inPlace_.handle()) == 0;
    const QString reason = synced ? QString() : QString::fromLocal8Bit(std::strerror(errno));
    if (!synced || !inPlace_.resize(written_)) {
        const QString message = synced ? inPlace_.errorString() : reason;
        putBackInPlace();
        throw IOException(message);
    }
    finished_ = true;
    inPlace_.close();
}

void TextOutputStream::putBackInPlace() {
    if (!writingInPlace_ || finished_) {
        return;
    }
    finished_ = true;
    // The file was never cut short, so the old content goes back over bytes it has.
    if (inPlace_.seek(0)) {
        inPlace_.write(old_);
        inPlace_.resize(old_.size());
    }
    inPlace_.close();
}
