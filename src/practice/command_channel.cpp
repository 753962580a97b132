#include "practice/command_channel.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/feedback_form.h"
#include "platform/page_guard.h"
#include "platform/page_view.h"
#include "platform/practice_host.h"
#include "platform/practice_state.h"
#include "practice/chapter_page.h"
#include "practice/report_page.h"
#include "render/question_renderer.h"
#include "practice/search_page.h"
#include "store/bank_connection.h"
#include "store/marks.h"
#include "store/sql.h"
#include "store/view_mode.h"
#include "store/error.h"
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
constexpr int kPrefixLength = 11; // "http://" and the four letters of the command
const QString kReport = QStringLiteral("ctfk");
const QString kFavourite = QStringLiteral("scbt");

QSqlRecord questionRow(const QSqlDatabase& db, const QString& id)
{
    const auto rows = sql::select(db, QStringLiteral("select * from question where id=") + id);
    return rows.isEmpty() ? QSqlRecord() : rows.first();
}

// Sets the label of question id's favourite button; the buttons share one element id and
// differ in their command link only.
QString buttonLabelScript(const QString& id, bool favourite)
{
    return QStringLiteral("document.querySelectorAll('input[name=velmoscbt]').forEach(function (b) {"
                          " if (b.getAttribute('data-link') === %1) b.value = %2; });")
        .arg(PageView::scriptLiteral(questionhtml::commandLink(QStringLiteral("scbt"), id)),
             PageView::scriptLiteral(favourite ? QStringLiteral("取消收藏") : QStringLiteral("收藏本题")));
}

// Why the bank took no mark, in the candidate's words.
QString whyNotWritten(const QString& bankPath, const QString& error)
{
    if (!QFileInfo(bankPath).isWritable() || error.contains(QLatin1String("readonly")))
        return QStringLiteral("题库文件是只读的，无法写入（%1）。").arg(QDir::toNativeSeparators(bankPath));
    if (error.contains(QLatin1String("locked")) || error.contains(QLatin1String("busy")))
        return QStringLiteral("题库正被另一个程序占用，暂时无法写入，请稍后再试。");
    return QStringLiteral("题库无法写入（%1）。").arg(error);
}
}

CommandChannel::CommandChannel(PracticeHost& host)
    : host_(host)
{
}

QString CommandChannel::commandId(const QString& url)
{
    QString id = url.mid(kPrefixLength);
    if (id.endsWith(QLatin1Char('/')))
        id.chop(1);
    // Page links carry a question's number; anything else in a link is foreign.
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,18}$"));
    return number.match(id).hasMatch() ? id : QString();
}

void CommandChannel::serve(const QString& url)
{
    if (url == SearchPage::kWholeBankLink) {
        host_.searchWholeBank();
        return;
    }
    // 上一页/下一页 build another part of the chapter, under the page's own guard.
    if (const int part = ChapterPage::partOfLink(url); part >= 0) {
        if (host_.state().content == PageContent::Chapter && !host_.state().pageBusy())
            host_.openChapterPart(part);
        return;
    }
    const bool report = url.contains(kReport);
    const bool favourite = url.contains(kFavourite);
    const QString id = commandId(url);
    if ((!report && !favourite) || id.isEmpty())
        return;
    bool toggled = false;
    {
        PageGuard guard(host_.state());
        if (guard.refused())
            return;
        if (report)
            ShowErrorReport(id);
        if (favourite)
            toggled = ToggleFavourite(id);
    }
    // The favourites view loses a question that is no longer a favourite. It runs
    // once the closing of the message has reached the practice window.
    if (toggled && host_.state().viewMode == ViewMode::kFavourites)
        QMetaObject::invokeMethod(
            &host_.page(), [this] { runReported([this] { host_.runView(ViewMode::kFavourites); }); }, Qt::QueuedConnection);
}

bool CommandChannel::ToggleFavourite(const QString& id)
{
    const QSqlDatabase db = host_.bank().reopen();
    try {
        // The message tells what is stored, so it follows the write.
        return Marks::toggleFavourite(db, id, [](bool favourite) {
            Dialogs::instance().inform(favourite ? QStringLiteral("收藏成功！") : QStringLiteral("取消收藏！"));
        });
    } catch (const KaivoraError& e) {
        // The page script has already switched the button's label; it goes back to what is stored.
        const bool stored = sql::text(questionRow(db, sql::checkedId(id)), QStringLiteral("scbt")) == QStringLiteral("1");
        host_.page().runScript(buttonLabelScript(id, stored));
        Dialogs::instance().inform(QStringLiteral("收藏未能保存：") + whyNotWritten(BankConnection::bankPath(), e.text()));
        return false;
    }
}

bool CommandChannel::ShowErrorReport(const QString& id)
{
    if (!feedback_)
        return false;
    BankConnection& bank = host_.bank();
    const QSqlRecord question = questionRow(bank.reopen(), sql::checkedId(id));
    if (question.isEmpty()) {
        bank.close();
        return false;
    }
    // Closing the window activates the practice window again: the page stays as it is.
    host_.keepPageOnNextActivation();
    feedback_->clearAndShow();
    drawReportedQuestion(bank.db(), question, *feedback_);
    bank.close();
    host_.page().setTextZoom(1);
    return true;
}
