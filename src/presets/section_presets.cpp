/*
 * Stores and recalls section presets. The chosen slot's file offset is kept per section; a store
 * checks the name box, then writes the image's section into that slot. A recall checks the slot's
 * state and ranges, writes the recalled bytes into "Current.Bin", sets them in the image and
 * applies the section through ScreenRefresh with the window disabled and a wait shown. Messages go
 * to the dialogs with an information or warning icon.
 */
#include "presets/section_presets.h"

#include <algorithm>
#include <span>

#include "base/settings_file.h"
#include "link/device_link.h"
#include "link/param_image.h"
#include "params/param_table.h"
#include "params/range_check.h"
#include "params/saved_texts.h"
#include "platform/dialogs.h"
#include "platform/event_pump.h"
#include "presets/preset_messages.h"
#include "presets/screen_refresh.h"
#include "presets/vpx_file.h"

namespace kp {

namespace {

// Runs of consecutive addresses, the patches of "Current.Bin".
std::vector<std::pair<int, int>> runsOf(const std::vector<int>& sorted) {
    // Expects addresses in ascending order. Example: {3, 4, 5, 9} gives (3, 3) and (9, 1); a
    // repeated address starts a run of its own.
    std::vector<std::pair<int, int>> runs;  // first, count
    for (int a : sorted) {
        if (!runs.empty() && runs.back().first + runs.back().second == a)
            ++runs.back().second;
        else
            runs.push_back({a, 1});
    }
    return runs;
}

}  // namespace

void SectionPresets::chooseSlot(SectionKind kind, int slot) {
    // A slot outside 0..9 is ignored and leaves the chosen offset as it was.
    if (slot < 0 || slot >= SectionLayout::kSlots) return;
    const SectionLayout& layout = LayoutOf(kind);
    offsets_[index(kind)] = layout.slotOffset(slot);
    const QString name =
        SectionPresetFile::ReadName(s_.folder, layout, offsets_[index(kind)]);
    if (hooks.setNameText) hooks.setNameText(layout.nameBox, name);
    // Effects has no page name, so only its name box is set.
    if (kind != SectionKind::Effects && hooks.setPageName) hooks.setPageName(layout.nameBox, name);
}

void SectionPresets::menuEntry(int menuIndex) {
    const auto kind = SectionOfMenu(menuIndex);
    if (!kind) return;
    // STORE stores at the chosen slot's offset; the entry after it, RECALL, recalls that slot.
    if (menuIndex == LayoutOf(*kind).menuStore)
        StoreSectionPreset(menuIndex, slotOffset(*kind));
    else
        RecallSectionPreset(menuIndex);
}

void SectionPresets::StoreSectionPreset(int menuIndex, int offset) {
    const auto kind = SectionOfMenu(menuIndex);
    if (!kind) return;
    const SectionLayout& layout = LayoutOf(*kind);
    const QString name = nameText(layout.nameBox);
    // Checked in this order so each case gets its own message; CentredName would refuse the first
    // two as well, without saying which.
    if (name.isEmpty()) {
        tell(PresetText(s_.language, PresetMessage::SectionNameEmpty));
        return;
    }
    if (name.size() > SectionPresetFile::kMaxNameLength) {
        tell(PresetText(s_.language, PresetMessage::SectionNameTooLong));
        // Only a name that is too long clears the box; an empty name or one that is not
        // single-byte leaves it as it is.
        if (hooks.setNameText) hooks.setNameText(layout.nameBox, QString());
        return;
    }
    // A pasted character the file cannot hold in one byte.
    const auto centred = SectionPresetFile::CentredName(name);
    if (!centred) {
        tell(PresetText(s_.language, PresetMessage::SectionNameNotSingleByte));
        return;
    }
    // The page shows the new name before the file is written.
    if (*kind != SectionKind::Effects && hooks.setPageName) hooks.setPageName(layout.nameBox, name);

    QString error;
    if (!SectionPresetFile::WriteRecord(s_.folder, layout, offset,
                                        SectionPresetFile::BuildRecord(layout, *centred, s_.image),
                                        s_.language, &error)) {
        tell(error, true);
        return;
    }
    tell(PresetText(s_.language, PresetMessage::StoreFileOk));
}

std::vector<int> SectionPresets::recalledBytes(SectionKind kind) const {
    const SectionLayout& layout = LayoutOf(kind);
    std::vector<int> bytes;
    // The speaker section returns only the parameters SpeakerSetting accepts whose image byte lies
    // inside the section, and it has no start-gain pair.
    if (kind == SectionKind::Speaker) {
        // The channels' settings; the mixers and the sixth block keep the image's bytes.
        const ParamTable& table = s_.refresh.table();
        for (ParamId id = 0; id < table.size(); ++id) {
            const int a = table[id].image;
            if (SpeakerSetting(table[id]) && a >= layout.imageFirst &&
                a < layout.imageFirst + layout.imageCount)
                bytes.push_back(a);
        }
        std::sort(bytes.begin(), bytes.end());
        return bytes;
    }
    for (int i = 0; i < layout.imageCount; ++i) bytes.push_back(layout.imageFirst + i);
    if (layout.startGain >= 0) bytes.insert(bytes.end(), {layout.startGain, layout.startGain + 1});
    // Sorted, so runsOf can join consecutive addresses into patches.
    std::sort(bytes.begin(), bytes.end());
    return bytes;
}

void SectionPresets::RecallSectionPreset(int menuIndex) {
    const auto kind = SectionOfMenu(menuIndex);
    if (!kind) return;
    const SectionLayout& layout = LayoutOf(*kind);
    const int offset = slotOffset(*kind);

    const QString fileName = QString::fromLatin1(layout.fileName);
    const auto file = SectionPresetFile::ReadAll(s_.folder, layout);
    // A missing file is not a failure here: it reads as no bytes and reaches the empty-slot
    // message below.
    if (!file) {
        tell(PresetText(s_.language, PresetMessage::SectionFileUnreadable).arg(fileName), true);
        return;
    }
    const auto state = SectionPresetFile::StateOf(*file, layout, offset);
    if (state == SectionPresetFile::SlotState::Empty) {
        tell(PresetText(s_.language, PresetMessage::SectionSlotEmpty));
        return;
    }
    const bool cut = state == SectionPresetFile::SlotState::Cut;
    // A cut slot is excluded first, so slotFitsRanges can rely on the whole record being in the
    // file.
    if (cut || !slotFitsRanges(layout, *file, offset)) {
        tell(PresetText(s_.language,
                        cut ? PresetMessage::SectionSlotCut : PresetMessage::SectionSlotNotAPreset)
                 .arg(QString::number(chosenSlot(*kind) + 1), fileName),
             true);
        return;
    }

    // Slot byte of image byte a: the section from byte 16, the pair right after it.
    auto slotByte = [&](int a) {
        // Example, music: image byte 192 is section byte 0, file byte offset + 16; start-gain byte
        // 724 is section byte 112, file byte offset + 128.
        const int at = a >= layout.imageFirst && a < layout.imageFirst + layout.imageCount
                           ? a - layout.imageFirst
                           : layout.imageCount + (a - layout.startGain);
        return static_cast<std::uint8_t>(file->at(offset + SectionLayout::kNameSize + at));
    };
    const std::vector<int> bytes = recalledBytes(*kind);
    std::vector<FilePatch> runs;
    for (const auto& [first, count] : runsOf(bytes)) {
        QByteArray run;
        for (int a = first; a < first + count; ++a) run.append(static_cast<char>(slotByte(a)));
        runs.push_back({first, run});
    }
    // Nothing reads the disk copy back, so a failure to write it is told at the end, not a stop.
    QString why;
    // Written before the image is changed; the image bytes are set whatever this write returns.
    const bool copied = PresetFile::WriteCurrentImage(s_.folder, runs, &why);
    const QString diskNote = DiskCopyNote(s_.language, copied, why);
    for (int a : bytes) s_.image.SetImageByte(a, slotByte(a));

    s_.window.showWait(PresetText(s_.language, PresetMessage::PleaseWait));
    // Pumped so the wait message paints before the window is disabled and the apply starts.
    s_.pump.pump();
    windowEnabled(false);
    busyPointer(true);

    applySection(*kind);

    // With the link down the section has still been applied to the screen; the message then says
    // the device was refused, followed by the disk note.
    if (s_.link.LinkDown) {
        windowEnabled(true);
        tell(PresetText(s_.language, PresetMessage::DemoRefused) + diskNote);
        closeWait();
        busyPointer(false);
        return;
    }
    closeWait();
    busyPointer(false);
    tell(PresetText(s_.language, PresetMessage::UploadOk) + diskNote);
    windowEnabled(true);
}

// The slot's section bytes and start-gain pair, each against the values its address holds.
bool SectionPresets::slotFitsRanges(const SectionLayout& layout, const QByteArray& file,
                                    int offset) const {
    const auto bytesAt = [&](int at, int count) {
        return std::span<const std::uint8_t>(
            reinterpret_cast<const std::uint8_t*>(file.constData()) + offset + at,
            static_cast<std::size_t>(count));
    };
    const int sectionAt = SectionLayout::kNameSize;
    const ImageValues values(s_.refresh.table());
    // A foreign byte anywhere in the section refuses the slot; the start-gain pair is checked only
    // when the layout has one.
    if (values.firstForeign(layout.imageFirst, bytesAt(sectionAt, layout.imageCount)))
        return false;
    return layout.startGain < 0 ||
           !values.firstForeign(layout.startGain, bytesAt(sectionAt + layout.imageCount, 2));
}

void SectionPresets::applySection(SectionKind kind) {
    // Each section is applied and its saved texts are snapshotted from the boxes just filled.
    ScreenRefresh& r = s_.refresh;
    switch (kind) {
    case SectionKind::Music:
        r.ApplyMusicSection();
        r.SaveMusicPeqTexts();
        return;
    case SectionKind::Mic:
        r.ApplyMicSection();
        r.SaveMicPeqTexts();
        return;
    case SectionKind::Speaker: {
        // Links off, so a linked channel's click cannot overwrite another channel's recalled
        // values; back on however the apply ends.
        const CommandMenu::OutputLinkPause links(s_.window);
        // The output texts are emptied before the apply, so the snapshot after it holds only the
        // recalled values.
        s_.texts.clearOutputTexts();
        r.ApplyOutputSection();
        r.SnapshotOutputTexts();
        return;
    }
    case SectionKind::Effects:
        r.ApplyEffectsSection();
        r.SaveEffectPeqTexts();
        return;
    }
}

void SectionPresets::tell(const QString& text, bool warning) const {
    // The flag only picks the icon: warning when set, information otherwise.
    s_.dialogs.tell(text, warning ? DialogIcon::Warning : DialogIcon::Information);
}

void SectionPresets::windowEnabled(bool on) const {
    s_.window.mainWindowEnabled(on);
}

void SectionPresets::busyPointer(bool on) const {
    s_.window.busyPointer(on);
}

void SectionPresets::closeWait() const {
    s_.window.closeWait();
}

QString SectionPresets::nameText(int box) const {
    // Without the hook the name reads as "", so a store then stops with the empty-name message.
    return hooks.nameText ? hooks.nameText(box) : QString();
}

}  // namespace kp
