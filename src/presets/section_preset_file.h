#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "link/param_image.h"

namespace kp {

class PresetsFolder;
struct UiLanguage;

// The four section preset files: ten named slots each of one section of the image.
enum class SectionKind { Music, Mic, Speaker, Effects };

struct SectionLayout {
    SectionKind kind;
    const char* fileName;
    int slotSize;     // slot k starts at k * slotSize
    int imageFirst;   // the section's image bytes, stored at slot byte 16 on
    int imageCount;
    int startGain;    // the start-gain pair's first image byte, stored after the section; -1 none
    int menuStore;    // the command menu's STORE entry; RECALL is the next one
    int nameBox;      // TxtName index

    // Bytes the store writes: name, section, pair. The rest of a slot is never written.
    int recordSize() const { return kNameSize + imageCount + (startGain >= 0 ? 2 : 0); }
    int fileSize() const { return kSlots * slotSize; }
    int slotOffset(int slot) const { return slot * slotSize; }

    static constexpr int kNameSize = 16;
    static constexpr int kSlots = 10;
};

const SectionLayout& LayoutOf(SectionKind kind);
// Menu entries 12..19 (store, recall for music, microphone, speaker, effects).
std::optional<SectionKind> SectionOfMenu(int menuIndex);

namespace SectionPresetFile {

inline constexpr int kMaxNameLength = 7;

// The name centred in sixteen single-byte characters, the larger half of the spaces before it.
// Nothing when the name is empty, too long or has a character with no single-byte code.
std::optional<QByteArray> CentredName(const QString& name);
// The name a slot shows: its sixteen bytes up to the first zero, spaces trimmed at both ends.
QString ShownName(const QByteArray& nameBytes);

// The file's bytes, ten slots at most; a missing file reads as no bytes and is not created.
// Nothing when the file exists and cannot be read.
std::optional<QByteArray> ReadAll(const PresetsFolder& folder, const SectionLayout& layout);

// The name of the slot at offset; "" for a never-stored slot, a missing or unreadable file.
QString ReadName(const PresetsFolder& folder, const SectionLayout& layout, int offset);

// The record of a slot from the image: centred name, section bytes, start-gain pair.
QByteArray BuildRecord(const SectionLayout& layout, const QByteArray& centredName,
                       const ParamImage& image);

// Puts the record at offset; the file grows to hold it (zeros between) and every other byte
// stays. The file is replaced whole, so a failed write leaves it as it was.
bool WriteRecord(const PresetsFolder& folder, const SectionLayout& layout, int offset,
                 const QByteArray& record, const UiLanguage& language, QString* error);

// What the file holds at a slot. A store writes its record whole and the name never holds a
// zero byte, so a slot with a name byte that is not zero and a record the file's end cuts
// short is a damaged file, not an empty slot.
enum class SlotState {
    Empty,  // past the end of the file, or the name bytes the file holds are all zero
    Cut,    // a name, but the file ends inside the record
    Whole,
};
SlotState StateOf(const QByteArray& file, const SectionLayout& layout, int offset);

}  // namespace SectionPresetFile

}  // namespace kp
