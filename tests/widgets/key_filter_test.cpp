#include <gtest/gtest.h>

#include "widgets/key_filter.h"

namespace kp {
namespace {

struct SignCase {
    const char* text;
    int caret, selStart, selLength;
    char key;
    bool accepted;
    const char* textBefore;  // the text the character then goes into
};

TEST(KeyFilter, MinusAndPointByCaretAndSelection) {
    const SignCase cases[] = {
        {"", 0, 0, 0, '-', true, ""},
        {"1", 1, 0, 0, '-', false, "1"},        // caret not at 0
        {"-5", 0, 0, 0, '-', false, "-5"},      // the text holds a minus
        {"5", 0, 0, 0, '-', true, "5"},
        {"-5", 2, 0, 2, '-', true, ""},         // the selected minus goes first
        {"12", 2, 0, 0, '.', true, "12"},
        {"", 0, 0, 0, '.', false, ""},          // a point cannot come first
        {"-", 1, 0, 0, '.', false, "-"},        // nor straight after the minus
        {"-0", 2, 0, 0, '.', true, "-0"},
        {"1.5", 3, 0, 0, '.', false, "1.5"},    // one point only
        {"12.5", 2, 0, 2, '.', false, ".5"},    // "12" deleted, then refused: the text holds "."
        {"12.5", 4, 0, 4, '.', false, ""},      // the whole text selected: an empty box stays
        {"12.5", 4, 2, 2, '.', true, "12"},     // ".5" deleted, then accepted
    };
    for (const SignCase& c : cases) {
        const KeyResult r = FilterKey({c.text, c.caret, c.selStart, c.selLength}, c.key);
        const std::string what = std::string(c.text) + " + " + c.key;
        EXPECT_TRUE(r.sign) << what;
        EXPECT_EQ(r.verdict, c.accepted ? KeyVerdict::Pass : KeyVerdict::Drop) << what;
        EXPECT_EQ(r.edit.text, QString::fromLatin1(c.textBefore)) << what;
    }
}

TEST(KeyFilter, OtherCharacters) {
    const BoxEdit box{"12", 2, 0, 0};
    struct Case { int character; KeyVerdict verdict; };
    const Case cases[] = {
        {'0', KeyVerdict::Pass},   {'9', KeyVerdict::Pass},   {8, KeyVerdict::Pass},
        {13, KeyVerdict::Commit},  {'a', KeyVerdict::Warn},   {' ', KeyVerdict::Warn},
        {3, KeyVerdict::Warn},     // Ctrl+C
        {22, KeyVerdict::Warn},    // Ctrl+V
        {24, KeyVerdict::Warn},    // Ctrl+X
        {27, KeyVerdict::Warn},    // Escape
        {0x4E2D, KeyVerdict::Drop},  // a double-byte character: dropped without a word
    };
    for (const Case& c : cases) {
        const KeyResult r = FilterKey(box, c.character);
        EXPECT_EQ(r.verdict, c.verdict) << c.character;
        EXPECT_EQ(r.edit.text, "12") << c.character;
    }
}

}  // namespace
}  // namespace kp
