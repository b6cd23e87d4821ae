// Edits of a linked output channel made as a person makes them, on the real controls of its page:
// clicks, drags, wheel notches and typed values. Each reaches the device as the source's frame
// first, then the same parameter's frame on every other linked channel, CH1..CH5 upwards, and
// the device ends holding what the editor holds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QTest>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "link/param_image.h"
#include "params/output_controls.h"
#include "support/frame_lines.h"
#include "support/pages/shown_editor.h"
#include "support/pages/thumb_drags.h"
#include "support/sim_behind_port.h"

namespace kp::test {
namespace {

namespace OC = OutputControls;

// CH3 is edited; CH1 and CH5 are linked with it, CH2 and CH4 are not.
constexpr int kSource = 2;
constexpr std::array<int, 3> kLinked{kSource, 0, 4};  // in the order their frames go out
constexpr std::array<int, 2> kUnlinked{1, 3};

int blockOf(int channel) { return ImageMap::kOutputsStart + ImageMap::kOutputBlockSize * channel; }
int sectionOf(int channel) { return 16 + channel; }

enum class Gesture { Click, Drag, Wheel, Typed };
using G = Gesture;

struct Case {
    const char* name;
    Gesture gesture;
    Ctl array;
    int index;
    QPoint way{};             // a drag's way in pixels
    const char* typed = "";  // a typed value
};

// Every kind of control of the channel that links; a wheel notch turns upwards.
const Case kCases[] = {
    {"high-pass slope caption", G::Click, Ctl::LblOutputHp, OC::SlopeOption(kSource, false, 3)},
    {"low-pass slope lamp", G::Click, Ctl::ImgOutputHp, OC::SlopeOption(kSource, true, 4)},
    {"Filter-1 low shelf caption", G::Click, Ctl::LblOutputHp, OC::TypeOption(kSource, 0)},
    {"Filter-3 high shelf lamp", G::Click, Ctl::ImgOutputHp, OC::TypeOption(kSource, 2)},
    {"Filter-2 band switch", G::Click, Ctl::ImgCHPEQbypass, OC::FilterBandSwitch(kSource, 1)},
    {"Filter-4 band switch", G::Click, Ctl::ImgCHPEQbypass, OC::FilterBandSwitch(kSource, 3)},
    {"high-pass block switch", G::Click, Ctl::ImgActive, OC::CrossoverSwitch(kSource, false)},
    {"low-pass block switch", G::Click, Ctl::ImgActive, OC::CrossoverSwitch(kSource, true)},
    {"PEQ block switch", G::Click, Ctl::ImgActive, OC::PeqSwitch(kSource)},
    {"limiter block switch", G::Click, Ctl::ImgActive, OC::LimiterSwitch(kSource)},
    {"180-degree polarity", G::Click, Ctl::ImgPhase, OC::PolarityPair(kSource) + 1},
    {"0-degree polarity", G::Click, Ctl::ImgPhase, OC::PolarityPair(kSource)},

    {"high-pass thumb", G::Drag, Ctl::Image7, OC::CrossoverThumb(kSource, false), {30, 0}},
    {"low-pass thumb", G::Drag, Ctl::Image7, OC::CrossoverThumb(kSource, true), {-30, 0}},
    {"Filter-2 gain thumb", G::Drag, Ctl::Image6, OC::FilterGainThumb(kSource, 1), {0, -20}},
    {"Filter-4 gain thumb", G::Drag, Ctl::Image6, OC::FilterGainThumb(kSource, 3), {0, 20}},
    {"limiter threshold fader", G::Drag, Ctl::ImgLimiter, OC::LimiterThumb(kSource, 0),
     {0, 20}},
    {"limiter attack fader", G::Drag, Ctl::ImgLimiter, OC::LimiterThumb(kSource, 1),
     {0, -20}},
    {"limiter release fader", G::Drag, Ctl::ImgLimiter, OC::LimiterThumb(kSource, 2),
     {0, -20}},
    {"coarse delay thumb", G::Drag, Ctl::Image6, OC::DelayCoarseThumb(kSource), {0, -30}},
    {"fine delay thumb", G::Drag, Ctl::Image6, OC::DelayFineThumb(kSource), {0, -30}},
    {"gain fader", G::Drag, Ctl::Image6, OC::GainThumb(kSource), {0, -20}},
    {"Filter-2 node", G::Drag, Ctl::Image3, OC::FilterNode(kSource, 1), {30, -20}},
    {"Filter-4 node", G::Drag, Ctl::Image3, OC::FilterNode(kSource, 3), {-30, 20}},
    {"high-pass corner", G::Drag, Ctl::Image3, OC::CrossoverNode(kSource, false), {30, 0}},

    {"high-pass box", G::Wheel, Ctl::TxtOutput, OC::CrossoverBox(kSource, false)},
    {"Filter-1 Q box", G::Wheel, Ctl::TxtOutput, OC::FilterBox(kSource, 0, 1)},
    {"Filter-4 frequency box", G::Wheel, Ctl::TxtOutput, OC::FilterBox(kSource, 3, 0)},
    {"limiter release box", G::Wheel, Ctl::TxtLimiter, OC::LimiterBox(kSource, 2)},
    {"delay box", G::Wheel, Ctl::TxtLimiter, OC::DelayMsBox(kSource)},
    {"gain box", G::Wheel, Ctl::TxtLimiter, OC::GainBox(kSource)},

    {"low-pass box", G::Typed, Ctl::TxtOutput, OC::CrossoverBox(kSource, true), {}, "8000"},
    {"Filter-2 frequency box", G::Typed, Ctl::TxtOutput, OC::FilterBox(kSource, 1, 0), {},
     "1250"},
    {"Filter-3 Q box", G::Typed, Ctl::TxtOutput, OC::FilterBox(kSource, 2, 1), {}, "2.5"},
    {"Filter-4 gain box", G::Typed, Ctl::TxtOutput, OC::FilterBox(kSource, 3, 2), {},
     "-4.5"},
};

class LinkedGesturesTest : public ShownEditor {
protected:
    // The editor on the simulated device, the linked channels set apart from the source in
    // every value a frame carries beside the edited one, CH1, CH3 and CH5 ticked, CH3's page in
    // front.
    MainWindow& linkedChannelInFront() {
        MainWindow& w = shownEditor(SimBehindPort(device));
        for (int k : {0, 4})
            for (const auto& [offset, shift] : kPartnerShifts) {
                const int at = blockOf(k) + offset;
                app->image().SetImageByte(at, static_cast<std::uint8_t>(byte(at) + shift + k));
            }
        w.hooks().LoadGuiFromImage();
        device->image = app->image().bytes();
        for (int k : kLinked) clickAt(w, centreIn(w, w.OutLink.at(k)));
        EXPECT_EQ(app->editorState().OutputLinked,
                  (std::array<bool, 5>{true, false, true, false, true}));
        bringToFront(w, 5, kSource);
        log->writes.clear();
        return w;
    }

