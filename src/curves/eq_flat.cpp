/*
 * Resets the microphone or music equalizer to 0 dB once the user agrees. The click handler asks a
 * yes/no question in the language the UI is set to, then runs FlattenPeq with the window disabled
 * and the busy pointer shown. FlattenPeq walks bands 0..9 of one section. For each band the hooks
 * restore the frequency and Q texts and set the gain flat, and then EqGraphs redraws that band's
 * curve with gain 0.
 */
#include "curves/eq_flat.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "curves/eq_graphs.h"
#include "curves/node_geometry.h"
#include "base/ui_language.h"
#include "platform/dialogs.h"

namespace kp {

EqFlat::EqFlat(QWidget& window, Dialogs& dialogs, const UiLanguage& language, EqGraphs& graphs,
               FlattenPeqHooks hooks)
    : window_(window), dialogs_(dialogs), language_(language), graphs_(graphs),
      hooks_(std::move(hooks)) {}

void EqFlat::EQ_FlatImage_Click(int index) {
    const bool chinese = language_.ChineseUi;
    const DialogAnswer answer =
        dialogs_.show({chinese ? kQuestionChinese : kQuestion, chinese ? kTitleChinese : kTitle,
                       DialogButtons::YesNo, DialogIcon::Information});
    // Any answer other than Yes leaves every band as it was.
    if (answer != DialogAnswer::Yes) return;
    window_.setEnabled(false);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    FlattenPeq(index);
    QApplication::restoreOverrideCursor();
    window_.setEnabled(true);
}

void EqFlat::FlattenPeq(int section) {
    if (section != 0 && section != 1) return;
    const int graph = section == 0 ? EqGraphMic : EqGraphMusic;
    for (int band = 0; band < kInputBands; ++band) {
        FlattenPeqHooks::BandTexts texts;
        // With no hook set, texts stay empty, ValueOfText reads 0 for both, and the band is drawn
        // at 0 Hz with Q 0.
        if (hooks_.restoreFreqQTexts) texts = hooks_.restoreFreqQTexts(section, band);
        if (hooks_.setBandGainFlat) hooks_.setBandGainFlat(section, band);
        // Whatever the block switch shows.
        const double hz = std::clamp(ValueOfText(texts.freq), 0.0, 1e6);
        graphs_.UpdateInputPeqCurve(band, static_cast<int>(std::nearbyint(hz)),
                                    ValueOfText(texts.q), 0, graph);
    }
}

}  // namespace kp
