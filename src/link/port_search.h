#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/serial_port.h"

namespace kp {

class DeviceLink;
class ParamImage;
class PresetsFolder;

// How a port search ended.
enum class SearchResult {
    Found,         // device found, its image read, main window open, link up
    ReadFailed,    // device found but its image came back short: link failed, demo state
    NothingFound,  // no port answered: "Nothing found!"
    Stopped,       // ended early: "Close COMx" during the search, or the port was busy
};

// Finds the device: every entry of the port list is opened in turn and probed six times; the
// first one that brings back nothing but the probe's echoes, at least one after the sixth probe,
// is the device. A port sending anything else (a GPS receiver's text, noise) is some other
// talker: it gets nothing but probes and is closed. The device's current image is then read
// into the parameter image and the main window is opened. A device that echoes its probes
// late may still owe some echoes when the image is asked for: they are counted and taken off
// the front of the image answer. Works for the welcome window, which
// plugs in through the hooks; messages go through the link's Dialogs.
class PortSearch {
public:
    struct Hooks {
        std::function<void(int index)> portSelected;    // the port list shows this entry
        std::function<void()> logChanged;               // SearchLog or FoundList changed
        std::function<void(bool)> searchButtonEnabled;  // "Searching COMx"
        std::function<void()> busyPointer;              // hourglass on the welcome window
        std::function<void(bool linked)> openMainWindow;
        std::function<void()> linkUp;                   // link LED yellow and blinking
    };

    inline static const QString kDefaultPortSettings = QStringLiteral("57600,n,8,1");
    static constexpr int kProbeCount = 6;
    // How long the sixth probe's answer is waited for: a device several hundred ms late, even
    // one that takes one frame at a time, has begun answering the probes by then; a silent port
    // holds the search no longer.
    static constexpr int kProbeAnswerWaitMs = 1500;
    static constexpr int kInitialPort = 249;  // the entry selected when the window loads

    PortSearch(DeviceLink& link, ParamImage& image, PortCatalog catalog,
               const PresetsFolder& folder);

    // The port part of the welcome window's load: selects the initial entry, clears PortFound
    // and reads the number noted in "SerialPortID.txt" into HandleField.
    void LoadPortFields();
    // Selecting an entry of the port list copies its name into PortNameField.
    void SelectPort(int index);

    // "Searching COMx". Runs the whole search and returns how it ended.
    SearchResult SearchComPorts();
    // "Close COMx": releases and closes the port this program holds. While a search runs it only
    // asks the search to stop; the search then closes its own port.
    void CloseComX();

    bool searching() const { return searching_; }

    // The welcome window's fields and the hidden search log.
    bool PortFound = false;
    int SelectedPort = -1;
    QString PortNameField;
    QString PortSettingsField = kDefaultPortSettings;
    QString PortSettings;
    QString HandleField;
    QString SearchLog;      // the running text of the search
    QStringList FoundList;  // one entry per port found
    Hooks hooks;

private:
    enum class Probe { Next, Answered, Stop };
    enum class ReadOutcome { Taken, Short, Stop };
    class EchoRun;

    Probe probePort(int index);
    // Reads all the probed port has sent so far into `echoes`; false once a byte is no echo.
    bool takeWhatHasCome(EchoRun& echoes);
    // After the sixth answer: reads what else has come and the rest of an echo begun; false
    // once a byte is no echo.
    bool takeRestOfEchoes(EchoRun& echoes);
    // The steps after the port just probed answered: note it, read its image, wait.
    SearchResult takeDevice();
    ReadOutcome readCurrentImage();
    bool waitStopped(int ms);
    void appendLog(const QString& text);
    void closeHeldPort();
    void setFrame(std::uint8_t command, std::uint8_t byte3);

    DeviceLink& link_;
    ParamImage& image_;
    PortCatalog catalog_;
    const PresetsFolder& folder_;
    std::unique_ptr<SerialPort> candidate_;  // the port being probed
    std::array<std::uint8_t, 11> BulkRxBuffer_{};
    bool searching_ = false;
    bool stopRequested_ = false;
    int probeEchoesOwed_ = 0;  // of the port that answered
};

}  // namespace kp
