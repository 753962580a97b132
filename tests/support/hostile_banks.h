#pragma once
#include <QString>
#include <QStringList>

// Bank files as they come from elsewhere: from other installations, damaged, or made to
// carry code. Each is written from a sound bank file.
namespace hostile {
// Every kind, in the order the tables list them.
QStringList kinds();
// Whether a bank of this kind is a sound bank the program takes.
bool sound(const QString& kind);
// The statements that turn a sound bank into one of this kind; empty for kinds made by
// other means.
QStringList statements(const QString& kind);
// Writes a file of the kind to path, from the sound bank file sound.
void make(const QString& kind, const QString& sound, const QString& path);
// The file's bytes, to show that nothing wrote to it.
QByteArray digest(const QString& path);
}
