#pragma once
#include <QWidget>

class QLabel;
class QPushButton;

// The controls of a review sitting, between the page bar and the page: how many are
// left, the offer of mastered questions, 提交, then 模糊 / 简单 / 继续, and 结束复习.
class ReviewStrip : public QWidget {
    Q_OBJECT
public:
    explicit ReviewStrip(QWidget* parent = nullptr);

    enum class Step { Answering, Rating, Finished };
    // left: questions still to rate (once finished: still due today); anyRight: the
    // questions on show have a right answer.
    void show(Step step, int left, bool anyRight, int mastered);

signals:
    void submitClicked();
    void hardClicked();
    void easyClicked();
    void nextClicked();
    void masteredClicked();
    void closeClicked();

private:
    QPushButton* button(const QString& name, const QString& text, void (ReviewStrip::*signal)());

    QLabel* left_;
    QPushButton* submit_;
    QPushButton* hard_;
    QPushButton* easy_;
    QPushButton* next_;
    QPushButton* mastered_;
};
