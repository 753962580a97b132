#include "review/review_strip.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

ReviewStrip::ReviewStrip(QWidget* parent)
    : QWidget(parent)
    , left_(new QLabel(this))
{
    setObjectName(QStringLiteral("ReviewStrip"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(36);
    setStyleSheet(QStringLiteral(
        "#ReviewStrip { background: rgb(232, 244, 245); border-bottom: 1px solid rgb(170, 206, 210); }"
        "QLabel { color: rgb(0, 97, 106); font-size: 14px; }"
        "QPushButton { min-width: 64px; height: 24px; padding: 0 10px; border-radius: 12px; font-size: 13px;"
        " color: white; background: rgb(0, 134, 143); border: 1px solid rgb(0, 104, 112); }"
        "QPushButton:hover { background: rgb(16, 156, 165); }"
        "QPushButton:pressed { background: rgb(0, 96, 104); }"
        "QPushButton#ReviewHard { background: rgb(214, 138, 30); border-color: rgb(170, 104, 10); }"
        "QPushButton#ReviewEasy { background: rgb(46, 148, 76); border-color: rgb(30, 112, 54); }"
        "QPushButton#ReviewMastered { background: white; color: rgb(0, 110, 118); }"
        "QPushButton#ReviewClose { background: white; color: rgb(90, 90, 90); border-color: rgb(170, 170, 170); }"));
    left_->setObjectName(QStringLiteral("ReviewLeft"));
    submit_ = button(QStringLiteral("ReviewSubmit"), QStringLiteral("提交"), &ReviewStrip::submitClicked);
    hard_ = button(QStringLiteral("ReviewHard"), QStringLiteral("模糊"), &ReviewStrip::hardClicked);
    easy_ = button(QStringLiteral("ReviewEasy"), QStringLiteral("简单"), &ReviewStrip::easyClicked);
    next_ = button(QStringLiteral("ReviewNext"), QStringLiteral("继续"), &ReviewStrip::nextClicked);
    mastered_ = button(QStringLiteral("ReviewMastered"), QString(), &ReviewStrip::masteredClicked);
    QPushButton* close = button(QStringLiteral("ReviewClose"), QStringLiteral("结束复习"), &ReviewStrip::closeClicked);
    submit_->setToolTip(QStringLiteral("提交答案（回车键）；选项可用字母键选择"));
    next_->setToolTip(QStringLiteral("记住了，继续（空格键或回车键）"));
    hard_->setToolTip(QStringLiteral("答对了，但想得吃力"));
    easy_->setToolTip(QStringLiteral("答对了，毫不费力"));

    // The offer of mastered questions comes and goes mid-sitting: it stands on the far
    // side from 提交, in a place kept for it, so that nothing moves under the pointer.
    QSizePolicy keepPlace = mastered_->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    mastered_->setSizePolicy(keepPlace);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 4, 12, 4);
    row->setSpacing(8);
    row->addWidget(left_);
    row->addSpacing(18);
    row->addWidget(mastered_);
    row->addStretch(1);
    for (QPushButton* b : {submit_, hard_, easy_, next_})
        row->addWidget(b);
    row->addSpacing(18);
    row->addWidget(close);
    QWidget::hide();
}

QPushButton* ReviewStrip::button(const QString& name, const QString& text, void (ReviewStrip::*signal)())
{
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    // The keys belong to the page: a button never keeps the focus.
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QPushButton::clicked, this, signal);
    return b;
}

void ReviewStrip::show(Step step, int left, bool anyRight, int mastered)
{
    left_->setText(step != Step::Finished ? QStringLiteral("每日复习：还剩 %1 题").arg(left)
                   : left == 0             ? QStringLiteral("每日复习：今日复习已完成")
                                           : QStringLiteral("每日复习：本次复习已结束"));
    submit_->setVisible(step == Step::Answering);
    hard_->setVisible(step == Step::Rating && anyRight);
    easy_->setVisible(step == Step::Rating && anyRight);
    next_->setVisible(step == Step::Rating);
    mastered_->setText(QStringLiteral("已掌握 %1 题").arg(mastered));
    mastered_->setToolTip(QStringLiteral("最近三次复习都答对、复习间隔已在 21 天以上的错题，可一次移出错题题库"));
    mastered_->setVisible(mastered > 0);
    QWidget::show();
}
