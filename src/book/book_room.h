#pragma once
#include "book/question_book.h"
#include "platform/room.h"

class PracticeHost;
class QWidget;

// The printed wrong-question book and favourites, opened from the wrong-question bank
// window and from the collection views of the practice window.
class BookRoom : public Room {
public:
    explicit BookRoom(PracticeHost& host);
    QVector<RoomAction> actions() override { return {}; }

    // Opens the print window over the given parent, the collection chosen.
    void print(QuestionBook::Collection collection, QWidget* parent);
    // The collection of a view mode: the favourites view prints the favourites, every other the wrong-question book.
    static QuestionBook::Collection collectionOf(const QString& viewMode);

private:
    PracticeHost& host_;
};
