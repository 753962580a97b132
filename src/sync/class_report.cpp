#include "sync/class_report.h"
#include "platform/workbook.h"
#include "sync/sync_server.h"

QStringList ClassReport::candidateHeaders()
{
    return {QStringLiteral("班级"), QStringLiteral("姓名"), QStringLiteral("账号"), QStringLiteral("最近学习"), QStringLiteral("近7天做题"),
            QStringLiteral("近7天复习"), QStringLiteral("模拟考试"), QStringLiteral("成绩"), QStringLiteral("今日待复习")};
}

QStringList ClassReport::chapterHeaders()
{
    return {QStringLiteral("班级"), QStringLiteral("章节"), QStringLiteral("加入错题"), QStringLiteral("标记次数")};
}

ClassReport ClassReport::read(SyncServer& server)
{
    server.open();
    ClassReport report;
    report.candidates = server.rows(QStringLiteral(
        "select class_name, display, account, coalesce(cast(last_day as text), ''), answered_7d, reviews_7d, exams, coalesce(scores, ''), due_now"
        " from kvsync.class_candidate order by class_name, display"));
    report.chapters = server.rows(QStringLiteral(
        "select c.name, w.chapter, w.wrong, w.answered from kvsync.class_weak_chapter w join kvsync.class c on c.id = w.class"
        " where w.wrong > 0 order by c.name, w.wrong desc, w.chapter limit 200"));
    return report;
}

void ClassReport::writeWorkbook(const QString& path) const
{
    Workbook book(path);
    book.addSheet(QStringLiteral("学员"), candidateHeaders(), candidates);
    book.addSheet(QStringLiteral("易错章节"), chapterHeaders(), chapters);
    book.close();
}
