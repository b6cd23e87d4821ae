/*
 * Checks the Chinese caption tables and the lookups built on them. The rows map a control array
 * and index to Chinese text. Further checks cover which Label1 indices take Chinese, the status
 * text for the demo and connected states, and messages that follow the language flag. Last,
 * ApplyCaptionRows puts rows onto widgets through a lookup callback, so a map of a few widgets
 * stands in for a whole window.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <map>

#include "base/ui_language.h"
#include "shell/caption_apply.h"
#include "base/chinese_captions.h"

namespace kp {
namespace {

// A linear search returns the first matching row's text, or an empty string when no row has that
// control and index; the tests use the empty result to check that a row is absent.
QString find(const std::vector<CaptionRow>& rows, Ctl control, int index) {
    for (const auto& r : rows)
        if (r.control == control && r.index == index) return r.chinese;
    return {};
}

TEST(ChineseCaptionsTest, MainTableTellingAndRuleRows) {
    const auto rows = ChineseMainRows();
    struct Case {
        Ctl control;
        int index;
        const char* chinese;
    } cases[] = {
        {Ctl::LblTap, 0, "话筒"},
        {Ctl::LblTap, 5, "分频输出"},
        {Ctl::LblMenu, 4, "系统设置"},
        {Ctl::LblMenu, 11, "预设管理"},
        {Ctl::LblSourceIN, 2, "光纤"},
        {Ctl::Label1, 12, "全部静音"},
        {Ctl::Label3, 3, "关闭"},
        {Ctl::Frame1, 91, "输出联动"},
        {Ctl::Frame1, 25, "辅助输出-路由混合"},
        {Ctl::Frame2, 5, "参量均衡器"},
        {Ctl::LblLimiter, 118, "拐点"},
        {Ctl::LblMixer, 24, "效果右"},
        {Ctl::LblOutCopy, -1, "输出复制"},
        {Ctl::LblLock, -1, "系统锁定"},
        {Ctl::FrameMicEQ, 9, "均衡10"},
        {Ctl::LblPost, 4, "输出5"},
        {Ctl::LblLPEQMIC, 28, "Q值"},
        {Ctl::LblLPEQMIC, 29, "增益"},
        {Ctl::LblMenu, 12, "保存"},
        {Ctl::LblMenu, 19, "调用"},
    };
    // On failure, printing the control's name and index points at the row that differs.
    for (const auto& c : cases)
        EXPECT_EQ(find(rows, c.control, c.index), QString::fromUtf8(c.chinese))
            << CtlText(c.control) << " " << c.index;
    // A control with no row keeps its English caption.
    EXPECT_TRUE(find(rows, Ctl::LblPost, 5).isEmpty()) << "the sixth tab keeps CH 6";
    EXPECT_TRUE(find(rows, Ctl::LblMenu, 5).isEmpty());
}

TEST(ChineseCaptionsTest, RuleListsAndStatus) {
    // The indices sit on both sides of the accepted set's edges: 5 and 6, 11 and 12, 218 and 219,
    // 229 and 230, 347 and 348.
    for (int i : {0, 5, 12, 19, 219, 229, 234, 240, 320, 347}) EXPECT_TRUE(IsChineseMainLabel1(i)) << i;
    for (int i : {6, 11, 218, 223, 230, 330, 348}) EXPECT_FALSE(IsChineseMainLabel1(i)) << i;
    EXPECT_EQ(ChineseStatusText(true), QString::fromUtf8("演示模式 设备未连接"));
    EXPECT_EQ(ChineseStatusText(false), QString::fromUtf8("设备已连接"));
}

TEST(ChineseCaptionsTest, MessagesFollowTheFlag) {
    // chinese{true} sets the flag; the default-made english leaves every text as given.
    UiLanguage english, chinese{true};
    struct Case { const char* en; const char* zh; } cases[] = {
        {"Nothing found!", "找不到设备!"},
        {"Please wait......", "请等待......"},
        {"Reading data: 40%", "读取数据: 40%"},
        {"Receiving Preset data: 07", "接收预设数据: 07"},
        {"Passwords don't match ", "密码不相同，请重新输入 "},
        {"Something else", "Something else"},
    };
    // "Something else" has no translation and comes back unchanged under the Chinese flag too.
    for (const auto& c : cases) {
        EXPECT_EQ(Localized(english, c.en), c.en);
        EXPECT_EQ(Localized(chinese, c.en), QString::fromUtf8(c.zh));
    }
    // The same English key gives a shorter text through LocalizedTitle than through Localized.
    EXPECT_EQ(LocalizedTitle(chinese, "Password incorrect"), QString::fromUtf8("密码错误"));
    EXPECT_EQ(Localized(chinese, "Password incorrect"), QString::fromUtf8("密码错误，请重新输入"));
}

TEST(ChineseCaptionsTest, RowsReachTheControlsTheyName) {
    QWidget window;
    QPushButton button("OK", &window);
    QLabel label("Lock", &window);
    QGroupBox frame("Output Linked", &window);
    std::map<std::pair<Ctl, int>, QWidget*> controls{
        {{Ctl::Command1, 0}, &button}, {{Ctl::LblLock, -1}, &label}, {{Ctl::Frame1, 91}, &frame}};
    // The window's own caption has no control; a control the window lacks is passed over.
    const std::vector<CaptionRow> rows{{Ctl::Command1, 0, "确定"},
                                       {Ctl::LblLock, -1, "系统锁定"},
                                       {Ctl::Frame1, 91, "输出联动"},
                                       {std::nullopt, -1, "密码设置"},
                                       {Ctl::MsgLbl, 3, "不存在"}};
    // The callback returns nullptr for pairs missing from the map, and ApplyCaptionRows passes
    // such rows over.
    const int set = ApplyCaptionRows(rows, window, [&](Ctl c, int i) -> QWidget* {
        const auto it = controls.find({c, i});
        return it == controls.end() ? nullptr : it->second;
    });
    // Four of the five rows take effect: the three controls, plus the window title from the row
    // with no control; the MsgLbl row finds no widget.
    EXPECT_EQ(set, 4);
    EXPECT_EQ(button.text(), QString::fromUtf8("确定"));
    EXPECT_EQ(label.text(), QString::fromUtf8("系统锁定"));
    EXPECT_EQ(frame.title(), QString::fromUtf8("输出联动"));
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("密码设置"));
}

}  // namespace
}  // namespace kp
