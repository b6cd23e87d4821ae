/*
 * Sorts one typed character into pass, drop, warn or commit, testing "-" and "." against the text
 * as it will be once any selection is deleted.
 */
#include "widgets/key_filter.h"

namespace kp {

namespace {

// For example, with "-5" selected whole, a typed "-" is tested against empty text with the caret
// at 0, and passes.
BoxEdit withoutSelection(const BoxEdit& box) {
    if (box.selectionLength <= 0) return box;
    BoxEdit e = box;
    e.text.remove(box.selectionStart, box.selectionLength);
    e.caret = box.selectionStart;
    e.selectionLength = 0;
    return e;
}

}  // namespace

KeyResult FilterKey(const BoxEdit& box, int character) {
    KeyResult r;
    r.edit = box;
    if ((character >= '0' && character <= '9') || character == kKeyBackspace) {
        r.verdict = KeyVerdict::Pass;
        return r;
    }
    if (character == kKeyEnter) {
        r.verdict = KeyVerdict::Commit;
        return r;
    }
    if (character == '-' || character == '.') {
        r.sign = true;
        r.edit = withoutSelection(box);
        const QString& t = r.edit.text;
        const int caret = r.edit.caret;
        bool refused = false;
        if (character == '-')
            refused = t.contains(QLatin1Char('-')) || caret != 0;
        else
            refused = t.contains(QLatin1Char('.')) || caret == 0 ||
                      (caret <= t.size() && t.at(caret - 1) == QLatin1Char('-'));
        r.verdict = refused ? KeyVerdict::Drop : KeyVerdict::Pass;
        return r;
    }
    // Any other code from 0 to 255 (letters, Escape, Ctrl codes) warns; one outside that range is
    // dropped silently.
    r.verdict = character > 255 || character < 0 ? KeyVerdict::Drop : KeyVerdict::Warn;
    return r;
}

}  // namespace kp
