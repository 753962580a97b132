#pragma once
#include <QSqlDatabase>
#include <QString>
#include <functional>

// The favourite mark of one question, as the candidate toggles it on the page.
namespace FavouriteMark {
// Flips question.scbt of the question with the (checked) id and then tells confirm
// whether it is now a favourite: a confirmation the candidate sees is always of a mark
// already on disk. False, without a call, when there is no such question. Throws
// KaivoraError when the bank cannot be written.
bool toggle(const QSqlDatabase& db, const QString& id, const std::function<void(bool favourite)>& confirm);
}
