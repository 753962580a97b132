#include "support/release_check.h"
#include "store/data_folder.h"
#include "store/program_folder.h"
#include <QDate>
#include <QFile>
#include <QTextStream>

namespace {
// "Date" in section "File1", or an empty text where the file, the section or the key is
// missing. Section and key names are matched without regard to case.
QString announcedDate(const QString& iniPath)
{
    QFile file(iniPath);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&file);
        bool inSection = false;
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
                inSection = line.mid(1, line.size() - 2).trimmed().compare(QLatin1String("File1"), Qt::CaseInsensitive) == 0;
                continue;
            }
            const int equals = line.indexOf(QLatin1Char('='));
            if (inSection && equals > 0
                && line.left(equals).trimmed().compare(QLatin1String("Date"), Qt::CaseInsensitive) == 0)
                return line.mid(equals + 1).trimmed();
        }
    }
    return QString();
}

// The announced date, or today written yyyy-MM-dd where there is none.
QString releaseDate(const QString& iniPath)
{
    const QString date = announcedDate(iniPath);
    return date.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) : date;
}
}

namespace ReleaseCheck {
QString fetchedDescriptor()
{
    return DataFolder::file(QStringLiteral("tmp.ini"));
}

QString serverDate()
{
    return announcedDate(fetchedDescriptor());
}

Standing standing()
{
    // Without the server's word there is no update: today would stand in for it and
    // announce one to every installation older than today.
    const QString server = serverDate();
    if (server.isEmpty())
        return Standing::NoWordFromServer;
    return server > releaseDate(ProgramFolder::file(QStringLiteral("predate.ini"))) ? Standing::NewerOut : Standing::Current;
}

bool updateDue()
{
    return standing() == Standing::NewerOut;
}
}
