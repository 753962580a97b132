#pragma once
#include <QString>

// The release descriptors in the program folder: "tmp.ini", last fetched from the update
// server, and "predate.ini", the installed release's.
namespace ReleaseCheck {
// "Date" in section "File1", or an empty text where the file, the section or the key is
// missing. Section and key names are matched without regard to case.
QString announcedDate(const QString& iniPath);
// The announced date, or today written yyyy-MM-dd where there is none.
QString releaseDate(const QString& iniPath);
// The date the update server announced in "tmp.ini"; empty when no descriptor from the
// server is at hand, which never makes an update due.
QString serverDate(const QString& programFolder);
// What the descriptors at hand say about the installed release.
enum class Standing { NoWordFromServer, Current, NewerOut };
Standing standing(const QString& programFolder);
// The server's date greater than the installed one, compared character by character.
bool updateDue(const QString& programFolder);
}
