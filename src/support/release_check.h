#pragma once
#include <QString>

// The release descriptors: "tmp.ini" in the data folder, last fetched from the update
// server, and "predate.ini" in the program folder, the installed release's.
namespace ReleaseCheck {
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
