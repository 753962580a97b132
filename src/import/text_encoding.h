#pragma once
#include <QByteArray>
#include <QString>

// Text and CSV files come in UTF-8 (with or without a byte order mark) or in
// GB18030/GBK, as spreadsheets saved on Chinese systems write them.
namespace TextEncoding {
struct Decoded {
    QString text;
    QString encoding; // "UTF-8" or "GB18030"
};
// Decodes bytes that are valid UTF-8 as UTF-8 and all others as GB18030. Throws
// ImportError naming the file when they are neither.
Decoded decode(const QByteArray& bytes, const QString& fileName);
// A full-width letter, digit or sign (as typed with a Chinese input method) as its half-width form.
QChar halfWidth(QChar c);
}
