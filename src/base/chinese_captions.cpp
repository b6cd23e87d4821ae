/*
 * Supplies the Chinese captions of the program's windows as rows of control, index and text, and
 * turns English message, title and status texts into Chinese. Each caption function returns a
 * fresh vector; rows with an index of -1 or no control are passed on as they are. The lookup
 * functions return the English text unchanged when the Chinese interface is off or no table entry
 * matches. Exact message matches are tried before prefix matches, and a prefix match keeps
 * whatever follows the English prefix.
 */
#include "base/chinese_captions.h"

#include <utility>

#include "base/output_channels.h"
#include "base/ui_language.h"

namespace kp {

namespace {

using Rows = std::vector<CaptionRow>;

// Gives texts[i] the index first + i, so first 7 with five texts fills indexes 7 to 11; an empty
// list adds no row.
void addRange(Rows& rows, Ctl control, int first, const std::vector<QString>& texts) {
    for (size_t i = 0; i < texts.size(); ++i)
        rows.push_back({control, first + static_cast<int>(i), texts[i]});
}

// Both ends are included, so {234, 234} covers the single index 234.
struct Range { int first, last; };

// Label1 indexes of the main window that the Chinese table covers.
const std::vector<Range> kMainLabel1{{0, 5},     {12, 12},   {19, 19},   {219, 222}, {225, 229},
                                     {234, 234}, {235, 235}, {240, 240}, {320, 325}, {331, 347}};

// English -> Chinese of the messages, status and progress texts.
const std::vector<std::pair<QString, QString>> kMessagePairs{
    {"Nothing found!", "找不到设备!"},
    {"Communication Error, Disconnect!", "通讯错误,断开连接!"},
    {"DEMO @ USB NOT Connected", "演示模式 设备未连接"},
    {"Please Wait......", "请等待......"},
    {"Please wait......", "请等待......"},
    {"Read all data from Device, Ok!", "读取全部预设完成 !"},
    {"Please wait for Device data return !", "请等待设备数据返回!"},
    {"Receiving data Ok!", "读取数据完成!"},
    {"Device ReBuild is Done !", "全部预设恢复成功 !"},
    // The rebuild's progress text is built of these three and numbers.
    {"Preset", "预设"},
    {" Transmitting: ", " 传输: "},
    {" is done!", " 已经完成!"},
    {"Write Preset Name......", "写入预设名字......"},
    {"All Preset Name Loaded.", "所有预设名字已经调入"},
    {"Please reduce the character length to 24!", "请把字符缩减到24个!"},
    {"Password incorrect", "密码错误，请重新输入"},
    {"Passwords don't match ", "密码不相同，请重新输入 "},
    {"Insert 6 character", "输入六位字符"},
    {"System Lock", "系统锁定"},
    {"System Unlock", "系统解锁"},
    {"Are you sure want to Exit this program ?", "您确定要退出吗?"},
    {"Incorrect Value!", "非法的数值"},
    {"Copy not possible, Source=Destination", "通道相同不需要复制"},
    {"Demo mode, This function disabled!", "演示模式，此功能无效！"},
    {"Are you sure? ", "你确定吗? "},
    // The editor's own messages; the caller fills in %1 and %2.
    {"Could not write \"%1\": %2", "无法写入“%1”：%2"},
    {"The settings are in use now, but will not be kept for the next start.",
     "设置现已生效，但下次启动时不会保留。"},
    {"\"%1\" is missing or incomplete; nothing was sent to the device.",
     "“%1”丢失或不完整，没有向设备发送任何内容。"},
    {"Preset %1 of \"%2\" holds a value the device cannot take at byte %3; nothing was sent to "
     "the device.",
     "“%2”的预设%1在第%3字节含有设备不能接受的数值，没有向设备发送任何内容。"},
    {"The character \"%1\" cannot be sent to the device!", "字符“%1”无法发送到设备！"},
    // Why a file could not be written, where the system does not say it.
    {"it is a folder", "它是一个文件夹"},
    {"it is not a regular file", "它不是普通文件"},
};

// Titles of message boxes.
const std::vector<std::pair<QString, QString>> kTitlePairs{
    {"Insert Password", "输入密码"},
    {"New Password", "新密码"},
    {"Password incorrect", "密码错误"},
    {"Warning", "警告"},
    {"Copy Output", "复制输出"},
};

// Texts that begin with a fixed English part and carry a number or name after it.
const std::vector<std::pair<QString, QString>> kMessagePrefixes{
    {"Reading data: ", "读取数据: "},
    {"Receiving Preset data: ", "接收预设数据: "},
    {"Preparing the ReBuild data: ", "准备恢复数据: "},
};

}  // namespace

// Fixed rows come first and rule-built rows after them. The LblMenu indexes used here (4, 7 to 11,
// 12 to 19) do not overlap.
std::vector<CaptionRow> ChineseMainRows() {
    Rows rows;
    // Telling rows
    addRange(rows, Ctl::LblTap, 0, {"话筒", "效果", "音乐", "路由混音", "系统", "分频输出"});
    rows.push_back({Ctl::LblMenu, 4, "系统设置"});
    addRange(rows, Ctl::LblMenu, 7, {"电脑保存", "电脑调用", "全部预设备份", "全部预设恢复", "预设管理"});
    addRange(rows, Ctl::LblSourceIN, 0, {"模拟A", "模拟B", "光纤", "同轴"});
    addRange(rows, Ctl::Label1, 0, {"输入音源", "话筒输入音量", "反馈抑制器", "主输出音量"});
    rows.push_back({Ctl::Label1, 12, "全部静音"});
    addRange(rows, Ctl::Label3, 2, {"开启", "关闭"});
    for (auto [index, text] : std::vector<std::pair<int, QString>>{
             {91, "输出联动"}, {90, "粉红噪声"}, {11, "噪声门"}, {12, "激励器"}, {1, "RMS压缩器"},
             {75, "回声"}, {83, "混响"}, {20, "输出1-路由混合"}, {25, "辅助输出-路由混合"}})
        rows.push_back({Ctl::Frame1, index, text});
    // All six Frame2 indexes, 0 to 5, get the same caption.
    for (int i = 0; i <= 5; ++i) rows.push_back({Ctl::Frame2, i, "参量均衡器"});
    rows.push_back({Ctl::LblLimiter, 34, "类型"});
    rows.push_back({Ctl::LblLimiter, 71, "速度"});
    rows.push_back({Ctl::LblLimiter, 118, "拐点"});
    rows.push_back({Ctl::LblMixer, 0, "话筒"});
    rows.push_back({Ctl::LblMixer, 1, "效果左"});
    rows.push_back({Ctl::LblMixer, 24, "效果右"});
    rows.push_back({Ctl::LblOutCopy, -1, "输出复制"});
    rows.push_back({Ctl::LblLock, -1, "系统锁定"});
    // Rows built by rule
    for (int j = 0; j < 10; ++j)
        rows.push_back({Ctl::FrameMicEQ, j, QStringLiteral("均衡%1").arg(j + 1)});
    // One caption per output channel, numbered from 1, so index 0 reads as channel 1.
    for (int j = 0; j < kOutputChannels; ++j)
        rows.push_back({Ctl::LblPost, j, QStringLiteral("输出%1").arg(j + 1)});
    // Three captions per band: band j = 2 fills indexes 6, 7 and 8.
    for (int j = 0; j < 10; ++j) addRange(rows, Ctl::LblLPEQMIC, 3 * j, {"频率", "Q值", "增益"});
    // Even indexes take the first text and odd indexes the second, so 12 and 13, 14 and 15, and so
    // on form pairs.
    for (int i = 12; i <= 19; ++i) rows.push_back({Ctl::LblMenu, i, i % 2 == 0 ? "保存" : "调用"});
    return rows;
}

std::vector<CaptionRow> ChineseManagementRows() {
    Rows rows{{Ctl::Label7, -1, "界面窗口透明度"},
              {Ctl::Label8, -1, "界面皮肤样式"},
              {Ctl::Frame1, 0, "系统初始设定"},
              {Ctl::Frame1, 1, "设备Logo编辑"},
              {Ctl::Label3, -1, "设备显示屏显示Logo"},
              {Ctl::LblLimiter, 94, "保存"}};
    addRange(rows, Ctl::Option1, 0, {"样式1", "样式2", "样式3", "样式4"});
    return rows;
}

std::vector<CaptionRow> ChinesePresetNameRows() {
    return {{Ctl::Label1, 1, "预设列表"},
            {Ctl::Label1, 235, "索引号"},
            {Ctl::Label1, 0, "名字:"},
            {Ctl::LblMenu, 5, "保存"},
            {Ctl::LblMenu, 6, "调用"}};
}

std::vector<CaptionRow> ChinesePasswordRows() {
    return {{std::nullopt, -1, "密码设置"},     {Ctl::Label1, -1, "输入密码"},
            {Ctl::Label2, -1, "系统解锁"},      {Ctl::Command1, 1, "退出"},
            {Ctl::Command1, 0, "确定"},         {Ctl::Label3, 0, "解锁"},
            {Ctl::Label3, 1, "加锁"},           {Ctl::Command1, 3, "确定"},
            {Ctl::Command1, 2, "配置新密码"},   {Ctl::Label5, 0, "输入密码"},
            {Ctl::Label5, 1, "再次输入密码"},   {Ctl::Command1, 4, "取消"},
            {Ctl::Command1, 5, "确定"}};
}

std::vector<CaptionRow> ChineseCopyOutRows() {
    return {{std::nullopt, -1, "输出通道复制"},
            {Ctl::Label1, 0, "输出源"},
            {Ctl::Label1, 1, "复制到"},
            {Ctl::Command1, 0, "确定"},
            {Ctl::Command1, 1, "取消"}};
}

std::vector<CaptionRow> ChineseMessageBoxRows() {
    return {{Ctl::MsgLbl, -1, "您确定要退出吗?"}, {Ctl::LblMenu, 7, "确定"}, {Ctl::LblMenu, 8, "取消"}};
}

// Linear scan over the inclusive ranges of kMainLabel1: 4 and 240 are covered, 6 and 236 are not.
bool IsChineseMainLabel1(int index) {
    for (const auto& r : kMainLabel1)
        if (index >= r.first && index <= r.last) return true;
    return false;
}

// The linkDown text is the same Chinese text that kMessagePairs gives for "DEMO @ USB NOT
// Connected".
QString ChineseStatusText(bool linkDown) {
    return linkDown ? QStringLiteral("演示模式 设备未连接") : QStringLiteral("设备已连接");
}

// Titles need an exact match; unlike Localized, no prefix matching is done.
QString LocalizedTitle(const UiLanguage& language, const QString& english) {
    if (!language.ChineseUi) return english;
    for (const auto& [en, zh] : kTitlePairs)
        if (en == english) return zh;
    return english;
}

// Both the template and `why` are localized, so a reason from the table such as "it is a folder"
// is translated, while a reason the table lacks stays in English. The two-argument arg fills %1
// and %2 in one pass, so a file name that contains "%2" is not substituted a second time.
QString CouldNotWriteText(const UiLanguage& language, const QString& fileName, const QString& why) {
    return Localized(language, QStringLiteral("Could not write \"%1\": %2"))
        .arg(fileName, Localized(language, why));
}

// The first match wins, so the order of the tables decides the result. "Reading data: 45%" finds
// no exact pair, matches the prefix "Reading data: " and returns its Chinese prefix followed by
// "45%". A whole rebuild progress text such as "Preset01 Transmitting: 5%" matches neither table,
// so its pieces must be localized one at a time.
QString Localized(const UiLanguage& language, const QString& english) {
    if (!language.ChineseUi) return english;
    for (const auto& [en, zh] : kMessagePairs)
        if (en == english) return zh;
    for (const auto& [en, zh] : kMessagePrefixes)
        if (english.startsWith(en)) return zh + english.mid(en.size());
    return english;
}

}  // namespace kp
