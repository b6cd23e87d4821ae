#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "link/param_image.h"
#include "platform/file_write.h"

namespace kp {

class PresetsFolder;
struct UiLanguage;

// Whole-image preset files ("*.VPX": the 768 image bytes, no header) and the disk copy
// "Current.Bin" of the last image loaded from a file.
namespace PresetFile {

inline const QString Filter = QStringLiteral("File Preset (*.VPX)");
inline const QString CurrentImageFileName = QStringLiteral("Current.Bin");
// A load reads this much; what follows the image only goes into "Current.Bin".
inline constexpr int kReadSize = 1025;

// The load rule: the name, without its folder, ends in exactly "VPX" (so "x.vpx" is refused and
// "fooVPX" is taken).
bool IsPresetFileName(const QString& path);

// The name a preset is stored under, such that it can be loaded again: a name that the load rule
// refuses gets its "vpx" ending in capitals, or ".VPX" appended.
QString NameForStore(const QString& path);

// The first kReadSize bytes of a preset file, zero-filled. Nothing, with a message for the
// user in error, when the file cannot be read or holds less than one image.
std::optional<QByteArray> Read(const QString& path, const UiLanguage& language, QString* error);

// Replaces the file with the 768 image bytes; on a failure the old file stays as it was and
// error says why.
bool Write(const QString& path, const ParamImage::Bytes& image, const UiLanguage& language,
           QString* error);

// Writes the patches into "Current.Bin" in the folder, creating it when missing; the other
// bytes of the file stay. On a failure the file stays as it was and why says why, in English.
bool WriteCurrentImage(const PresetsFolder& folder, const std::vector<FilePatch>& patches,
                       QString* why = nullptr);

}  // namespace PresetFile

}  // namespace kp
