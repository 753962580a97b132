#include "book/book_room.h"
#include "book/print_book_window.h"
#include "platform/practice_host.h"
#include "store/view_mode.h"

BookRoom::BookRoom(PracticeHost& host)
    : host_(host)
{
}

void BookRoom::print(QuestionBook::Collection collection, QWidget* parent)
{
    PrintBookWindow window(collection, parent ? parent : host_.dialogParent());
    window.exec();
}

QuestionBook::Collection BookRoom::collectionOf(const QString& viewMode)
{
    return viewMode == ViewMode::kFavourites ? QuestionBook::Collection::Favourites : QuestionBook::Collection::Wrong;
}
