#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

#include "widgets/control_array.h"
#include "widgets/controls.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace kp {

class DeviceLink;
class ParamImage;
class PictureWindow;
class SettingsFile;
struct UiLanguage;
struct WelcomePictures;

// frmWelcome: choose between the port search and the demo state; LED animation while it waits.
class WelcomeWindow : public QWidget {
public:
    // Shown by "Find USB Driver" when there is no driver folder to open.
    static inline const QString kNoDriverFolder = QStringLiteral(
        "No driver folder \"FTDI_USBdriver\" is beside the program. On Linux the USB-serial "
        "driver is part of the system; if the device is not found, check that your user may use "
        "the serial port (group \"dialout\", see the README).");

    struct Actions {
        std::function<void()> searchComPorts;   // the whole search, inside the click
        std::function<void()> closeComx;        // "Close COMx": releases a port this run opened
        std::function<QString()> readSerialPortId;  // the handle text noted by the last search
        std::function<void()> enterDemo;        // demo lock state, status text, main window
        std::function<void()> endProgram;       // the welcome window was closed for good
        // Opens a folder in the system shell; false when it could not.
        std::function<bool(const QString&)> openFolder;
    };

    WelcomeWindow(const WelcomePictures& pictures, DeviceLink& link, ParamImage& image,
                  SettingsFile& settings, UiLanguage& language, Actions actions,
                  QWidget* parent = nullptr);

    void Form_Load();
    void CmdTestCOMx_Click();
    void CmdDemoMode_Click();
    void CmdViewUSBdriverPath_Click();
    void Label6_Click(int index);
    void Label3_Click(int index);
    void ImgClose_Click(int index);
    void Timer1_Timer();
    void Label1_Click(int led);  // toggles one LED
    void ApplyEnglishWelcome();

    // The folder "Find USB Driver" opens: FTDI_USBdriver beside the program.
    QString DriverFolder;

    // The window's controls, named as the form names them.
    QPushButton* CmdDemoMode = nullptr;
    QPushButton* CmdTestCOMx = nullptr;
    QPushButton* CmdViewUSBdriverPath = nullptr;
    std::array<CaptionLabel*, 1> Label6{};
    std::array<CaptionLabel*, 1> Label3{};
    std::array<CaptionLabel*, 4> Label5{};
    CaptionLabel* Label2 = nullptr;
    std::array<PictureWindow*, 8> Image1{};  // LEDs 0..7; 0 lies outside the window
    std::array<PictureWindow*, 5> Image2{};  // lamps: 0 English, 1 Chinese, 3 model, 4 second model
    ControlArray<ImageControl> ImgClose;
    // Hidden: the port list and fields, the search log and its list.
    QComboBox* Combo1 = nullptr;
    std::array<QLineEdit*, 3> txt{};
    QPlainTextEdit* txtRec = nullptr;
    QListWidget* List1 = nullptr;

    QTimer Timer1;
    int LedCount = 0;
    std::array<int, 8> LedState{};

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls(const WelcomePictures& pictures);

    DeviceLink& link_;
    ParamImage& image_;
    SettingsFile& settings_;
    UiLanguage& language_;
    Actions actions_;
    bool searchRunning_ = false;
    bool closingForDemo_ = false;
};

}  // namespace kp
