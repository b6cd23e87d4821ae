#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <functional>

#include "presets/section_preset_file.h"
#include "resources/picture_kinds.h"
#include "widgets/control_array.h"
#include "widgets/controls.h"

class QLineEdit;
class QPushButton;

namespace kp {

struct MainControls;
class PictureSet;
class SectionPresets;

// A slot picture: the preset key ImgPresets(10 + i), lit ImgPresets(20 + i) while its slot is
// the chosen one, with the slot's number on it.
class SlotPicture : public StateImage<LampState> {
public:
    SlotPicture(const PictureSet& pictures, int picture, const QString& number, QWidget* parent);
    const QString& number() const { return number_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString number_;
};

// The section preset controls of the main window: the frames "Music", "Microphone" and
// "Speaker" on the System page and "Effects Presets" on the Effects page, each with its slot
// choice, its name box TxtName and STORE / RECALL (command menu entries 12..19), and the page
// name boxes PTxt. They are the name boxes of the section presets and show the chosen slot.
class SectionPresetFrames : public QObject {
public:
    // `menu` runs a command menu entry (ImgMenu_Click).
    SectionPresetFrames(MainControls& controls, const PictureSet& pictures,
                        SectionPresets& presets, std::function<void(int)> menu);

    // Chooses slot 0..9 of a section: marks its button and shows its name.
    void chooseSlot(SectionKind kind, int slot);
    // Slot 0 of music, microphone, speaker and effects, in that order.
    void selectFirstSlots();

    KP_CONTROLS(QPushButton, MusicBtn);
    KP_CONTROLS(QPushButton, MicBtn);
    KP_CONTROLS(QPushButton, SpkBtn);
    KP_CONTROLS(SlotPicture, MusicPresets);
    KP_CONTROLS(SlotPicture, MICPresets);
    KP_CONTROLS(SlotPicture, SpkPresets);
    KP_CONTROLS(SlotPicture, EPresets);
    KP_CONTROLS(QLineEdit, TxtName);
    KP_CONTROLS(QLineEdit, PTxt);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Frame;
    static const std::array<Frame, 4>& frames();
    static const Frame& frameOf(SectionKind kind);
    void build(const Frame& f, MainControls& controls, const PictureSet& pictures);
    void buildPageNames(MainControls& controls);
    void showChosen(const Frame& f);

    SectionPresets& presets_;
    std::function<void(int)> menu_;
};

}  // namespace kp
