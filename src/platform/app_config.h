#pragma once
#include <QString>

// kaivora.ini in the program folder: the addresses the program reaches outside itself.
struct AppConfig {
    // [sync]: the server that keeps the candidate's progress; no host, no sync.
    struct Sync {
        QString host;
        int port = 5432;
        QString database;
        QString account;
        QString sslmode;
    };

    QString updateHost;
    QString siteUrl;
    QString shopUrl;
    QString feedbackConnection;
    Sync sync;

    static AppConfig load();
};
