#include <gtest/gtest.h>

#include <QWidget>

#include <stdexcept>
#include <string>

#include "widgets/control_array.h"

namespace kp {
namespace {

// A second control for one index, or none at all, stops the build naming the array and the
// index, in every build type; the control first built keeps its place and its name.
TEST(ControlArray, ABadAddNamesArrayAndIndex) {
    QWidget parent;
    auto* first = new QWidget(&parent);
    auto* second = new QWidget(&parent);
    ControlArray<QWidget> named{Ctl::TxtEffect};
    ControlArray<QWidget> unnamed;
    named.add(15, first);
    unnamed.add(3, first);
    const struct {
        ControlArray<QWidget>* array;
        int index;
        QWidget* control;
        const char* message;
    } cases[] = {
        {&named, 15, second, "TxtEffect(15) built twice"},
        {&named, 16, nullptr, "TxtEffect(16) added without a control"},
        {&unnamed, 3, second, "control 3 of an unnamed array built twice"},
    };
    for (const auto& c : cases) {
        try {
            c.array->add(c.index, c.control);
            ADD_FAILURE() << c.message << ": taken";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    EXPECT_EQ(named[15], first);
    EXPECT_FALSE(named.contains(16));
    EXPECT_EQ(unnamed[3], first);
    EXPECT_EQ(named.count(), 1);
    EXPECT_EQ(first->objectName(), QStringLiteral("TxtEffect(15)"));
}

}  // namespace
}  // namespace kp
