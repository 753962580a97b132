#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

// What the drawn paper in sj holds: its parts in paper order with their sizes, and the
// units of the bank its questions come from. The exam tells the candidate these, not
// a fixed text.
class PaperOutline {
public:
    struct Part {
        QString name;  // "单项选择题" …
        int questions = 0;  // case sub-questions one by one; a matching group by its items
        int groups = 0;     // matching groups; 0 for the other parts
    };

    static PaperOutline read(const QSqlDatabase& db);

    const QVector<Part>& parts() const { return parts_; }
    const QStringList& units() const { return units_; }
    // "本试卷共 2 部分：\n第一部分 单项选择题，3 题\n第二部分 配伍选择题，1 组 3 题".
    QString description() const;
    // The units joined: "基础知识、专业知识"; empty for a paper without questions.
    QString unitsText() const;

private:
    QVector<Part> parts_;
    QStringList units_;
};
