// Images holding bytes out of their parameters' ranges, as a device or a file can hand them over:
// every control shows the nearest value its parameter takes (thumbs on their tracks, nodes on
// their graphs, texts in range, switches and lamps with a face), while the image and the register
// cache keep the bytes as they came.
#include <gtest/gtest.h>

#include <QLineEdit>

#include <map>
#include <random>
#include <set>

#include "base/lookup_tables.h"
#include "curves/node_geometry.h"
#include "curves/node_index.h"
#include "link/param_image.h"
#include "pages/rows/master_delay_rows.h"
#include "params/codec.h"
#include "params/param_writer.h"
#include "params/road_rules.h"
#include "resources/twips.h"
#include "support/frame_lines.h"
#include "support/pages/screen_rig.h"

namespace kp::test {
namespace {

// Everything the screen shows of the parameters, control by control.
struct Screen {
    std::map<QString, float> thumbs;
    std::map<QString, QPoint> thumbPixels;
    std::map<QString, QString> texts;
    std::map<QString, QPointF> nodes;  // nodes, Q handles and band numbers
    std::map<QString, int> faces;      // switch states, lamps, caption visibility
    int barWidth = 0;
    bool operator==(const Screen&) const = default;
};

class OutOfRangeTest : public ScreenRig {
protected:
    MainWindow& w() { return app->mainWindow(); }
    const ParamTable& table() { return app->core().table; }

    void refreshWith(const ParamImage::Bytes& bytes) {
        app->image().assign(bytes);
        app->screenRefresh().RefreshScreenFromImage();
    }

    // The image with every parameter byte at the nearest code of its row: what the screen of an
    // out-of-range image must look like.
    ParamImage::Bytes nearest(const ParamImage::Bytes& bytes) {
        ParamImage::Bytes out = bytes;
        for (ParamId id = 0; id < table().size(); ++id) {
            const Param& p = table()[id];
            if (p.image >= 0)
                out[p.image] = static_cast<std::uint8_t>(NearestValidCode(p, bytes[p.image]));
        }
        return out;
    }

    Screen screen() {
        Screen s;
        for (const auto* array : {&w().Image6, &w().Image7, &w().ImgMicrophone, &w().ImgMusic,
                                  &w().ImgMixer, &w().ImgLimiter})
            for (const auto& [index, thumb] : *array) {
                s.thumbs[thumb->objectName()] = thumb->position();
                s.thumbPixels[thumb->objectName()] = thumb->pos();
            }
        for (const auto& [key, binding] : app->core().controlMap.all()) {
            QWidget* c = w().control(key.array, key.index);
            const QString name = key.objectName();
            if (const auto* box = qobject_cast<QLineEdit*>(c)) s.texts[name] = box->text();
            if (const auto* sw = dynamic_cast<const BlockSwitch*>(c)) s.faces[name] = int(sw->state());
            if (const auto* sw = dynamic_cast<const OnOffSwitch*>(c)) s.faces[name] = int(sw->state());
            if (const auto* lamp = dynamic_cast<const SelectorLamp*>(c)) s.faces[name] = int(lamp->state());
            if (binding.role == Role::MuteLabel && c) s.faces[name] = c->isHidden();
        }
        for (const auto& [index, node] : w().Image3)
            s.nodes[node->objectName()] = {node->left(), node->top()};
        for (const auto* handles : {&w().ImgLeft, &w().ImgRight})
            for (const auto& [index, h] : *handles) s.nodes[h->objectName()] = {h->left(), h->top()};
        s.barWidth = w().Image9->width();
        return s;
    }

    // Thumbs on their tracks (the model and the widget), nodes on their graphs, every box text
    // one its parameter can show, every switch with a face and every selector with one lamp lit.
    void expectShowable(const Screen& s) {
        for (const auto* array : {&w().Image6, &w().Image7, &w().ImgMicrophone, &w().ImgMusic,
                                  &w().ImgMixer, &w().ImgLimiter})
            for (const auto& [index, thumb] : *array) {
                const SliderTrack& t = thumb->track();
                const float pos = thumb->position();
                EXPECT_GE(pos, t.minPos()) << thumb->objectName().toStdString();
                EXPECT_LE(pos, t.maxPos()) << thumb->objectName().toStdString();
                const int pixel = t.axis == Axis::Vertical ? thumb->y() : thumb->x();
                EXPECT_GE(pixel, twipsToPixels(t.minPos())) << thumb->objectName().toStdString();
                EXPECT_LE(pixel, twipsToPixels(t.maxPos())) << thumb->objectName().toStdString();
            }
        const double leftmost = NodeLeftOfFreq(20, NodeTwipsPerDecade());
        const double rightmost = NodeLeftOfFreq(20000, NodeTwipsPerDecade());
        for (const NodeRow& row : NodeTable()) {
            const EqNode* node = w().Image3[row.node];
            if (!node) continue;
            const std::string name = node->objectName().toStdString();
            EXPECT_GE(node->top(), kNodeTopHighest) << name;
            EXPECT_LE(node->top(), kNodeTopLowest) << name;
            EXPECT_GE(node->left(), leftmost - 1) << name;
            EXPECT_LE(node->left(), rightmost + 1) << name;
            // The node's centre on its graph; at 20 Hz it stands on the left edge (half a pixel
            // off by the rounding).
            const QRect graph = node->parentWidget()->rect().adjusted(-1, -1, 1, 1);
            EXPECT_TRUE(graph.contains(node->geometry().center())) << name;
        }
        const LookupTables tables;
        std::map<ParamId, std::set<QString>> showable;
        std::map<ParamId, int> lit;
        for (const auto& [key, binding] : app->core().controlMap.all()) {
            const std::string name = key.objectName().toStdString();
            const Param& p = table()[binding.param];
            QWidget* c = w().control(key.array, key.index);
            if (binding.role == Role::Value && s.texts.count(key.objectName())) {
                auto& texts = showable[binding.param];
                if (texts.empty())
                    for (int code = p.min; code <= p.max; ++code)
                        texts.insert(CodecText(p.codec, code, tables));
                const QString& text = s.texts.at(key.objectName());
                EXPECT_TRUE(texts.count(text)) << name << " shows " << text.toStdString();
            }
            if (const auto* sw = dynamic_cast<const BlockSwitch*>(c)) {
                EXPECT_NE(sw->state(), BlockState::Neither) << name << " has no face";
            }
            if (const auto* sw = dynamic_cast<const OnOffSwitch*>(c)) {
                EXPECT_NE(sw->state(), OnOffState::Neither) << name << " has no face";
            }
            if (binding.role == Role::Option)
                if (const auto* lamp = dynamic_cast<const SelectorLamp*>(c))
                    lit[binding.param] += lamp->state() == LampState::LampLit;
        }
        for (const auto& [id, n] : lit) EXPECT_EQ(n, 1) << table()[id].name;
        // The master volume's bar ends where its thumb's travel does.
        const float barEnd = Tracks::Master.maxPos() - MasterBarStart();
        EXPECT_LE(s.barWidth, twipsToPixels(barEnd));
    }

