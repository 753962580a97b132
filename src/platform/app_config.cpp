#include "platform/app_config.h"
#include "store/program_folder.h"
#include <QSettings>

AppConfig AppConfig::load()
{
    QSettings ini(ProgramFolder::file(QStringLiteral("kaivora.ini")), QSettings::IniFormat);
    AppConfig config;
    config.updateHost = ini.value(QStringLiteral("update/host")).toString();
    config.siteUrl = ini.value(QStringLiteral("links/site")).toString();
    config.shopUrl = ini.value(QStringLiteral("links/shop")).toString();
    config.feedbackConnection = ini.value(QStringLiteral("feedback/odbc")).toString();
    config.sync.host = ini.value(QStringLiteral("sync/host")).toString().trimmed();
    config.sync.port = ini.value(QStringLiteral("sync/port"), 5432).toInt();
    config.sync.database = ini.value(QStringLiteral("sync/database"), QStringLiteral("kaivora")).toString().trimmed();
    config.sync.account = ini.value(QStringLiteral("sync/account")).toString().trimmed();
    config.sync.sslmode = ini.value(QStringLiteral("sync/sslmode"), QStringLiteral("prefer")).toString().trimmed();
    return config;
}
