#pragma once

#include <QString>

namespace kp {

// A typed-entry box as a key finds it: its text, the caret and the selection.
struct BoxEdit {
    QString text;
    int caret = 0;
    int selectionStart = 0;
    int selectionLength = 0;
};

enum class KeyVerdict {
    Pass,    // the character goes in as the box would take it
    Drop,    // dropped without a word
    Warn,    // dropped after "Incorrect Value!"
    Commit,  // Enter: the box's commit runs
};

struct KeyResult {
    KeyVerdict verdict = KeyVerdict::Drop;
    // The box after the key's own work, before the character goes in: a "-" or "." deletes
    // the selection first, also when it is then refused.
    BoxEdit edit;
    // Whether the character was a sign ("-" or ".") that was then tested.
    bool sign = false;
};

inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEnter = 13;

// The key filter of a typed-entry box, for a character code (Ctrl+letter is 1..26, Escape 27;
// a code above 255 is a double-byte character). A value is at most one leading "-", digits,
// and one "." that neither comes first nor straight after the "-".
KeyResult FilterKey(const BoxEdit& box, int character);

}  // namespace kp
