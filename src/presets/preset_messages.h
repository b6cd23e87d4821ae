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
    // The editor's own messages; %1, %2, %3 are filled in by the caller.
    FileUnreadable,       // %1 file
    FileTooShort,         // %1 file, %2 its size, %3 the image size
    NotAPreset,           // %1 file: a byte holds a value its address cannot
    StoreFailed,          // %1 file, %2 why
    FolderNotMade,        // why a store failed
    ReplaceFile,          // %1 file
    UploadBusy,           // a preset file was shown, but the port was held
    SectionFileUnreadable,  // %1 file
    SectionSlotNotAPreset,  // %1 slot number 1..10, %2 file
    SectionSlotCut,         // %1 slot number 1..10, %2 file: the file ends inside the slot
    CurrentNotWritten,    // %1 "Current.Bin", %2 why
};

QString PresetText(const UiLanguage& language, PresetMessage message);

// "Read from Device, Preset05. Ok" for preset 5.
QString RecallOkText(const UiLanguage& language, int presetNumber);

// What a load or recall adds to its last message when "Current.Bin" was not written (why, in
// English, as the writer gave it): a line of its own; nothing when it was written.
QString DiskCopyNote(const UiLanguage& language, bool written, const QString& why);

// "No.05" for preset 5.
QString PresetNumberText(int presetNumber);

}  // namespace kp
