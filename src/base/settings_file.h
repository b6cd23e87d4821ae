#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

namespace kp {

struct UiLanguage;

// The folder holding every file of the editor ("Presets" beside the program, or in the user's
// data folder where that one cannot be written). Created when missing.
class PresetsFolder {
public:
    explicit PresetsFolder(QString path) : path_(std::move(path)) {}
    // <applicationDirPath>/Presets when writable, else <AppDataLocation>/Presets.
    static PresetsFolder locate();

    const QString& path() const { return path_; }
    QString file(const QString& name) const { return path_ + QLatin1Char('/') + name; }
    // Creates the folder if it is missing; false when it cannot be made.
    bool ensureExists() const;

private:
    QString path_;
};

// Files of one-byte records ("System.QSV"): record n is the byte at offset n.
class SettingsFile {
public:
    static inline const QString SettingsFileName = QStringLiteral("System.QSV");

    // Records of "System.QSV".
    enum Record : int {
        SkinStyle = 0,
        WindowTransparency = 1,
        Language = 2,
        DemoPassword = 3,  // records 3..8, six character codes
        LogoCache = 10,    // records 10..57, the logo's two 24-character lines
    };

    explicit SettingsFile(const PresetsFolder& folder) : folder_(folder) {}

    // The byte at offset record; a missing file is created empty; past the end reads 0.
    std::uint8_t ReadByteFromFile(const QString& name, int record) const;

    // The same on "System.QSV".
    std::uint8_t read(int record) const { return ReadByteFromFile(SettingsFileName, record); }
    bool write(int record, std::uint8_t value) {
        return writeRecords(record, QByteArray(1, static_cast<char>(value)));
    }
    // Records first.. in one replacement of the file: all of them are written or none.
    bool writeRecords(int first, const QByteArray& bytes);

    // Runs with the reason (in English, as the writer gives it) the first time a write of
    // "System.QSV" fails, and never again in this session: a choice that cannot be kept is said
    // once, not on every step of a transparency drag.
    void onFirstWriteFailure(std::function<void(const QString& why)> tell) {
        firstFailure_ = std::move(tell);
    }

    const PresetsFolder& folder() const { return folder_; }

private:
    const PresetsFolder& folder_;
    std::function<void(const QString& why)> firstFailure_;
};

// What the first failed write of "System.QSV" tells: the file, the reason, and that the
// choices made hold only until the program ends.
QString SettingsNotKeptText(const UiLanguage& language, const QString& why);

// The windows' alpha for a WindowTransparency record: 0 % gives 155, 100 % gives 255 (opaque).
// Above 100 the result passes 255, which SetWindowAlpha ignores.
constexpr int WindowAlphaFromTransparency(std::uint8_t record) { return record + 155; }

// The opacity SetWindowAlpha gives a window for an alpha, or -1 for an alpha outside 0..255.
constexpr double OpacityForAlpha(int alpha) {
    return alpha >= 0 && alpha <= 255 ? alpha / 255.0 : -1.0;
}

}  // namespace kp