    void perform(MainWindow& w, const Case& c) {
        QWidget* control = w.control(c.array, c.index);
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->isVisible());
        const QPoint at = centreIn(w, *control);
        QWidget* hit = w.childAt(at);
        ASSERT_TRUE(hit == control || control->isAncestorOf(hit)) << "covered";
        switch (c.gesture) {
        case Gesture::Click:
            clickAt(w, at);
            return;
        case Gesture::Drag:
            dragBy(w, at, c.way);
            return;
        case Gesture::Wheel:
            clickAt(w, at);
            ASSERT_EQ(QApplication::focusWidget(), control);
            notchAt(w, at, 120);
            return;
        case Gesture::Typed:
            clickAt(w, at);
            ASSERT_EQ(QApplication::focusWidget(), control);
            typeOver(w, c.typed);
            return;
        }
    }

    // Offsets in a channel block the partners hold apart from the source, with the step each
    // takes (CH5 four more): a frame that carries a group then shows whose group it carries.
    static constexpr std::array<std::pair<int, int>, 15> kPartnerShifts{{
        {1, 3}, {2, 1}, {5, -6}, {6, 1},      // crossover frequencies and slopes
        {13, 2}, {14, -2}, {15, -5},          // limiter attack, release, threshold
        {19, 4}, {23, 5}, {24, 4}, {29, 4},   // Filter-1 Q, Filter-2 frequency and Q, Filter-3 Q
        {33, 5}, {34, 4},                     // Filter-4 frequency and Q
        {51, 3}, {52, 7},                     // coarse and fine delay
    }};

    std::shared_ptr<sim::SimDevice> device = std::make_shared<sim::SimDevice>();
};

// The frames of an edit in rounds: the source's frames, then as many for each other linked
// channel upwards, each the same command on the same unit as the source's.
void expectRounds(const std::vector<std::vector<std::uint8_t>>& frames) {
    ASSERT_FALSE(frames.empty()) << "nothing sent";
    std::size_t i = 0;
    while (i < frames.size()) {
        std::size_t n = 0;
        while (i + n < frames.size() && frames[i + n][3] == sectionOf(kSource)) ++n;
        ASSERT_GT(n, 0u) << "frame " << i << " to section " << int(frames[i][3])
                         << " before the source's";
        for (std::size_t p = 1; p < kLinked.size(); ++p)
            for (std::size_t j = 0; j < n; ++j) {
                const std::size_t at = i + p * n + j;
                ASSERT_LT(at, frames.size())
                    << "CH" << kLinked[p] + 1 << " did not follow" << test::FrameLines(frames);
                EXPECT_EQ(frames[at][3], sectionOf(kLinked[p])) << "frame " << at;
                EXPECT_EQ(frames[at][2], frames[i + j][2]) << "frame " << at;
                EXPECT_EQ(frames[at][4], frames[i + j][4]) << "frame " << at;
            }
        i += kLinked.size() * n;
    }
}

TEST_F(LinkedGesturesTest, EveryKindOfControlOnALinkedChannelTakesTheLinkedChannelsAlong) {
    MainWindow& w = linkedChannelInFront();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const ParamImage before = app->image();
        device->image = before.bytes();  // a case before that failed leaves no trace
        log->writes.clear();
        perform(w, c);

        expectRounds(SentFrames(*log));
        // Each partner ends with the source's new bytes, and changes no other.
        const auto offsetByte = [&](const ParamImage& image, int channel, int offset) {
            return image.GetImageByte(blockOf(channel) + offset);
        };
        int changed = 0;
        for (int offset = 0; offset < ImageMap::kOutputBlockSize; ++offset) {
            const int now = offsetByte(app->image(), kSource, offset);
            const bool sourceChanged = now != offsetByte(before, kSource, offset);
            changed += sourceChanged;
            for (int k : {0, 4}) {
                const int partner = offsetByte(app->image(), k, offset);
                if (sourceChanged || partner != offsetByte(before, k, offset)) {
                    EXPECT_EQ(partner, now) << "CH" << k + 1 << " offset " << offset;
                }
            }
            for (int k : kUnlinked)
                EXPECT_EQ(offsetByte(app->image(), k, offset), offsetByte(before, k, offset))
                    << "CH" << k + 1 << " offset " << offset;
        }
        EXPECT_GT(changed, 0) << "the source did not change";
        EXPECT_EQ(Disagreeing(*device, app->image()), std::vector<int>{});
    }
}

}  // namespace
}  // namespace kp::test
