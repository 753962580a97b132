#include "drill/drill_strip.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

DrillStrip::DrillStrip(QWidget* parent)
    : QWidget(parent)
    , where_(new QLabel(this))
    , progress_(new QLabel(this))
{
    setObjectName(QStringLiteral("DrillStrip"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(36);
    setStyleSheet(QStringLiteral(
        "#DrillStrip { background: rgb(232, 244, 245); border-bottom: 1px solid rgb(170, 206, 210); }"
        "QLabel { color: rgb(0, 97, 106); font-size: 14px; }"
        "QPushButton { min-width: 48px; height: 24px; padding: 0 8px; border-radius: 12px; font-size: 13px;"
        " color: white; background: rgb(0, 134, 143); border: 1px solid rgb(0, 104, 112); }"
        "QPushButton:hover { background: rgb(16, 156, 165); }"
        "QPushButton:pressed, QPushButton:checked { background: rgb(0, 96, 104); }"
        "QPushButton#DrillRecite { background: white; color: rgb(0, 110, 118); }"
        "QPushButton#DrillRecite:checked { background: rgb(214, 138, 30); color: white; border-color: rgb(170, 104, 10); }"
        "QPushButton#DrillClose { background: white; color: rgb(90, 90, 90); border-color: rgb(170, 170, 170); }"));
    where_->setObjectName(QStringLiteral("DrillWhere"));
    progress_->setObjectName(QStringLiteral("DrillProgress"));
    // The figures give way first where the page is narrow; the tree shows them as well.
    progress_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    progress_->setMinimumWidth(0);
    previous_ = button(QStringLiteral("DrillPrevious"), QStringLiteral("上一题"), QStringLiteral("上一题（← 键）"));
    submit_ = button(QStringLiteral("DrillSubmit"), QStringLiteral("提交"), QStringLiteral("提交答案（回车键）；选项可用字母键选择，单选题按字母即判"));
    next_ = button(QStringLiteral("DrillNext"), QStringLiteral("下一题"), QStringLiteral("下一题（→ 键；答完后回车键）"));
    recite_ = button(QStringLiteral("DrillRecite"), QStringLiteral("背题"), QStringLiteral("背题模式：直接显示每题的答案与解析，不判对错"));
    recite_->setCheckable(true);
    QPushButton* close = button(QStringLiteral("DrillClose"), QStringLiteral("结束练习"), QStringLiteral("结束逐题练习，回到本章的试题页"));
    connect(previous_, &QPushButton::clicked, this, &DrillStrip::previousClicked);
    connect(submit_, &QPushButton::clicked, this, &DrillStrip::submitClicked);
    connect(next_, &QPushButton::clicked, this, &DrillStrip::nextClicked);
    connect(recite_, &QPushButton::toggled, this, &DrillStrip::recitingToggled);
    connect(close, &QPushButton::clicked, this, &DrillStrip::closeClicked);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 4, 12, 4);
    row->setSpacing(8);
    row->addWidget(where_);
    row->addSpacing(10);
    row->addWidget(progress_, 1);
    for (QPushButton* b : {previous_, submit_, next_})
        row->addWidget(b);
    row->addSpacing(18);
    row->addWidget(recite_);
    row->addWidget(close);
    QWidget::hide();
}

QPushButton* DrillStrip::button(const QString& name, const QString& text, const QString& tip)
{
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setCursor(Qt::PointingHandCursor);
    // The keys belong to the page: a button never keeps the focus.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

bool DrillStrip::reciting() const
{
    return recite_->isChecked();
}

void DrillStrip::show(int step, int steps, bool submitted, bool finished, const QString& progress)
{
    where_->setText(finished ? QStringLiteral("逐题练习：本章已完成") : QStringLiteral("逐题练习：第 %1 / %2 题").arg(step).arg(steps));
    progress_->setText(progress.isEmpty() ? QString() : QStringLiteral("已做 ") + progress);
    previous_->setEnabled(finished || step > 1);
    submit_->setVisible(!finished && !submitted && !reciting());
    next_->setVisible(!finished);
    QWidget::show();
}
