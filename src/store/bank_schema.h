#pragma once
#include <QString>

namespace sqlite {
class Connection;
}

// What a bank file may hold. Restored files come from elsewhere: they may hold only the
// program's own tables, indexes and triggers, of this version or an earlier one, so that
// no foreign trigger, view or table brings code into the candidate's bank.
namespace BankSchema {
enum class Check {
    // A file to restore: every table, index and trigger is one the program creates in
    // some version, on the same table and columns, a trigger with the same statement; no
    // view, nothing else.
    OwnObjects,
    // The candidate's own bank at start: no trigger but the program's own, no view, no
    // foreign virtual table.
    NoCode,
};

// Empty when the file holds every table and column its version needs and nothing the
// check forbids; otherwise what is wrong, in the candidate's language. A file of a newer
// release is refused by the caller first, with its own message.
QString problemIn(const sqlite::Connection& file, Check check);
// The same for the candidate's bank at start, a file SQLite cannot read included.
QString problemInBank(const QString& bankPath);
}
