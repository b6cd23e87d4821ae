// A window's close asked by the window manager while the link holds closes.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include "support/event_loops.h"
#include "support/window_manager_close.h"
#include "widgets/close_gate.h"

namespace kp {
namespace {

// A window that deletes itself on close and counts the closes its handler saw.
class Window : public QWidget {
public:
    explicit Window(int& closes) : closes_(closes) { setAttribute(Qt::WA_DeleteOnClose); }

protected:
    void closeEvent(QCloseEvent* event) override {
        ++closes_;
        QWidget::closeEvent(event);
    }

private:
    int& closes_;
};

class CloseGateTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = new Window(closes);
        CloseGate::Install(*window, [this] { return held; });
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
    }
    void TearDown() override { delete window.data(); }
    bool open() const { return !window.isNull() && window->isVisible() && closes == 0; }
    // The event loop goes idle a few times.
    static void idle() {
        int turns = 0;
        test::RunEventLoopUntil([&] { return ++turns > 5; });
    }
    // Closed, and deleted once deferred deletes run.
    bool gone() {
        return test::RunEventLoopUntil([this] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return window.isNull();
        });
    }
    // A handler that asks for the close inside an exchange, which then ends.
    void closeInsideExchange() {
        held = true;
        EXPECT_FALSE(test::CloseFromWindowManager(*window));
        held = false;
    }

    bool held = false;
    int closes = 0;
    QPointer<Window> window;
};

TEST_F(CloseGateTest, NothingHoldingClosesAtOnce) {
    test::RunFromEventLoop([this] { EXPECT_TRUE(test::CloseFromWindowManager(*window)); });
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(gone());
}

TEST_F(CloseGateTest, AHeldCloseWaitsThenClosesOnceTheLoopIsIdle) {
    test::RunFromEventLoop([this] {
        held = true;
        test::CloseFromWindowManager(*window);
    });
    idle();
    EXPECT_TRUE(open()) << "neither closed nor deleted while held";

    held = false;
    EXPECT_TRUE(gone());
    EXPECT_EQ(closes, 1) << "closed once";
}

TEST_F(CloseGateTest, TheProgramsOwnCloseIsNeverHeld) {
    held = true;
    window->close();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(gone());
}

TEST_F(CloseGateTest, AWindowTheProgramHidMeanwhileIsNotClosedAgain) {
    test::RunFromEventLoop([this] {
        closeInsideExchange();
        window->hide();
    });
    idle();
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(closes, 0);
}

// The handler that ran the exchange goes on: it pumps events, or shows its message in a modal
// loop. The window must not close, let alone be deleted, under it.
TEST_F(CloseGateTest, NoCloseWhileTheHandlerThatRanTheExchangeRuns) {
    bool openWhilePumping = false, openDuringMessage = false;
    test::RunFromEventLoop([&] {
        closeInsideExchange();
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        openWhilePumping = open();
        int turns = 0;
        test::RunEventLoopUntil([&] { return ++turns > 5; });  // the message's loop
        openDuringMessage = open();
    });
    EXPECT_TRUE(openWhilePumping);
    EXPECT_TRUE(openDuringMessage);
    EXPECT_TRUE(gone()) << "closed once back in the loop it came in";
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace kp
