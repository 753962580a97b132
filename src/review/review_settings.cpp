#include "review/review_settings.h"
#include "store/program_folder.h"
#include <QSettings>
#include <algorithm>

namespace ReviewSettings {
fsrs::Parameters load()
{
    QSettings ini(ProgramFolder::file(QStringLiteral("kaivora.ini")), QSettings::IniFormat);
    fsrs::Parameters parameters;
    bool ok = false;
    const double retention = ini.value(QStringLiteral("review/retention")).toDouble(&ok);
    if (ok)
        parameters.retention = std::clamp(retention, 0.80, 0.97);
    const int longest = ini.value(QStringLiteral("review/maxinterval")).toInt(&ok);
    if (ok)
        parameters.maximumInterval = std::clamp(longest, 1, 36500);
    return parameters;
}
}
