#pragma once
#include <QByteArray>
#include <QString>

// The pictures a question file names in its 图片 column or "图片：" lines. A name is a
// file in the file's own folder or below it, and the file is a picture by its content;
// anything else is refused, so that a shared file cannot copy other files of the machine.
namespace ImportPicture {
// The largest picture taken, in bytes.
constexpr qint64 kMaxBytes = 5 * 1024 * 1024;

struct Found {
    QString path;    // the picture's file, its links resolved; empty when refused
    QString problem; // why it is refused, for the row's problem
};
// The picture name stands for in folder.
Found find(const QString& folder, const QString& name);
// The content of a picture file, checked again as it is read. Throws KaivoraError with
// the reason when the file is no longer an acceptable picture.
QByteArray load(const QString& path);
// Whether the bytes begin as a PNG, JPEG, GIF or BMP picture does.
bool isPicture(const QByteArray& bytes);
}
