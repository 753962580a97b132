#include "import/text_encoding.h"
#include "import/source_file.h"
#include <QStringDecoder>

namespace TextEncoding {
namespace {
const QByteArray kBom("\xEF\xBB\xBF");

// The line of the first byte that is not valid in the encoding, for the message.
int lineAt(const QByteArray& bytes, qsizetype offset)
{
    return int(bytes.left(offset).count('\n')) + 1;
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

Decoded decode(const QByteArray& bytes, const QString& fileName)
{
    if (bytes.startsWith(kBom)) {
        const QByteArray body = bytes.mid(kBom.size());
        const qsizetype bad = firstInvalidUtf8(body);
        if (bad >= 0)
            throw ImportError(QStringLiteral("%1：文件以 UTF-8 标记开头，但第 %2 行含有不是 UTF-8 的字节，无法读取。").arg(fileName).arg(lineAt(body, bad)));
        return {QString::fromUtf8(body), QStringLiteral("UTF-8")};
    }
    if (firstInvalidUtf8(bytes) < 0)
        return {QString::fromUtf8(bytes), QStringLiteral("UTF-8")};
    QStringDecoder gb18030("GB18030");
    const QString text = gb18030(bytes);
    // GB18030 maps nearly every byte pair; a replacement character or a control
    // character other than line breaks and tabs means the file is neither encoding.
    qsizetype bad = -1;
    if (gb18030.hasError())
        bad = 0;
    for (qsizetype i = 0; bad < 0 && i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QChar::ReplacementCharacter || (c.unicode() < 0x20 && c != u'\n' && c != u'\r' && c != u'\t'))
            bad = i;
    }
    if (bad >= 0)
        throw ImportError(QStringLiteral("%1：文件既不是 UTF-8 也不是 GB18030/GBK 编码的文本（第 %2 行），无法读取。请在表格或文字软件中另存为 UTF-8 文本。")
                              .arg(fileName)
                              .arg(int(text.left(bad).count(u'\n')) + 1));
    return {text, QStringLiteral("GB18030")};
}

QChar halfWidth(QChar c)
{
    return c.unicode() >= 0xFF01 && c.unicode() <= 0xFF5E ? QChar(c.unicode() - 0xFEE0) : c;
}
}
