/*
 * Holds the English and Chinese text of every PresetMessage in one table, picked by
 * UiLanguage.ChineseUi. Alongside are builders for the recall notice, the disk-copy note and the
 * preset number label. Texts with %1, %2 or %3 are completed by their callers with QString::arg,
 * except the disk-copy note, which fills its own.
 */
#include "presets/preset_messages.h"

#include <array>

#include "base/chinese_captions.h"
#include "base/ui_language.h"
#include "presets/vpx_file.h"

namespace kp {

namespace {

// One message and its two texts, stored as UTF-8 literals.
struct Row {
    PresetMessage message;
    const char* english;
    const char* chinese;
};

// Lookup searches by message, so the order of rows does not matter; only the set of messages does.
constexpr auto kRows = std::to_array<Row>({
    {PresetMessage::DemoRefused, "Demo mode, This function disabled!", "演示模式，此功能无效！"},
    {PresetMessage::DemoNoUpload, "Demo mode, This function disabled!", "演示模式，无法启动下载！"},
    {PresetMessage::StoreFileOk, "Store file to PC Ok!", "保存文件到PC成功！"},
    {PresetMessage::UnknownFileType, "Unknow file type, please select again!",
     "文件类型不正确!请重新选择!"},
    {PresetMessage::UploadOk, "Upload to Device Ok !", "下载到设备成功 !"},
    {PresetMessage::DeviceStoreOk, "Upload to Device Ok !", "下载到机器成功！"},
    {PresetMessage::NameTooLong, "DO NOT input more then 16 Chars!", "请不要输入超过16个字符!"},
    {PresetMessage::AllNamesLoaded, "All Preset Name Loaded.", "所有预设名字已经调入"},
    {PresetMessage::LongProcedure, "This procedure will take some time, are you sure?",
     "这将花费几分钟时间,您确定吗?"},
    {PresetMessage::LongProcedureTitle, "Warning", "信息"},
    {PresetMessage::PortBusy,
     "The device is busy with another transfer; please try again when it has ended.",
     "设备正忙于另一项传输，请在其结束后再试。"},
    {PresetMessage::PleaseWait, "Please Wait......", "请等待......"},
    {PresetMessage::SectionNameEmpty, "Name empty! Please input chars!", "名字为空！请输入字符！"},
    {PresetMessage::SectionNameTooLong, "DO NOT input more than 7 Chars!",
     "请不要输入超过7个字符!"},
    {PresetMessage::SectionNameNotSingleByte,
     "Only single-byte characters can be stored in a preset name!",
     "预设名字只能保存单字节字符！"},
    {PresetMessage::SectionSlotEmpty, "Empty preset slot!", "这个预设位置是空的！"},
    {PresetMessage::FileUnreadable, "The file \"%1\" cannot be read; nothing was loaded.",
     "无法读取文件“%1”，未调入任何内容。"},
    {PresetMessage::FileTooShort,
     "The file \"%1\" holds %2 bytes, not a whole preset of %3; nothing was loaded.",
     "文件“%1”只有%2字节，不是%3字节的完整预设，未调入任何内容。"},
    {PresetMessage::NotAPreset,
     "The file \"%1\" is not a preset of this editor; nothing was loaded.",
     "文件“%1”不是本编辑器的预设，未调入任何内容。"},
    {PresetMessage::StoreFailed, "The preset could not be stored in \"%1\": %2",
     "无法把预设保存到“%1”：%2"},
    {PresetMessage::FolderNotMade, "the folder cannot be made", "无法创建文件夹"},
    {PresetMessage::ReplaceFile, "%1 already exists.\nDo you want to replace it?",
     "%1 已经存在。\n要替换它吗?"},
    {PresetMessage::UploadBusy, "The device is busy; the preset was shown but not uploaded.",
     "设备正忙，预设已显示但没有下载到设备。"},
    {PresetMessage::SectionFileUnreadable, "The file \"%1\" cannot be read; nothing was recalled.",
     "无法读取文件“%1”，未调用任何内容。"},
    {PresetMessage::SectionSlotNotAPreset,
     "Slot %1 of \"%2\" is not a preset of this editor; nothing was recalled.",
     "“%2”的第%1个位置不是本编辑器的预设，未调用任何内容。"},
    {PresetMessage::SectionSlotCut,
     "Slot %1 of \"%2\" is cut short by the end of the file; nothing was recalled.",
     "“%2”的第%1个位置被文件结尾截断，未调用任何内容。"},
    {PresetMessage::CurrentNotWritten, "The disk copy \"%1\" was not written: %2",
     "磁盘副本“%1”没有写入：%2"},
});
// Only the row count is checked, against the last enumerator plus one; which messages the rows
// carry is not checked.
static_assert(kRows.size() == static_cast<std::size_t>(PresetMessage::CurrentNotWritten) + 1,
              "kRows: one text per PresetMessage");

}  // namespace

// Linear search where the first matching row wins; a message with no row gives an empty string.
// Both texts are decoded as UTF-8, so the Chinese literals come through intact.
QString PresetText(const UiLanguage& language, PresetMessage message) {
    for (const Row& row : kRows)
        if (row.message == message)
            return QString::fromUtf8(language.ChineseUi ? row.chinese : row.english);
    return {};
}

QString RecallOkText(const UiLanguage& language, int presetNumber) {
    // Zero-padded to two digits, so preset 7 gives "Read from Device, Preset07. Ok" in English,
    // with no space before the number.
    const QString number = QStringLiteral("%1").arg(presetNumber, 2, 10, QLatin1Char('0'));
    return (language.ChineseUi ? QStringLiteral("读取设备预设") : QStringLiteral("Read from Device, Preset")) +
           number + QStringLiteral(". Ok");
}

// Empty when the disk copy was written. Otherwise the note starts with a newline, so it can be
// appended to another message. It carries the current-image file name and the reason in the UI
// language.
QString DiskCopyNote(const UiLanguage& language, bool written, const QString& why) {
    if (written) return {};
    const QString note = PresetText(language, PresetMessage::CurrentNotWritten);
    return QLatin1Char('\n') + note.arg(PresetFile::CurrentImageFileName, Localized(language, why));
}

QString PresetNumberText(int presetNumber) {
    // Gives "No.07" for preset 7; chosenPreset reads the number back from the last two characters.
    return QStringLiteral("No.%1").arg(presetNumber, 2, 10, QLatin1Char('0'));
}

}  // namespace kp
