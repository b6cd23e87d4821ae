#pragma once

#include <QDialog>
#include <QPixmap>

#include <array>
#include <functional>

#include "widgets/control_array.h"
#include "widgets/controls.h"

class QLineEdit;
class QTableWidget;

namespace kp {

class CommandMenu;
class DeviceLink;
class Dialogs;
class PictureSet;
class PresetNames;
struct UiLanguage;

// The device preset dialog (frmPresetName): the 20 device presets with the names the device
// holds, a number and a name box, STORE (the device's current settings under that number and
// name) and RECALL (that preset into the device and onto the screen). Borderless, modal over the
// main window, dragged by its background; STORE, RECALL and the close button close it.
class PresetNameDialog : public QDialog {
    Q_OBJECT
public:
    struct Services {
        const PictureSet& pictures;
        const UiLanguage& language;
        Dialogs& dialogs;
        DeviceLink& link;
        PresetNames& names;
        CommandMenu& menu;  // commands 5 and 6 of the main window
        // The main window's "Device Current Preset" box after a recall.
        std::function<void(const QString&)> setCurrentPreset;
        std::function<void(QWidget*)> startDrag;  // moves a borderless window with the mouse
    };

    static inline const QString kHeader = QStringLiteral("Preset Names");

    PresetNameDialog(Services services, QWidget* owner);

    // Fills the grids, reads the names from the device and chooses preset 1.
    void Form_Load();
    // Choosing a row of grid 0 or 1; the header row and rows without a preset do nothing.
    void PresetList_Click(int grid);
    // 5 "STORE", 6 "RECALL" (pictures and captions alike).
    void ImgMenu2_Click(int index);
    // 0 closes; 1 and 2 do nothing.
    void ImgClose_Click(int index);
    // Every way of closing ends here.
    void done(int result) override;

    // The status line.
    void setInfo(const QString& text);
    // Enabled again with STORE and RECALL shown (the end of a device operation).
    void showActions();

    bool PresetDialogOpen() const { return open_; }
    // The preset whose number stands in the number box, 1..20.
    int chosenPreset() const;

    std::array<QTableWidget*, 2> PresetList{};
    QLineEdit* numberBox = nullptr;  // TxtGEQ(24), takes no typing
    QLineEdit* nameBox = nullptr;    // TxtGEQ(0)
    CaptionLabel* MsgLbl = nullptr;
    KP_CONTROLS(ImageControl, ImgMenu2);
    KP_CONTROLS(CaptionLabel, LblMenu);
    KP_CONTROLS(ImageControl, ImgClose);
    KP_CONTROLS(CaptionLabel, Label1);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableWidget* makeGrid(int grid);
    void setCell(int grid, int row, int column, const QString& text);
    QString cell(int grid, int row, int column) const;
    // Grid and row of preset n.
    static std::pair<int, int> placeOf(int preset);
    void resetName();
    void setActing(bool acting);
    void store();
    void recall();
    void applyChinese();

    Services s_;
    QPixmap background_;
    bool open_ = false;
};

}  // namespace kp
