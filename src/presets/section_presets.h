#pragma once

#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "presets/command_menu.h"
#include "presets/section_preset_file.h"

namespace kp {

class DeviceLink;
class Dialogs;
class EventPump;
class ParamImage;
class PresetsFolder;
class ScreenRefresh;
struct SavedTexts;
struct UiLanguage;

struct SectionPresetServices {
    DeviceLink& link;
    ParamImage& image;
    ScreenRefresh& refresh;
    SavedTexts& texts;
    Dialogs& dialogs;
    const PresetsFolder& folder;
    const UiLanguage& language;
    EventPump& pump;
    // The window, wait notice, pointer and output-link hooks the file load uses too.
    const CommandMenu::Hooks& window;
};

// The ten named slots of each of the music, microphone, speaker and effects sections: the slot
// chosen per section, its name shown, the section stored into it or recalled from it (the
// recall applies the section to the screen and the device, frame by frame).
class SectionPresets {
public:
    // The name boxes. Unset hooks do nothing; the name boxes then read "".
    struct Hooks {
        std::function<QString(int)> nameText;                    // TxtName(box)
        std::function<void(int, const QString&)> setNameText;    // TxtName(box)
        std::function<void(int, const QString&)> setPageName;    // PTxt(box), boxes 0..2
    };

    explicit SectionPresets(SectionPresetServices services) : s_(services) {}

    // Chooses slot 0..9 of a section and shows its name (read from disk each time).
    void chooseSlot(SectionKind kind, int slot);
    int slotOffset(SectionKind kind) const { return offsets_[index(kind)]; }
    int chosenSlot(SectionKind kind) const {
        return offsets_[index(kind)] / LayoutOf(kind).slotSize;
    }

    // Menu entries 12..19 once the demo state is ruled out: even stores, odd recalls.
    void menuEntry(int menuIndex);
    // 12 music, 14 microphone, 16 speaker, 18 effects; offset of the slot to write.
    void StoreSectionPreset(int menuIndex, int slotOffset);
    // 13, 15, 17, 19: the section's chosen slot.
    void RecallSectionPreset(int menuIndex);

    // Image bytes of the section that a recall writes (for the speaker only those its apply
    // shows and sends; the mixers and the sixth block stay).
    std::vector<int> recalledBytes(SectionKind kind) const;

    Hooks hooks;

private:
    static int index(SectionKind kind) { return static_cast<int>(kind); }
    bool slotFitsRanges(const SectionLayout& layout, const QByteArray& file, int offset) const;
    void applySection(SectionKind kind);
    void tell(const QString& text, bool warning = false) const;
    void windowEnabled(bool on) const;
    void busyPointer(bool on) const;
    void closeWait() const;
    QString nameText(int box) const;

    SectionPresetServices s_;
    std::array<int, 4> offsets_{};
};

}  // namespace kp
