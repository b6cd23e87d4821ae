#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

#include "presets/section_preset_file.h"

class QLineEdit;
class QPushButton;

namespace kp {

class SectionPresets;

// Slot choice of one section preset: P1..P3 and seven numbered slots (music, microphone,
// speaker) or ten buttons (effects), the name box, and STORE / RECALL, which go through the
// command menu so the demo state refuses them there.
class SectionPresetPanel : public QDialog {
    Q_OBJECT
public:
    SectionPresetPanel(SectionKind kind, SectionPresets& presets,
                       std::function<void(int)> menuClick, QWidget* owner);

    SectionKind kind() const { return kind_; }

    // P1..P3 of music, microphone and speaker (index 0..2).
    void PBtn_Click(int index);
    // The numbered slots: 0..6 = slots 3..9 (music, microphone, speaker), 0..9 (effects).
    void Presets_Click(int index);
    // Shows the section's chosen slot and its name.
    void showChosen();

    // The name box as TxtName(box): the store reads it, a refused name clears it.
    QLineEdit* TxtName = nullptr;
    std::vector<QPushButton*> PButtons;     // "P1".."P3"; empty for effects
    std::vector<QPushButton*> SlotButtons;  // the numbered slots
    QPushButton* storeButton = nullptr;
    QPushButton* recallButton = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paint();

    SectionKind kind_;
    SectionPresets& presets_;
    std::function<void(int)> menuClick_;
};

// The name box's key filter: a typed character with no single-byte code is dropped.
bool TxtName_KeyPress(const QString& typed);

}  // namespace kp
