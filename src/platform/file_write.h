#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace kp {

// The one way the editor writes its files. A file is replaced whole through a temporary file,
// and the rename happens only once every write and the flush went through: a full disk, a size
// limit or a folder in the way leave the old file byte for byte and no temporary file behind.
// On a failure, why holds the reason in English: the system's words, or "it is a folder" or
// "it is not a regular file" for what stands in the file's place.

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* why);

// Bytes to put at an offset of a file.
struct FilePatch {
    qint64 offset;
    QByteArray bytes;
};

// Puts each patch's bytes at its offset, in one replacement: the file grows with zeros to hold
// them and every other byte stays; a missing file starts empty. A file that holds those bytes
// already is left alone.
bool WriteIntoFile(const QString& path, const std::vector<FilePatch>& patches, QString* why);

// A write past the file size limit (ulimit -f, a service's limit) then fails with EFBIG and its
// reason, as on a full disk, instead of ending the program by SIGXFSZ with the session's edits
// and no release frame. The program calls it first, before anything is written.
void IgnoreFileSizeSignal();

}  // namespace kp
