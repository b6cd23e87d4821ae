#include <QApplication>

#include "shell/editor_app.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return kp::runEditor(app);
}
