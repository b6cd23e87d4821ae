#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace kp {

class DeviceLink;
class SettingsFile;

// The two 24-character lines the device shows on its display.
struct LogoLines {
    QString line1;
    QString line2;
};

// Writes the logo to the device, and reads it back for the options window, keeping a copy in
// LogoCache (records 10..57 of the settings file) for when no device is linked.
class DeviceLogo {
public:
    static constexpr int kLineWidth = 24;
    static constexpr int kChunks = 8;  // six characters each: 0..3 line 1, 4..7 line 2
    inline static const QString kTooLong =
        QStringLiteral("Please reduce the character length to 24!");

    DeviceLogo(DeviceLink& link, SettingsFile& settings) : link_(link), settings_(settings) {}

    // The 24 codes sent for a line of up to 24 characters: centred, or 24 "-" when empty.
    // Nothing when a character has no single-byte code or the line is too long.
    static std::optional<QByteArray> LogoLine(const QString& text, QChar* badChar = nullptr);

    // Sends both lines. A line that is too long or cannot be sent is refused with a message and
    // nothing is sent. LogoCache is not changed. True when the device confirmed every chunk.
    bool WriteLogoToDevice(const QString& line1, const QString& line2);
    // Reads the logo from the device and returns it, copied into LogoCache where the file can
    // be written (a failure is the settings file's to tell). While the link is down, or when a
    // short answer fails it, LogoCache is left alone and its lines are returned.
    LogoLines ReadLogoFromDevice();
    // The lines LogoCache holds.
    LogoLines cachedLogo() const;

private:
    DeviceLink& link_;
    SettingsFile& settings_;
};

}  // namespace kp