    // The image and every register-cache byte hold the image's bytes, however far out of range.
    void expectBytesKept(const ParamImage::Bytes& bytes) {
        for (int a = 0; a < ImageMap::kSize; ++a) {
            // The channel mutes are written back as 0 or 1 (the channel rule).
            if (a >= 367 && a <= 623 && (a - 367) % 64 == 0) continue;
            ASSERT_EQ(byte(a), bytes[a]) << "byte " << a;
        }
        for (ParamId id = 0; id < table().size(); ++id) {
            const Param& p = table()[id];
            if (p.image < 0 || p.out == OutKind::Mute) continue;
            if (const std::uint8_t* cached = CacheByte(app->core().cache, p)) {
                ASSERT_EQ(*cached, bytes[p.image]) << p.name;
            }
        }
    }
};

// Every byte 0xFF: each quantity at the top of its range, a face on every switch and lamp.
TEST_F(OutOfRangeTest, AnAllFFImageShowsEveryValueAtItsTop) {
    linkedEditor();
    ParamImage::Bytes ff;
    ff.fill(0xFF);
    refreshWith(ff);
    const Screen shown = screen();
    expectShowable(shown);
    expectBytesKept(ff);
    EXPECT_TRUE(log->writes.empty()) << test::FrameLines(log->writes);

    struct Case {
        Ctl array;
        int index;
        const char* text;
    };
    const Case texts[] = {
        {Ctl::TxtOutput, 3, "12.0"},       // CH1 Filter-1 gain
        {Ctl::TxtOutput, 1, "20000"},      // its frequency
        {Ctl::TxtOutput, 2, "20.0"},       // its Q
        {Ctl::TxtMasterVoume, -1, "100"},
        {Ctl::TxtLimiter, 1, "480"},       // CH1 limiter attack
        {Ctl::TxtMixer, 0, "100"},         // a mixer level
    };
    for (const Case& c : texts)
        EXPECT_EQ(shown.texts.at(ObjectName(c.array, c.index)), c.text)
            << CtlText(c.array) << c.index;
    // The band nodes stand at +12 dB, on the graph.
    EXPECT_DOUBLE_EQ(w().Image3.at(21).top(), kNodeTopHighest);
    // Bypass bytes show bypassed, mute bytes muted; mute all holds every channel muted.
    EXPECT_EQ(w().ImgActive.at(6).state(), BlockState::BlockBypassed);
    EXPECT_EQ(w().ImgCHPEQbypass.at(0).state(), OnOffState::SwitchOff);
    EXPECT_FALSE(w().control(Ctl::Label1, 320)->isHidden());
    // The microphone high-pass slope lights "-24dB/oct Butterworth", the nearest it offers.
    EXPECT_EQ(w().ImgOutputHp.at(97).state(), LampState::LampLit);
    EXPECT_EQ(w().ImgOutputHp.at(96).state(), LampState::LampUnlit);
    // The same screen as the image with every byte at the top of its range.
    refreshWith(nearest(ff));
    EXPECT_EQ(screen(), shown);
}

// Seeded random images: the screen of each is the screen of the same image with every byte at
// its row's nearest code, and every control can be reached and read.
TEST_F(OutOfRangeTest, RandomImagesShowTheirNearestCodes) {
    linkedEditor();
    std::mt19937 random(32);
    std::uniform_int_distribution<int> byteOf(0, 255);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        ParamImage::Bytes bytes;
        for (auto& b : bytes) b = static_cast<std::uint8_t>(byteOf(random));
        refreshWith(bytes);
        const Screen shown = screen();
        expectShowable(shown);
        expectBytesKept(bytes);
        refreshWith(nearest(bytes));
        EXPECT_EQ(screen(), shown);
    }
    EXPECT_TRUE(log->writes.empty()) << test::FrameLines(log->writes);
}

}  // namespace
}  // namespace kp::test
