#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>
#include <optional>
#include <functional>
#include <vector>

#include "widgets/control_array.h"
#include "widgets/controls.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kp {

class Dialogs;
class SettingsFile;
struct UiLanguage;

// frmManagement ("Advance Management"): skin style, window transparency and the device logo.
class OptionsWindow : public QWidget {
public:
    struct Hooks {
        std::function<void(int skinIndex)> applySkin;  // the command menu's skin entries
        std::function<void(int alpha)> setAlpha;        // on the main window, then on this one
        std::function<void(const QString&, const QString&)> writeLogo;  // to the device
        std::function<QPixmap(int style)> stylePreview; // Image1(0..3)
        std::function<void()> startDrag;  // the system's window move; tests count it
    };

    // The skin each style option applies: "Style - 1".."Style - 4" -> SkinIndex 2, 1, 0, 3.
    static constexpr std::array<int, 4> kStyleSkin{2, 1, 0, 3};
    // The skin a SkinStyle record applies; none for a record outside 0..3.
    static std::optional<int> SkinOfStyle(int style) {
        if (style < 0 || style >= static_cast<int>(kStyleSkin.size())) return std::nullopt;
        return kStyleSkin[static_cast<std::size_t>(style)];
    }
    static constexpr double kFillLeft = 5220;
    static constexpr double kTrackLeft = 5160, kTrackWidth = 2925;
    static constexpr double kThumbRightMargin = 1060;  // max Left = track right - this

    OptionsWindow(SettingsFile& settings, Dialogs& dialogs, const UiLanguage& language, Hooks hooks,
                  QWidget* parent = nullptr);

    void Form_Load();
    void Option1_Click(int index);
    void thumbPressed(double xTwips);           // MouseDown of Image7(58)
    void thumbMoved(double xTwips, Qt::MouseButtons buttons);  // MouseMove of Image7(58)
    void LblLimiter94_Click();                   // "Save"
    void ImgClose_Click(int index);
    void ApplyChineseManagement();
    void setBackground(const QPixmap& skin);
    const QPixmap& background() const { return background_; }
    // Shows the logo lines read from the device in the boxes and the previews.
    void setLogoLines(const QString& line1, const QString& line2);

    double thumbLeft() const { return thumbLeft_; }
    double fillWidth() const { return fillWidth_; }

    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label3 = nullptr;
    std::array<QWidget*, 2> Frame1{};
    std::array<QRadioButton*, 4> Option1{};
    std::array<QLabel*, 4> Image1{};
    QWidget* Image7 = nullptr;  // the transparency thumb, Image7(58)
    QLabel* Image9 = nullptr;   // its fill bar
    QLineEdit* TxtMasterVoume = nullptr;
    std::array<QLabel*, 2> Label1{};  // the logo preview lines
    std::array<QLineEdit*, 2> Text3{};
    QPushButton* LblLimiter94 = nullptr;  // "Save"
    ControlArray<ImageControl> ImgClose;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void placeThumb(double left);
    void startDrag();

    SettingsFile& settings_;
    Dialogs& dialogs_;
    const UiLanguage& language_;
    Hooks hooks_;
    QPixmap background_;
    QWidget* container_ = nullptr;
    std::vector<QWidget*> dragAreas_;
    bool previewsPainted_ = false;
    double thumbLeft_ = kFillLeft;
    double fillWidth_ = 555;
    int pressX_ = 0;
    double min_ = kTrackLeft;
    double max_ = kTrackLeft + kTrackWidth - kThumbRightMargin;
};

}  // namespace kp
