#pragma once
#include <QString>

namespace sqlite {
class Connection;
}

// What a bank file may hold. Restored files come from elsewhere: they may hold only the
// program's own tables and indexes, exactly as the program creates them, so that no
// trigger, view or foreign table brings code into the candidate's bank.
namespace BankSchema {
enum class Check {
    // A file to restore: every object is one of the program's own, as the program creates it.
    Exact,
    // The candidate's own bank at start: no trigger, no view, no foreign virtual table.
    NoCode,
};

// Empty when the file holds every table and column the program needs and nothing the
// check forbids; otherwise what is wrong, in the candidate's language.
QString problemIn(const sqlite::Connection& file, Check check);
// The same for the candidate's bank at start, a file SQLite cannot read included.
QString problemInBank(const QString& bankPath);
}
