#include "sync/password_keeper.h"
#include <qt6keychain/keychain.h>

namespace {
const QString kService = QStringLiteral("Kaivora");
}

PasswordKeeper::PasswordKeeper(const QString& key, QObject* parent)
    : QObject(parent)
    , key_(key)
{
}

void PasswordKeeper::read(std::function<void(const QString& password)> done)
{
    auto* job = new QKeychain::ReadPasswordJob(kService, this);
    job->setKey(key_);
    // No keyring, or nothing kept: either way the password is asked.
    connect(job, &QKeychain::Job::finished, this,
            [done](QKeychain::Job* finished) { done(finished->error() == QKeychain::NoError ? static_cast<QKeychain::ReadPasswordJob*>(finished)->textData() : QString()); });
    job->start();
}

void PasswordKeeper::keep(const QString& password)
{
    auto* job = new QKeychain::WritePasswordJob(kService, this);
    job->setKey(key_);
    job->setTextData(password);
    // Without a keyring the password lives for this run only; nothing else to do.
    job->start();
}

void PasswordKeeper::forget()
{
    auto* job = new QKeychain::DeletePasswordJob(kService, this);
    job->setKey(key_);
    // Nothing kept, or no keyring: nothing to forget.
    job->start();
}
