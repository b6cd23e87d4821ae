#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace kp::test {

// A left click at the middle of what the user sees of a control: whatever widget is there gets
// it, and it must be the control itself.
inline void PressAt(QWidget& window, QWidget* target) {
    ASSERT_NE(target, nullptr);
    const QPoint at = target->mapTo(&window, target->rect().center());
    QWidget* hit = window.childAt(at);
    ASSERT_EQ(hit, target) << qPrintable(target->objectName()) << " is covered by "
                           << (hit ? qPrintable(hit->objectName()) : "nothing");
    QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(&window, at));
}

// Typed into a box after a click into it, replacing what it held. A character with no key of
// its own comes as a key event with its text, as from an input method.
inline void TypeInto(QWidget& window, QLineEdit* box, const QString& text) {
    PressAt(window, box);
    box->selectAll();
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

}  // namespace kp::test
