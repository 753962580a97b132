#pragma once
#include <QString>

// The files of the live bank: the bank itself and the files SQLite keeps beside it.
namespace BankFiles {
// Whether path names the bank or one of its companions (-wal, -shm, -journal), through
// links, other spellings or other letter case included.
bool isBankOrCompanion(const QString& bankPath, const QString& path);
}
