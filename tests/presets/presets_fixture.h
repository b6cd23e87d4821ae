#pragma once

#include <QFile>

#include <algorithm>
#include <memory>

#include "shell/editor_fixture.h"
#include "shell/message_box.h"
#include "tests/presets/preset_images.h"
#include "tools/devicesim/sim_device.h"

namespace kp::test {

// A fresh editor after its start-up load, with the simulated device behind a fake port (on the
// virtual clock) or in the demo state.
class PresetsFixture : public EditorFixture {
protected:
    using Bytes = std::vector<std::uint8_t>;

    void startLinked() {
        build();
        app->enterDemoState();
        finishLoad(app->mainWindow());
        linkDevice(FakeDevice{[d = sim](const Bytes& written) {
            std::vector<Bytes> pieces;
            for (auto& chunk : d->feed(written)) pieces.push_back(std::move(chunk.bytes));
            return pieces;
        }});
    }
    // The demo state with the device's port attached all the same, so that a frame that
    // escaped the demo state would show in the port's log.
    void startDemo() {
        startLinked();
        app->link().LinkDown = true;
    }

    MainWindow& window() { return app->mainWindow(); }
    bool waitNoticeUp() {
        const MessageBoxWindow* box = app->messageBoxes().find(MsgWait);
        return box && box->isVisible();
    }
    int framesSent() const { return log ? static_cast<int>(log->writes.size()) : 0; }

    QString presetPath(const QString& name) const { return folder.file(name); }
    void writeFile(const QString& path, const QByteArray& bytes) const {
        folder.ensureExists();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    static QByteArray readFile(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    std::shared_ptr<sim::SimDevice> sim = std::make_shared<sim::SimDevice>();
};

}  // namespace kp::test
