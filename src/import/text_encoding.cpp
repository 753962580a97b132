#include "import/text_encoding.h"
#include "import/source_file.h"
#include <QStringDecoder>

namespace TextEncoding {
namespace {
const QByteArray kBom("\xEF\xBB\xBF");

// The line of a place in the text, lines ended by CR, LF or CRLF alike.
template <typename Text>
int lineAt(const Text& text, qsizetype offset)
{
    int line = 1;
    for (qsizetype i = 0; i < offset && i < text.size(); ++i)
        if (text.at(i) == '\n' || (text.at(i) == '\r' && (i + 1 >= text.size() || text.at(i + 1) != '\n')))
            ++line;
    return line;
}

// Every line end as LF.
QString oneLineEnd(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

// Where the text holds a character no text file has: a replacement for bytes that were
// not valid, or a control character other than line breaks and tabs; -1 when none.
qsizetype firstBadChar(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QChar::ReplacementCharacter || (c.unicode() < 0x20 && c != u'\n' && c != u'\r' && c != u'\t'))
            return i;
    }
    return -1;
}

// GB18030 decoded line by line: no multi-byte character holds a CR or LF byte, so the
// first line that does not decode is the one named.
QString fromGb18030(const QByteArray& bytes, const QString& fileName)
{
    QString text;
    qsizetype start = 0;
    int line = 1;
    while (start <= bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes.at(end) != '\n' && bytes.at(end) != '\r')
            ++end;
        QStringDecoder gb18030("GB18030");
        const QString part = gb18030(bytes.mid(start, end - start));
        if (gb18030.hasError() || firstBadChar(part) >= 0)
            throw ImportError(QStringLiteral("%1：文件既不是 UTF-8 也不是 GB18030/GBK 编码的文本（第 %2 行），无法读取。请在表格或文字软件中另存为 UTF-8 文本。")
                                  .arg(fileName)
                                  .arg(line));
        text += part;
        if (end >= bytes.size())
            break;
        const qsizetype lineEnd = bytes.at(end) == '\r' && end + 1 < bytes.size() && bytes.at(end + 1) == '\n' ? 2 : 1;
        text += QString::fromLatin1(bytes.mid(end, lineEnd));
        start = end + lineEnd;
        ++line;
    }
    return text;
}

// UTF-16 ("Unicode" in Notepad): by its byte order mark, or little-endian without one
// when NUL bytes stand beside plain letters and line ends.
QStringConverter::Encoding utf16Of(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return QStringConverter::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return QStringConverter::Utf16BE;
    if (bytes.size() < 2 || bytes.size() % 2 != 0 || !bytes.contains('\0'))
        return QStringConverter::System;
    bool plain = false;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const uchar low = uchar(bytes.at(i));
        const uchar high = uchar(bytes.at(i + 1));
        if (low == 0 && high == 0)
            return QStringConverter::System;
        plain = plain || (high == 0 && (low == '\n' || low == '\t' || (low >= 0x20 && low < 0x7F)));
    }
    return plain ? QStringConverter::Utf16LE : QStringConverter::System;
}

// Where strict UTF-8 decoding first fails; -1 when the bytes are valid UTF-8.
qsizetype firstInvalidUtf8(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const unsigned char c = data[i];
        int extra = 0;
        char32_t min = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if ((c & 0xE0) == 0xC0) { extra = 1; min = 0x80; }
        else if ((c & 0xF0) == 0xE0) { extra = 2; min = 0x800; }
        else if ((c & 0xF8) == 0xF0) { extra = 3; min = 0x10000; }
        else
            return i;
        char32_t code = c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= size || (data[i + k] & 0xC0) != 0x80)
                return i;
            code = (code << 6) | (data[i + k] & 0x3F);
        }
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return i;
        i += extra + 1;
    }
    return -1;
}
}

bool isUtf16(const QByteArray& bytes)
{
    return utf16Of(bytes) != QStringConverter::System;
}

Decoded decode(const QByteArray& bytes, const QString& fileName)
{
    if (const QStringConverter::Encoding utf16 = utf16Of(bytes); utf16 != QStringConverter::System) {
        QStringDecoder decoder(utf16, QStringDecoder::Flag::Stateless);
        QString text = decoder(bytes);
        if (text.startsWith(QChar::ByteOrderMark))
            text.remove(0, 1);
        if (const qsizetype bad = firstBadChar(text); bad >= 0 || decoder.hasError())
            throw ImportError(QStringLiteral("%1：文件是 UTF-16 编码，但第 %2 行含有无效的字符，无法读取。").arg(fileName).arg(lineAt(text, bad < 0 ? 0 : bad)));
        return {oneLineEnd(text), utf16 == QStringConverter::Utf16LE ? QStringLiteral("UTF-16LE") : QStringLiteral("UTF-16BE")};
    }
    if (bytes.startsWith(kBom)) {
        const QByteArray body = bytes.mid(kBom.size());
        const qsizetype bad = firstInvalidUtf8(body);
        if (bad >= 0)
            throw ImportError(QStringLiteral("%1：文件以 UTF-8 标记开头，但第 %2 行含有不是 UTF-8 的字节，无法读取。").arg(fileName).arg(lineAt(body, bad)));
        return {oneLineEnd(QString::fromUtf8(body)), QStringLiteral("UTF-8")};
    }
    if (firstInvalidUtf8(bytes) < 0)
        return {oneLineEnd(QString::fromUtf8(bytes)), QStringLiteral("UTF-8")};
    return {oneLineEnd(fromGb18030(bytes, fileName)), QStringLiteral("GB18030")};
}

QChar halfWidth(QChar c)
{
    return c.unicode() >= 0xFF01 && c.unicode() <= 0xFF5E ? QChar(c.unicode() - 0xFEE0) : c;
}
}
