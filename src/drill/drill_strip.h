#pragma once
#include <QWidget>

class QLabel;
class QPushButton;

// The controls of one-question-at-a-time practice, between the page bar and the page:
// where the candidate stands, 上一题, 提交, 下一题, 背题 and 结束练习. Keys do the same
// (← → Enter); the buttons never take the focus from the page.
class DrillStrip : public QWidget {
    Q_OBJECT
public:
    explicit DrillStrip(QWidget* parent = nullptr);

    // step: 1-based; finished: the chapter's summary is on show.
    void show(int step, int steps, bool submitted, bool finished, const QString& progress);
    bool reciting() const;

signals:
    void previousClicked();
    void submitClicked();
    void nextClicked();
    void recitingToggled(bool on);
    void closeClicked();

private:
    QPushButton* button(const QString& name, const QString& text, const QString& tip);

    QLabel* where_;
    QLabel* progress_;
    QPushButton* previous_;
    QPushButton* submit_;
    QPushButton* next_;
    QPushButton* recite_;
};
