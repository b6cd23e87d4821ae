#include "presets/preset_messages.h"

#include <array>

#include "base/ui_language.h"

namespace kp {

namespace {

struct Row {
    PresetMessage message;
    const char* english;
    const char* chinese;  // nullptr: English in both
};

constexpr std::array<Row, 16> kRows{{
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
    {PresetMessage::SectionNameEmpty, "Name empty! Please input chars!", nullptr},
    {PresetMessage::SectionNameTooLong, "DO NOT input more than 7 Chars!", nullptr},
    {PresetMessage::SectionNameNotSingleByte,
     "Only single-byte characters can be stored in a preset name!", nullptr},
    {PresetMessage::SectionSlotEmpty, "Empty preset slot!", nullptr},
}};

}  // namespace

QString PresetText(const UiLanguage& language, PresetMessage message) {
    for (const Row& row : kRows)
        if (row.message == message)
            return QString::fromUtf8(language.ChineseUi && row.chinese ? row.chinese : row.english);
    return {};
}

QString RecallOkText(const UiLanguage& language, int presetNumber) {
    const QString number = QStringLiteral("%1").arg(presetNumber, 2, 10, QLatin1Char('0'));
    return (language.ChineseUi ? QStringLiteral("读取设备预设") : QStringLiteral("Read from Device, Preset")) +
           number + QStringLiteral(". Ok");
}

QString PresetNumberText(int presetNumber) {
    return QStringLiteral("No.%1").arg(presetNumber, 2, 10, QLatin1Char('0'));
}

}  // namespace kp
