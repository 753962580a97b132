#pragma once
#include <QString>

// A file in target's folder that becomes target only once it is complete and on disk.
// Until then it has no name where the file system allows (a kill leaves nothing behind),
// or a hidden name that never carries the backup mark; such leftovers are removed by
// removeStale at the next start.
class PartFile {
public:
    // Throws KaivoraError when the folder takes no new file.
    explicit PartFile(const QString& target);
    ~PartFile();
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    int handle() const { return file_; }
    // Puts the content on disk, then replaces target in one step; the old file stays
    // until then. Once this returns, target and its folder entry are on disk.
    void commit();

    // A new empty file with a hidden name in folder, for work that needs a name; the
    // caller removes it.
    static QString namedPart(const QString& folder);
    // Removes the program's leftovers in folder that nothing has written to for a while.
    static void removeStale(const QString& folder);

private:
    QString target_;
    QString named_;
    int file_ = -1;
};
