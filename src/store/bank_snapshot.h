#pragma once
#include <QString>

// A consistent snapshot of the bank, changes still in its write-ahead log included,
// written while other connections stay open. The bank is read through SQLite only.
namespace BankSnapshot {
// Writes the bank to the open, empty file out as a single self-contained bank file and
// starts putting it on disk. Throws KaivoraError.
void write(const QString& bankPath, int out);
}
