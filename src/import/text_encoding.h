#pragma once
#include <QByteArray>
#include <QString>

// Text and CSV files come in UTF-8 (with or without a byte order mark), in GB18030/GBK,
// as spreadsheets saved on Chinese systems write them, or in UTF-16 as Notepad's
// "Unicode". Lines may end in CR, LF or CRLF.
namespace TextEncoding {
struct Decoded {
    QString text;     // every line ended by LF
    QString encoding; // "UTF-8", "GB18030", "UTF-16LE" or "UTF-16BE"
};
// Decodes UTF-16 by its byte order mark (or its NUL bytes), bytes that are valid UTF-8 as
// UTF-8 and all others as GB18030. Throws ImportError naming the file and the first
// line that does not decode.
Decoded decode(const QByteArray& bytes, const QString& fileName);
// Whether the bytes are UTF-16 text, whose NUL bytes do not make it binary.
bool isUtf16(const QByteArray& bytes);
// A full-width letter, digit or sign (as typed with a Chinese input method) as its half-width form.
QChar halfWidth(QChar c);
}
