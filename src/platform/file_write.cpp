#include "platform/file_write.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <csignal>

namespace kp {

namespace {

bool fail(QString* why, const QString& reason) {
    if (why) *why = reason;
    return false;
}

// Only a regular file (or nothing) may be replaced: never a folder, a FIFO or a device.
bool replaceable(const QFileInfo& info, QString* why) {
    if (!info.exists() || info.isFile()) return true;
    return fail(why, info.isDir() ? QStringLiteral("it is a folder")
                                  : QStringLiteral("it is not a regular file"));
}

}  // namespace

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* why) {
    if (!replaceable(QFileInfo(path), why)) return false;
    QSaveFile file(path);
    // Unbuffered, so that each write reaches the disk and its failure is seen here: commit()
    // alone is no proof, it renames after a buffered flush that failed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(why, file.errorString());
    // A short write keeps no reason; writing on until a write moves nothing gives it.
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) break;
        done += n;
    }
    if (done < bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(why, reason);
    }
    return file.commit() || fail(why, file.errorString());
}

bool WriteIntoFile(const QString& path, const std::vector<FilePatch>& patches, QString* why) {
    const QFileInfo info(path);
    if (!replaceable(info, why)) return false;
    QByteArray all;
    if (info.exists()) {
        QFile old(path);
        if (!old.open(QIODevice::ReadOnly)) return fail(why, old.errorString());
        all = old.readAll();
        // A copy read short would lose the rest when written back.
        if (old.error() != QFileDevice::NoError) return fail(why, old.errorString());
    }
    const QByteArray before = all;
    for (const FilePatch& p : patches) {
        if (p.offset < 0) return fail(why, QStringLiteral("no byte lies at %1").arg(p.offset));
        if (all.size() < p.offset + p.bytes.size()) all.resize(p.offset + p.bytes.size(), '\0');
        all.replace(p.offset, p.bytes.size(), p.bytes);
    }
    return all == before || WriteWholeFile(path, all, why);
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace kp
