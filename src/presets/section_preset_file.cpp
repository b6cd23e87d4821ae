/*
 * Lays out the four section preset files and reads and writes their slots. A layout gives each
 * file its name, slot size, the image bytes of its section, an optional start-gain pair, its menu
 * entries and its name box; a slot's record is a 16-byte name, the section bytes, then the pair. A
 * store goes CentredName, BuildRecord, WriteRecord; a recall reads ReadAll and judges a slot with
 * StateOf.
 */
#include "presets/section_preset_file.h"

#include <QFile>
#include <QFileInfo>
#include <array>

#include "base/chinese_captions.h"
#include "base/settings_file.h"
#include "link/code_page.h"
#include "platform/file_write.h"
#include "presets/preset_messages.h"

namespace kp {

namespace {

// Worked sizes: music records 16 + 112 + 2 = 130 bytes in 144-byte slots (file 1440); microphone
// and effects 16 + 96 + 2 = 114 in 128; speaker 16 + 384 = 400, filling its slot, with no pair.
// The menu pairs run 12/13, 14/15, 16/17 and 18/19.
constexpr auto kLayouts = std::to_array<SectionLayout>({
    {SectionKind::Music, "QB6Music.Bin", 144, 192, 112, 724, 12, 0},
    {SectionKind::Mic, "QB6Mic.Bin", 128, 0, 96, 720, 14, 1},
    {SectionKind::Speaker, "QB6Spk.Bin", 400, 304, 384, -1, 16, 2},
    {SectionKind::Effects, "QB6Eff.Bin", 128, 96, 96, 722, 18, 3},
});
// Checks only the count of layouts; LayoutOf finds a layout by its kind, so the order of the
// entries does not matter.
static_assert(kLayouts.size() == static_cast<std::size_t>(SectionKind::Effects) + 1,
              "kLayouts: one layout per SectionKind");

QString pathOf(const PresetsFolder& folder, const SectionLayout& layout) {
    return folder.file(QString::fromLatin1(layout.fileName));
}

}  // namespace

// A kind that no entry names gets the music layout, the first entry.
const SectionLayout& LayoutOf(SectionKind kind) {
    for (const SectionLayout& l : kLayouts)
        if (l.kind == kind) return l;
    return kLayouts.front();
}

// Example: menu entry 17 is speaker's RECALL (16 + 1), so it maps to Speaker; any entry outside
// 12..19 gives nothing.
std::optional<SectionKind> SectionOfMenu(int menuIndex) {
    for (const SectionLayout& l : kLayouts)
        if (menuIndex == l.menuStore || menuIndex == l.menuStore + 1) return l.kind;
    return std::nullopt;
}

namespace SectionPresetFile {

// Example: "Mic" leaves 13 spaces, 7 before and 6 after; a seven-character name leaves 9, 5 before
// and 4 after. A conversion whose byte count differs from the name's length is refused.
std::optional<QByteArray> CentredName(const QString& name) {
    if (name.isEmpty() || name.size() > kMaxNameLength) return std::nullopt;
    const auto bytes = ToSingleByte(name);
    if (!bytes || bytes->size() != name.size()) return std::nullopt;
    const int spaces = SectionLayout::kNameSize - static_cast<int>(bytes->size());
    const int before = (spaces + 1) / 2;
    return QByteArray(before, ' ') + *bytes + QByteArray(spaces - before, ' ');
}

QString ShownName(const QByteArray& nameBytes) {
    QByteArray bytes = nameBytes.left(SectionLayout::kNameSize);
    // A name ends at its first zero byte, so the zero fill of an unstored slot reads as "".
    const qsizetype end = bytes.indexOf('\0');
    if (end >= 0) bytes.truncate(end);
    return FromSingleByte(bytes).trimmed();
}

std::optional<QByteArray> ReadAll(const PresetsFolder& folder, const SectionLayout& layout) {
    const QString path = pathOf(folder, layout);
    // A missing file gives an empty array, not nothing, so a recall of it finds an empty slot
    // rather than an unreadable file.
    if (!QFileInfo::exists(path)) return QByteArray();
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    // A file of ten slots is 4000 bytes at most; anything longer is kept, not read.
    return file.read(layout.fileSize());
}

QString ReadName(const PresetsFolder& folder, const SectionLayout& layout, int offset) {
    const auto file = ReadAll(folder, layout);
    // A negative offset gives ""; an offset past the file's end takes no bytes and also gives "".
    if (!file || offset < 0) return {};
    return ShownName(file->mid(offset, SectionLayout::kNameSize));
}

QByteArray BuildRecord(const SectionLayout& layout, const QByteArray& centredName,
                       const ParamImage& image) {
    // left then resize makes the name exactly sixteen bytes: cut when longer, padded with spaces
    // when shorter.
    QByteArray record = centredName.left(SectionLayout::kNameSize);
    record.resize(SectionLayout::kNameSize, ' ');
    for (int i = 0; i < layout.imageCount; ++i)
        record.append(static_cast<char>(image.GetImageByte(layout.imageFirst + i)));
    // Only layouts with a start gain (every one but the speaker) append the two pair bytes.
    if (layout.startGain >= 0)
        for (int i = 0; i < 2; ++i)
            record.append(static_cast<char>(image.GetImageByte(layout.startGain + i)));
    return record;
}

bool WriteRecord(const PresetsFolder& folder, const SectionLayout& layout, int offset,
                 const QByteArray& record, const UiLanguage& language, QString* error) {
    const QString name = QString::fromLatin1(layout.fileName);
    // Every failure is reported as StoreFailed with the file's name and the reason.
    auto fail = [&](const QString& why) {
        if (error) *error = PresetText(language, PresetMessage::StoreFailed).arg(name, why);
        return false;
    };
    if (offset < 0) return fail(QString::number(offset));  // no slot lies there
    if (!folder.ensureExists()) return fail(PresetText(language, PresetMessage::FolderNotMade));
    std::vector<FilePatch> patches{{offset, record}};
    // A record the file's end cuts short is damaged. Growing the file past it would complete it
    // with zeros into a preset nobody stored, so its name goes and the slot reads empty.
    if (const auto file = ReadAll(folder, layout)) {
        // Only the slots before the target offset are checked. Example: storing music slot 5
        // (offset 720) into a 300-byte file: slot 2 at 288 needs 418 bytes, so if its name is not
        // all zero its name is zeroed. An unreadable file adds no such patches.
        for (int at = 0; at < offset; at += layout.slotSize)
            if (StateOf(*file, layout, at) == SlotState::Cut)
                patches.push_back({at, QByteArray(SectionLayout::kNameSize, '\0')});
    }
    QString why;
    return WriteIntoFile(pathOf(folder, layout), patches, &why) || fail(Localized(language, why));
}

// A negative offset or one past the file's end reads as empty, since mid then gives no bytes and
// zero of zero counts as all zero.
SlotState StateOf(const QByteArray& file, const SectionLayout& layout, int offset) {
    if (offset < 0) return SlotState::Empty;
    const QByteArray name = file.mid(offset, SectionLayout::kNameSize);
    if (name.count('\0') == name.size()) return SlotState::Empty;
    // A name cut off by the file's end also counts as Cut, since the file is then shorter than the
    // record.
    return file.size() < offset + layout.recordSize() ? SlotState::Cut : SlotState::Whole;
}

}  // namespace SectionPresetFile

}  // namespace kp
