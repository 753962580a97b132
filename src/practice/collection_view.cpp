#include "practice/collection_view.h"
#include "store/marks.h"
#include "store/view_mode.h"
#include "store/sql.h"

Collection Collection::favourites()
{
    return {QStringLiteral("scbt"), ViewMode::kFavourites, QStringLiteral("您没有收藏试题！")};
}

Collection Collection::wrongQuestions()
{
    return {QStringLiteral("ct"), ViewMode::kWrong, QStringLiteral("您没有错题！")};
}

bool collectionHasQuestions(const QSqlDatabase& db, const Collection& collection)
{
    return !sql::select(db, Marks::markedQuestions(collection.questionMark)).isEmpty();
}

void rebuildChapterMarks(const QSqlDatabase& db, const Collection& collection)
{
    Marks::rebuildChapterMarks(db, collection.questionMark);
}
