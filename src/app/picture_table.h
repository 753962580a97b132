#pragma once
#include <array>
#include <cctype>
#include <string>
#include "platform/room.h"

// Every picture button of the practice window: where it sits, the files it shows
// and the action it starts. The window, the artwork tool and the tests read this
// one table.
namespace PictureTable {
enum class Bar { Title, Toolbar, PageBar };

struct Entry {
    Bar bar;
    const char* name;    // objectName of the picture
    const char* stem;    // file stem under tp/
    const char* caption; // the caption drawn on the picture; empty for title glyphs
    int left;            // title strip and page bar; the toolbar lines its pictures up
    int width;
    bool shown;          // shown when the window opens
    Action action;      // what a click starts
};

inline constexpr Entry kEntries[] = {
    {Bar::Title, "minimize", "MinBtn", "", 911, 31, true, Action::Minimize},
    {Bar::Title, "maximize", "MaxBtn", "", 940, 31, true, Action::Maximize},
    {Bar::Title, "restoreSize", "resBtn", "", 940, 31, false, Action::RestoreSize},
    {Bar::Title, "close", "CloseBtn", "", 969, 45, true, Action::Quit},

    {Bar::Toolbar, "questionBank", "kstk", "考试题库", 0, 63, true, Action::QuestionBank},
    {Bar::Toolbar, "favourites", "wdsc", "我的收藏", 0, 58, true, Action::Favourites},
    {Bar::Toolbar, "mockExam", "rjdh", "人机对话", 0, 58, true, Action::MockExam},
    {Bar::Toolbar, "examRoom", "mnkc", "模拟考场", 0, 58, true, Action::MockExam},
    {Bar::Toolbar, "wrongBank", "cttk", "错题题库", 0, 58, true, Action::WrongBank},
    {Bar::Toolbar, "backup", "sjbf", "数据备份", 0, 58, true, Action::Backup},
    {Bar::Toolbar, "restore", "sjhy", "数据还原", 0, 58, true, Action::Restore},
    {Bar::Toolbar, "update", "rjsj", "软件升级", 0, 58, true, Action::CheckForUpdate},
    {Bar::Toolbar, "onlineService", "zxkf", "在线客服", 0, 58, true, Action::OnlineService},
    {Bar::Toolbar, "shop", "zxsc", "在线商城", 0, 58, true, Action::Shop},
    {Bar::Toolbar, "help", "sybz", "使用帮助", 0, 58, true, Action::Help},

    {Bar::PageBar, "showAnswers", "xsda", "显示答案", 30, 95, true, Action::ShowAnswers},
    {Bar::PageBar, "hideAnswers", "ycda", "隐藏答案", 29, 95, false, Action::HideAnswers},
    {Bar::PageBar, "answerAgain", "cxdt", "重新答题", 147, 95, true, Action::AnswerAgain},
    {Bar::PageBar, "gradePage", "tjsj", "提交试卷", 261, 95, true, Action::GradePage},
    {Bar::PageBar, "zoomIn", "da", "放大", 466, 76, true, Action::EnlargeFont},
    {Bar::PageBar, "zoomOut", "xiao", "缩小", 561, 76, true, Action::ReduceFont},
    {Bar::PageBar, "fullScreen", "qpxs", "全屏", 648, 76, true, Action::FullScreen},
    {Bar::PageBar, "leaveFullScreen", "ckxs", "退出", 649, 76, false, Action::LeaveFullScreen},
    // The study record sits in the free gap before the font tools; the bar's right
    // end, which only a maximized window widens, is left to the search field.
    {Bar::PageBar, "studyRecord", "xxjl", "学习记录", 368, 86, true, Action::StudyRecord},
    // The page bar is full at the window's normal size; the day's review (its picture
    // carries the count due today) and bringing questions in follow the toolbar's own.
    {Bar::Toolbar, "dailyReview", "mrfx", "每日复习", 0, 58, true, Action::DailyReview},
    {Bar::Toolbar, "import", "drst", "导入试题", 0, 58, true, Action::Import},
};

struct Geometry {
    int top;
    int height;
};

inline constexpr Geometry geometryOf(Bar bar)
{
    return bar == Bar::Title ? Geometry{-2, 33} : bar == Bar::Toolbar ? Geometry{0, 64} : Geometry{3, 25};
}

// The normal, hover and pressed files, as the program asks for them ("/tp/KSTK-2.jpg").
inline std::array<std::string, 3> files(const Entry& entry)
{
    const std::string ext = entry.bar == Bar::Toolbar ? ".jpg" : ".bmp";
    std::array<std::string, 3> names;
    for (int state = 0; state < 3; ++state) {
        std::string stem = entry.stem;
        // The first toolbar picture asks for its hover and pressed files in upper case.
        if (stem == "kstk" && state > 0)
            for (char& c : stem)
                c = char(std::toupper(static_cast<unsigned char>(c)));
        // "数据还原" keeps its normal picture while pressed.
        const int number = stem == "sjhy" && state == 2 ? 1 : state + 1;
        names[state] = "/tp/" + stem + "-" + std::to_string(number) + ext;
    }
    return names;
}
}
