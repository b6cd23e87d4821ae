#pragma once

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <sys/resource.h>
#include <unistd.h>

namespace kp::test {

// Lowers the size limit of the files this process writes (RLIMIT_FSIZE) while it lives: a write
// past the limit then fails as on a full disk, and no root is needed. SIGXFSZ is left as it is:
// the program ignores it itself (IgnoreFileSizeSignal, which main() calls first), so a test runs
// that same call, and a program that did not would end here by the signal.
// gtest and the sanitizers write files too, so hold it only around the write under test.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit low = previous_;
        low.rlim_cur = std::min(bytes, previous_.rlim_max);
        ::setrlimit(RLIMIT_FSIZE, &low);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &previous_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
};

// Makes a file or folder impossible to write while it lives, also for root (who passes the mode
// bits, but not the immutable flag). ok() is false where that cannot be done here.
class ReadOnlyPath {
public:
    explicit ReadOnlyPath(QString path) : path_(std::move(path)) {
        const bool folder = QFileInfo(path_).isDir();
        QFile::Permissions read = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        if (folder) read |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        ok_ = QFile::setPermissions(path_, read) &&
              (::geteuid() != 0 || QProcess::execute("chattr", {"+i", path_}) == 0);
    }
    ~ReadOnlyPath() {
        if (::geteuid() == 0) QProcess::execute("chattr", {"-i", path_});
        QFile::Permissions own = QFile::ReadOwner | QFile::WriteOwner;
        if (QFileInfo(path_).isDir()) own |= QFile::ExeOwner;
        QFile::setPermissions(path_, own);
    }
    ReadOnlyPath(const ReadOnlyPath&) = delete;
    ReadOnlyPath& operator=(const ReadOnlyPath&) = delete;

    bool ok() const { return ok_; }

private:
    QString path_;
    bool ok_ = false;
};

}  // namespace kp::test
