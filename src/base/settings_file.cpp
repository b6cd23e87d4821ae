/*
 * Locates the presets folder and reads and writes one-byte records of files inside it. Writes of
 * the settings file go through WriteIntoFile. Only the first failed write runs the callback set by
 * onFirstWriteFailure.
 */
#include "base/settings_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <utility>

#include "base/chinese_captions.h"
#include "platform/file_kind.h"
#include "platform/file_write.h"

namespace kp {

namespace {
// 1 << 20 is 1048576.
constexpr int kMaxRecord = 1 << 20;  // a record number beyond any file of ours is refused

bool validRecord(int record) { return record >= 0 && record < kMaxRecord; }
}  // namespace

PresetsFolder PresetsFolder::locate() {
    const QString besideProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/Presets");
    // The folder is made first, so a missing folder beside the program still counts when it can be
    // created.
    QDir().mkpath(besideProgram);
    const QFileInfo info(besideProgram);
    if (info.isDir() && info.isWritable()) return PresetsFolder(besideProgram);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return PresetsFolder(data + QStringLiteral("/Presets"));
}

bool PresetsFolder::ensureExists() const { return QDir().mkpath(path_); }

std::uint8_t SettingsFile::ReadByteFromFile(const QString& name, int record) const {
    if (!validRecord(record)) return 0;
    folder_.ensureExists();
    const QString path = folder_.file(name);
    // A path that IsSpecialFile reports reads as 0 without being opened.
    if (IsSpecialFile(path)) return 0;
    QFile f(path);
    // A file that may be read but not written still gives its records.
    if (!f.open(QIODevice::ReadWrite) && !f.open(QIODevice::ReadOnly)) return 0;
    // Opening read-write creates a missing file empty; a record at or past its end then reads 0.
    if (record >= f.size() || !f.seek(record)) return 0;
    char c = 0;
    return f.getChar(&c) ? static_cast<std::uint8_t>(c) : 0;
}

bool SettingsFile::writeRecords(int first, const QByteArray& bytes) {
    // The reason is set in advance, so a refused record number still has one to report.
    QString why = QStringLiteral("no record %1").arg(first);
    folder_.ensureExists();
    // Comparing the size against kMaxRecord - first, rather than adding first to the size, keeps
    // the sum from overflowing. A refused range never reaches the writer.
    const bool written = validRecord(first) && bytes.size() <= kMaxRecord - first &&
                         WriteIntoFile(folder_.file(SettingsFileName), {{first, bytes}}, &why);
    // std::exchange clears the callback before it runs, so it runs at most once, even if it writes
    // again itself.
    if (!written && firstFailure_) std::exchange(firstFailure_, nullptr)(why);
    return written;
}

QString SettingsNotKeptText(const UiLanguage& language, const QString& why) {
    return CouldNotWriteText(language, SettingsFile::SettingsFileName, why) + QLatin1Char('\n') +
           Localized(language, QStringLiteral("The settings are in use now, but will not be kept "
                                              "for the next start."));
}

}  // namespace kp
