#pragma once
#include <QString>

namespace sqlite {
class Connection;
}

// What the candidate's data in a bank file reads as: the rows of every table and which
// questions carry each mark, so that a restore can tell that the bank holds what it restored.
namespace BankContent {
QString digest(const sqlite::Connection& file);
}
