#pragma once
#include <QColor>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class PageView;

// Reads the answer of the question on show back from the page and stores it in sj
// (and, for a matching group, each item's choice in its question.lx).
class AnswerCapture {
public:
    struct Result {
        bool found = false;  // the tid has a row in sj
        QString answer;
        // Blue for an answer, grey for none.
        QColor colour;
    };
    // What the page shows, not yet stored.
    struct Reading {
        bool found = false;
        QString tid;
        QString lx;
        QString stored;  // the row's tjda before this reading
        QString answer;
        QStringList choices;  // a matching group's item choices, in item order
        // The answer the row holds once this reading is stored.
        QString kept() const;
    };

    AnswerCapture(const QSqlDatabase& db, PageView& page);
    // The page is read before anything is written: a page that does not answer
    // throws PageError and leaves sj and the bank as they were.
    Result capture(const QString& tid);
    Reading read(const QString& tid);
    // Stores an answer read earlier for the row tid.
    void store(const QString& tid, const QString& answer, const QStringList& choices);

private:
    QSqlDatabase db_;
    PageView& page_;
};
