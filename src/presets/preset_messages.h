#pragma once

#include <QString>

namespace kp {

struct UiLanguage;

// The messages of the command menu, the device preset dialog and the type lists. One English
// text can have two Chinese ones (the upload message differs between the menu and the dialog),
// so these are looked up by meaning, not by their English text.
enum class PresetMessage {
    DemoRefused,          // a command that needs the device, in the demo state
    DemoNoUpload,         // a preset file was shown, but cannot be uploaded
    StoreFileOk,
    UnknownFileType,
    UploadOk,             // preset file uploaded
    DeviceStoreOk,        // device preset stored by the dialog
    NameTooLong,
    AllNamesLoaded,
    LongProcedure,        // "BackUp" / "ReBuild" question
    LongProcedureTitle,
    PortBusy,             // a command that cannot start while another exchange holds the port
    PleaseWait,
    SectionNameEmpty,     // section preset store without a name
    SectionNameTooLong,   // more than 7 characters
    SectionNameNotSingleByte,
    SectionSlotEmpty,     // recall of a slot that was never stored
};

QString PresetText(const UiLanguage& language, PresetMessage message);

// "Read from Device, Preset05. Ok" for preset 5.
QString RecallOkText(const UiLanguage& language, int presetNumber);

// "No.05" for preset 5.
QString PresetNumberText(int presetNumber);

}  // namespace kp
