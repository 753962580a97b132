#pragma once
#include <QObject>
#include <QString>
#include <functional>

// The sync password in the desktop's keyring (Secret Service, KWallet), never in a file.
// Where no keyring runs, reading finds nothing and keeping fails quietly: the password is
// then asked at each start.
class PasswordKeeper : public QObject {
    Q_OBJECT
public:
    explicit PasswordKeeper(const QString& key, QObject* parent = nullptr);

    // Calls back with the kept password, or an empty text.
    void read(std::function<void(const QString& password)> done);
    void keep(const QString& password);
    void forget();

private:
    QString key_;
};
