#pragma once

// How a failing test prints Qt's texts: as the text, not as the bytes of each character. Every
// test program's sources see this header first (tests/CMakeLists.txt), so gtest finds it by
// argument-dependent lookup wherever a QString is compared.
#include <QString>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE
