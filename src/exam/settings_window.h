#pragma once
#include <QDialog>
#include <memory>

class BankConnection;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// The exam settings ("参数设置"): how many questions of each type the next paper
// draws, kept in table ts by row position; the 科目 it draws from and whether it follows
// the real exam's preset, kept in ts_paper as soon as they are chosen.
class ExamSettingsWindow : public QDialog {
    Q_OBJECT
public:
    explicit ExamSettingsWindow(QWidget* parent);
    ~ExamSettingsWindow() override;

    // Set by "进 入"; cleared each time the window is shown.
    bool entered() const { return entered_; }

    void reload();
    void saveCounts();
    void enter();

    QLineEdit* field(int number) const { return fields_[number - 1]; }
    // "全部科目" and the bank's units.
    QComboBox* unitBox() const { return unit_; }
    QCheckBox* presetBox() const { return preset_; }

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadFields();
    void loadChoice();
    void saveChoice();
    void showPresetOn();
    void save();
    // Whether the chosen 科目 holds the paper; if not, whether the candidate goes on with what it holds.
    bool paperCanBeDrawn();

    std::unique_ptr<BankConnection> connection_;
    QLineEdit* fields_[4] = {};
    QComboBox* unit_ = nullptr;
    QCheckBox* preset_ = nullptr;
    bool entered_ = false;
};
