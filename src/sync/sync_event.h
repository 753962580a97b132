#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>

// One change as it travels between computers. kind is "scbt" or "ct" (a mark set or
// cleared), "rating" (a review rating), "record" (a graded exam or self-test) or
// "import" (questions the candidate imported, with their pictures) or "resume" (the
// unfinished exam as it is now, an empty paper once it was submitted or given up); qkey
// the question's content key where the change is about one; body its JSON.
struct SyncEvent {
    qint64 seq = 0;
    qint64 hlc = 0;
    QString kind;
    QString qkey;
    QByteArray body;
};
