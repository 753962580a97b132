#pragma once
#include <QDialog>

class QLineEdit;

// Asks the sync password of the account named in kaivora.ini.
class PasswordWindow : public QDialog {
    Q_OBJECT
public:
    PasswordWindow(const QString& account, const QString& host, const QString& problem, QWidget* parent);
    QString password() const;

private:
    QLineEdit* field_;
};
