#include "presets/command_menu.h"

#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <span>

#include "base/settings_file.h"
#include "base/wired_hooks.h"
#include "link/device_link.h"
#include "link/param_image.h"
#include "link/reply_reader.h"
#include "link/senders.h"
#include "link/transfers.h"
#include "params/range_check.h"
#include "platform/dialogs.h"
#include "platform/event_pump.h"
#include "presets/preset_messages.h"
#include "presets/vpx_file.h"

namespace kp {

namespace {

// A backup keeps the bytes as the device sent them, 0xFF where its memory was never written:
// those read as 0, as every device read does; every other byte must fit its address.
ImageTransfers::PresetCheck BackupCheck(const ParamTable& table) {
    return [values = std::make_shared<ImageValues>(table)](std::span<const std::uint8_t> preset) {
        std::vector<std::uint8_t> bytes(preset.begin(), preset.end());
        ZeroFF(bytes);
        return values->firstForeign(0, bytes);
    };
}

}  // namespace

void CommandMenu::Hooks::requireWired() const {
    RequireWired("command menu", sizeof(*this),
                 {KP_HOOK(applySkin), KP_HOOK(openOptions), KP_HOOK(openPresetDialog),
                  KP_HOOK(sectionPreset), KP_HOOK(presetDialogReady), KP_HOOK(mainWindowEnabled),
                  KP_HOOK(busyPointer), KP_HOOK(showWait), KP_HOOK(closeWait),
                  KP_HOOK(DisableOutputLinks), KP_HOOK(EnableOutputLinks),
                  KP_HOOK(RefreshScreenFromImage), KP_HOOK(ApplyKeyShiftFromImage),
                  KP_HOOK(SyncKeyShiftFromDevice)});
}

CommandMenu::OutputLinkPause::OutputLinkPause(const Hooks& hooks) : hooks_(hooks) {
    hooks_.DisableOutputLinks();
}

CommandMenu::OutputLinkPause::~OutputLinkPause() { hooks_.EnableOutputLinks(); }

// A file load from the moment the main window goes off: whatever way it ends, the window comes
// back, the wait notice and the busy pointer go, and the output links are restored (last).
class CommandMenu::FileLoad {
public:
    explicit FileLoad(CommandMenu& menu) : menu_(menu), links_(menu.hooks) {}
    ~FileLoad() {
        setBusy(false);
        menu_.enableMainWindow(true);
        menu_.hooks.closeWait();
    }
    FileLoad(const FileLoad&) = delete;
    FileLoad& operator=(const FileLoad&) = delete;

    void setBusy(bool on) {
        if (on != busy_) menu_.busyPointer(on);
        busy_ = on;
    }

