#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "base/control_names.h"

namespace kp {

struct UiLanguage;

// One Chinese caption: the control array, the index (-1 for a single control) and the text.
// A row without a control is the window's own caption.
struct CaptionRow {
    std::optional<Ctl> control;
    int index;
    QString chinese;
};

// The caption tables, one per window, as the windows apply them when ChineseUi is set.
std::vector<CaptionRow> ChineseMainRows();
std::vector<CaptionRow> ChineseManagementRows();
std::vector<CaptionRow> ChinesePresetNameRows();
std::vector<CaptionRow> ChinesePasswordRows();
std::vector<CaptionRow> ChineseCopyOutRows();
std::vector<CaptionRow> ChineseMessageBoxRows();

// The Label1 captions of the main window that take their Chinese text by rule ("MUTE" -> "静音").
bool IsChineseMainLabel1(int index);
inline const QString kMuteCaption = QStringLiteral("MUTE");
inline const QString kMuteChinese = QStringLiteral("静音");

// The main window's status label in Chinese.
QString ChineseStatusText(bool linkDown);

// A message, status or progress text in the language of the program (English as written when
// ChineseUi is clear, or when the text has no Chinese counterpart).
QString Localized(const UiLanguage& language, const QString& english);
// The same for the title of a message box.
QString LocalizedTitle(const UiLanguage& language, const QString& english);

// "Could not write "<file>": <why>", why being the writer's reason in English.
QString CouldNotWriteText(const UiLanguage& language, const QString& fileName, const QString& why);

}  // namespace kp
