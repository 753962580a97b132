#pragma once
#include <QDialog>
#include <memory>

class BankConnection;
class QTreeWidget;

// The wrong-question bank window: lists the bank with a check box per row and
// removes the checked questions from it.
class WrongBankWindow : public QDialog {
    Q_OBJECT
public:
    explicit WrongBankWindow(QWidget* parent = nullptr);
    ~WrongBankWindow() override;

    void fillList();
    void checkAll();
    void invertChecks();
    void removeChecked();
    void confirmAndClose();

    QTreeWidget* list() const { return list_; }
    QVector<bool> checkedRows() const;

signals:
    // "打印": the wrong-question book is printed by another room, over this window.
    void printRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void setAllChecks(const std::function<bool(bool)>& next);

    std::unique_ptr<BankConnection> bank_;
    QTreeWidget* list_ = nullptr;
};
