/*
 * Reads, writes and names whole-image preset files, and patches the current-image copy in the
 * presets folder. A load checks the name with IsPresetFileName, then Read returns exactly
 * kReadSize bytes, padded with zeros. A store picks its name with NameForStore and hands the image
 * bytes to Write, which relies on WriteWholeFile. Failures come back as false or nullopt, with a
 * localized message in the caller's error string when one is given.
 */
#include "presets/vpx_file.h"

#include <QFile>
#include <QFileInfo>

#include "base/chinese_captions.h"
#include "base/settings_file.h"
#include "presets/preset_messages.h"

namespace kp::PresetFile {

namespace {
const QString kExtension = QStringLiteral("VPX");
}

bool IsPresetFileName(const QString& path) {
    return QFileInfo(path).fileName().endsWith(kExtension, Qt::CaseSensitive);
}

QString NameForStore(const QString& path) {
    if (IsPresetFileName(path)) return path;
    // Example: "a.vpx" fails the case-sensitive test but passes this one; chopping three
    // characters leaves "a.", which becomes "a.VPX". A bare "a" falls through to "a.VPX".
    if (QFileInfo(path).fileName().endsWith(kExtension, Qt::CaseInsensitive))
        return path.chopped(kExtension.size()) + kExtension;
    return path + QLatin1Char('.') + kExtension;
}

std::optional<QByteArray> Read(const QString& path, const UiLanguage& language, QString* error) {
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    // Only regular files: a FIFO or device would block or never end.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        if (error) *error = PresetText(language, PresetMessage::FileUnreadable).arg(name);
        return std::nullopt;
    }
    // Reads at most kReadSize bytes, so anything past that is never read.
    QByteArray bytes = file.read(kReadSize);
    // Example: a 500-byte file is refused, and the message names 500 and the image size.
    if (bytes.size() < ImageMap::kSize) {
        if (error)
            *error = PresetText(language, PresetMessage::FileTooShort)
                         .arg(name, QString::number(bytes.size()),
                              QString::number(ImageMap::kSize));
        return std::nullopt;
    }
    // Pads short reads with zeros, so callers always get exactly kReadSize bytes, even from a file
    // that holds just one image.
    bytes.resize(kReadSize, '\0');
    return bytes;
}

bool Write(const QString& path, const ParamImage::Bytes& image, const UiLanguage& language,
           QString* error) {
    const QByteArray bytes(reinterpret_cast<const char*>(image.data()),
                           static_cast<qsizetype>(image.size()));
    QString why;
    // why comes back in English; Localized turns it into the user's language for the message.
    if (WriteWholeFile(path, bytes, &why)) return true;
    if (error)
        *error = PresetText(language, PresetMessage::StoreFailed)
                     .arg(QFileInfo(path).fileName(), Localized(language, why));
    return false;
}

bool WriteCurrentImage(const PresetsFolder& folder, const std::vector<FilePatch>& patches,
                       QString* why) {
    folder.ensureExists();  // where it cannot be made, the write says why
    return WriteIntoFile(folder.file(CurrentImageFileName), patches, why);
}

}  // namespace kp::PresetFile
