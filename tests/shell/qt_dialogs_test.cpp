// The real message box: which window it opens over.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "shell/qt_dialogs.h"

namespace kp {
namespace {

// The parent of the box `show` opens, closed again as soon as it is up.
QWidget* parentOfShownBox(QtDialogs& dialogs) {
    QWidget* parent = nullptr;
    QTimer::singleShot(0, [&parent] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                parent = box->parentWidget();
                box->done(QMessageBox::Ok);
            }
    });
    dialogs.show({QStringLiteral("Nothing found!"), QStringLiteral("Message"),
                  DialogButtons::Ok, DialogIcon::Information});
    return parent;
}

TEST(QtDialogsTest, ABoxOpensOverItsOwnerOnlyOnceTheOwnerIsShown) {
    QWidget owner;
    QtDialogs dialogs;
    dialogs.setOwner(&owner);
    // The main window is made during the splash but shown only later: a box before that, from
    // the port search, must not be placed by the hidden window.
    EXPECT_NE(parentOfShownBox(dialogs), &owner);
    owner.show();
    EXPECT_EQ(parentOfShownBox(dialogs), &owner);
}

}  // namespace
}  // namespace kp