    // Said with the load's last message: the disk copy was not written.
    QString diskNote;

private:
    CommandMenu& menu_;
    OutputLinkPause links_;
    bool busy_ = false;
};

void CommandMenu::ImgMenu_Click(int index) {
    struct Row {
        int first, last;
        bool refusedInDemo;
        void (CommandMenu::*run)(int);
    };
    static constexpr Row kRows[] = {
        {0, 3, false, &CommandMenu::applySkin},
        {4, 4, false, &CommandMenu::openOptions},
        {5, 5, true, &CommandMenu::endDeviceStore},
        {6, 6, true, &CommandMenu::recallDevicePreset},
        {7, 7, false, &CommandMenu::storePresetFile},
        {8, 8, false, &CommandMenu::loadPresetFile},  // refuses only the upload
        {9, 10, true, &CommandMenu::allPresetsTransfer},
        {11, 11, false, &CommandMenu::openPresetDialog},
        {12, 19, true, &CommandMenu::sectionPreset},
    };
    const auto row = std::find_if(std::begin(kRows), std::end(kRows), [index](const Row& r) {
        return index >= r.first && index <= r.last;
    });
    if (row == std::end(kRows)) return;
    if (row->refusedInDemo && s_.link.LinkDown) {
        tell(PresetText(s_.language, PresetMessage::DemoRefused));
        return;
    }
    (this->*row->run)(index);
}

void CommandMenu::applySkin(int index) {
    hooks.applySkin(index);
}

void CommandMenu::openOptions(int) { hooks.openOptions(); }

void CommandMenu::openPresetDialog(int) { hooks.openPresetDialog(); }

void CommandMenu::sectionPreset(int index) {
    hooks.sectionPreset(index);
}

// The dialog has sent the name and the store; nothing goes to the device here.
void CommandMenu::endDeviceStore(int) {
    busyPointer(true);
    busyPointer(false);
    presetDialogReady();
}

void CommandMenu::recallDevicePreset(int) {
    lastRecallTaken_ = s_.transfers.RecallPresetFromDevice(DevicePresetIndex);
    // A short answer has failed the link and left image and screen as they were.
    if (lastRecallTaken_) {
        busyPointer(true);
        hooks.RefreshScreenFromImage();
        // The device holds the preset already; it is only asked for its key.
        hooks.SyncKeyShiftFromDevice();
        busyPointer(false);
    }
    presetDialogReady();
}

void CommandMenu::storePresetFile(int) {
    const auto chosen = s_.dialogs.saveFile({}, s_.folder.path(), PresetFile::Filter);
    if (!chosen) return;
    const QString path = PresetFile::NameForStore(*chosen);
    // The file dialog asked about the name as typed, not about the one with the extension.
    if (path != *chosen && QFileInfo::exists(path)) {
        const DialogAnswer answer = s_.dialogs.show(
            {PresetText(s_.language, PresetMessage::ReplaceFile).arg(QFileInfo(path).fileName()),
             kAppTitle, DialogButtons::YesNo, DialogIcon::Warning});
        if (answer != DialogAnswer::Yes) return;
    }
    QString error;
    if (!PresetFile::Write(path, s_.image.bytes(), s_.language, &error)) {
        tell(error, true);
        return;
    }
    tell(PresetText(s_.language, PresetMessage::StoreFileOk));
}

void CommandMenu::loadPresetFile(int) {
    const auto chosen = s_.dialogs.openFile({}, s_.folder.path(), PresetFile::Filter);
    if (!chosen) return;
    if (!PresetFile::IsPresetFileName(*chosen)) {
        enableMainWindow(true);
        tell(PresetText(s_.language, PresetMessage::UnknownFileType));
        return;
    }
    // Read before anything changes: a file without a whole image, or with bytes no image of
    // this editor holds (a picture, a text, a damaged file), is refused and changes nothing.
    QString error;
    const auto bytes = PresetFile::Read(*chosen, s_.language, &error);
    if (!bytes) {
        tell(error, true);
        return;
    }
    const std::span<const std::uint8_t> imageBytes(
        reinterpret_cast<const std::uint8_t*>(bytes->constData()), ImageMap::kSize);
    if (ImageValues(s_.table).firstForeign(0, imageBytes)) {
        tell(PresetText(s_.language, PresetMessage::NotAPreset).arg(QFileInfo(*chosen).fileName()),
             true);
        return;
    }

    enableMainWindow(false);
    FileLoad load(*this);
    hooks.showWait(PresetText(s_.language, PresetMessage::PleaseWait));
    s_.pump.pump();

    // Nothing reads the disk copy back, so a failure to write it does not stop the load.
    QString why;
    const bool copied = PresetFile::WriteCurrentImage(s_.folder, {{0, *bytes}}, &why);
    load.diskNote = DiskCopyNote(s_.language, copied, why);
    ParamImage::Bytes image;
    std::copy(imageBytes.begin(), imageBytes.end(), image.begin());
    s_.image.assign(image);
    hooks.RefreshScreenFromImage();

    if (!s_.link.LinkDown) uploadShownImage(load);
    // The image stays on screen either way.
    if (s_.link.LinkDown) {
        enableMainWindow(true);
        tell(PresetText(s_.language, PresetMessage::DemoNoUpload) + load.diskNote);
    }
}

void CommandMenu::uploadShownImage(FileLoad& load) {
    enableMainWindow(false);
    load.setBusy(true);
    const bool uploaded =
        s_.transfers.UploadImageToDevice(PresetFile::CurrentImageFileName,
                                         ImageTransfers::kUploadCurrent);
    if (uploaded) {
        s_.senders.SendMicStartGain(s_.image.GetImageByte(ImageMap::kMicStartGain));
        s_.senders.SendMusicStartGain(s_.image.GetImageByte(ImageMap::kMusicStartGain));
        s_.senders.SendEffectStartGain(s_.image.GetImageByte(ImageMap::kEffectsStartGain));
        hooks.ApplyKeyShiftFromImage();
    }
    load.setBusy(false);
    enableMainWindow(true);
    if (s_.link.LinkDown) return;  // reported by the link; the caller ends as in the demo state
    if (uploaded)
        tell(PresetText(s_.language, PresetMessage::UploadOk) + load.diskNote);
    else
        tell(PresetText(s_.language, PresetMessage::UploadBusy) + load.diskNote, true);
}

// "BackUp" (9) and "ReBuild" (10) of all device presets through "VPXAllData.Bin".
void CommandMenu::allPresetsTransfer(int index) {
    // Another exchange holds the port (the logo or names read of a window behind this one):
    // say so rather than start a transfer that would break it.
    const auto portBusy = [this] {
        if (!s_.link.portBusy()) return false;
        tell(PresetText(s_.language, PresetMessage::PortBusy), true);
        return true;
    };
    if (portBusy()) return;
    const DialogAnswer answer =
        s_.dialogs.show({PresetText(s_.language, PresetMessage::LongProcedure),
                         PresetText(s_.language, PresetMessage::LongProcedureTitle),
                         DialogButtons::YesNo, DialogIcon::None});
    if (answer != DialogAnswer::Yes || portBusy()) return;
    enableMainWindow(false);
    busyPointer(true);
    if (index == 9)
        s_.transfers.ReadAllPresetsToFile(ImageTransfers::AllDataFileName);
    else
        s_.transfers.RebuildDeviceFromFile(ImageTransfers::AllDataFileName, BackupCheck(s_.table));
    busyPointer(false);
    enableMainWindow(true);
}

void CommandMenu::tell(const QString& text, bool warning) const {
    s_.dialogs.tell(text, warning ? DialogIcon::Warning : DialogIcon::Information);
}

void CommandMenu::enableMainWindow(bool on) const {
    hooks.mainWindowEnabled(on);
}

void CommandMenu::busyPointer(bool on) const {
    hooks.busyPointer(on);
}

void CommandMenu::presetDialogReady() const { hooks.presetDialogReady(); }

}  // namespace kp
