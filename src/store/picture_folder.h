#pragma once
#include <QString>

// The pictures a question names by its picurl ("pic/…"). The shipped ones stand in the
// program folder; those a candidate imports go to pic/ of the data folder, the only
// place an installed program may write. Where the data lives in the program folder
// both are the same folder.
namespace PictureFolder {
// pic/ of the data folder, where an import copies pictures.
QString importFolder();
// The file a picurl names: the data folder's when it has it, else the program folder's.
QString fileOf(const QString& picurl);
// The picture's address as a page loaded from the program folder reads it: relative
// there, the data folder's file otherwise.
QString pageSource(const QString& picurl);
}
