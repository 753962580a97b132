#pragma once
#include <QString>

// The release descriptors: "tmp.ini" in the data folder, last fetched from the update
// server, and "predate.ini" in the program folder, the installed release's.
namespace ReleaseCheck {
// "Date" in section "File1", or an empty text where the file, the section or the key is
// missing. Section and key names are matched without regard to case.
QString announcedDate(const QString& iniPath);
// The announced date, or today written yyyy-MM-dd where there is none.
QString releaseDate(const QString& iniPath);
// The date the update server announced in the fetched descriptor; empty when no
// descriptor from the server is at hand, which never makes an update due.
QString serverDate();
// What the descriptors at hand say about the installed release.
enum class Standing { NoWordFromServer, Current, NewerOut };
Standing standing();
// The server's date greater than the installed one, compared character by character.
bool updateDue();
// Where the update check keeps the descriptor it fetched.
QString fetchedDescriptor();
}
