#pragma once

#include <QString>
#include <functional>

namespace kp {

class DeviceLink;
class Dialogs;
class EventPump;
class ImageTransfers;
class ParamImage;
class ParamTable;
class PresetsFolder;
class Senders;
struct UiLanguage;

struct CommandMenuServices {
    DeviceLink& link;
    ParamImage& image;
    ImageTransfers& transfers;
    Senders& senders;
    Dialogs& dialogs;
    const PresetsFolder& folder;
    const UiLanguage& language;
    EventPump& pump;
    const ParamTable& table;  // the values a preset file's bytes may hold
};

// The command menu of the main window (ImgMenu / LblMenu 0..19): skins, options, the end of a
// device preset store and the device preset recall, preset files on the PC, backup and rebuild
// of all device presets, the device preset dialog and the section presets. One table says for
// each index whether the demo state refuses it and what it runs.
class CommandMenu {
public:
    // Where the commands reach the windows and the other subsystems; the program sets every one.
    struct Hooks {
        std::function<void(int)> applySkin;  // 0..3
        std::function<void()> openOptions;   // 4
        std::function<void()> openPresetDialog;  // 11
        std::function<void(int)> sectionPreset;  // 12..19, once the demo state has been ruled out
        // The device preset dialog, if open, shows its STORE and RECALL buttons again.
        std::function<void()> presetDialogReady;
        std::function<void(bool)> mainWindowEnabled;
        std::function<void(bool)> busyPointer;
        std::function<void(const QString&)> showWait;
        std::function<void()> closeWait;
        std::function<void()> DisableOutputLinks;
        std::function<void()> EnableOutputLinks;
        // The whole screen from the image, with sending suppressed and the output links off.
        std::function<void()> RefreshScreenFromImage;
        // The four KeyShift rows shown from the image and sent again.
        std::function<void()> ApplyKeyShiftFromImage;
        std::function<void()> SyncKeyShiftFromDevice;

        // Throws when one of them is not set.
        void requireWired() const;
    };

    // Output links off from construction until destruction.
    class OutputLinkPause {
    public:
        explicit OutputLinkPause(const Hooks& hooks);
        ~OutputLinkPause();
        OutputLinkPause(const OutputLinkPause&) = delete;
        OutputLinkPause& operator=(const OutputLinkPause&) = delete;

    private:
        const Hooks& hooks_;
    };

    explicit CommandMenu(CommandMenuServices services) : s_(services) {}

    // The captions run the same commands as their pictures ("PRESETS" included).
    void ImgMenu_Click(int index);

    [[nodiscard]] OutputLinkPause pauseOutputLinks() const { return OutputLinkPause(hooks); }

    // The device preset 0..19 that command 6 recalls; set by the device preset dialog.
    int DevicePresetIndex = 0;
    // Whether the last device recall took a whole image.
    bool lastRecallTaken() const { return lastRecallTaken_; }

    Hooks hooks;

private:
    class FileLoad;

    void applySkin(int index);
    void openOptions(int index);
    void endDeviceStore(int index);
    void recallDevicePreset(int index);
    void storePresetFile(int index);
    void loadPresetFile(int index);
    void allPresetsTransfer(int index);
    void openPresetDialog(int index);
    void sectionPreset(int index);

    void uploadShownImage(FileLoad& load);
    void tell(const QString& text, bool warning = false) const;
    void enableMainWindow(bool on) const;
    void busyPointer(bool on) const;
    void presetDialogReady() const;

    CommandMenuServices s_;
    bool lastRecallTaken_ = false;
};

}  // namespace kp
