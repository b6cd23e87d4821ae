#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace kp {

class Dialogs;
class EqGraphs;
struct UiLanguage;

// What the EQ flat needs from the pages and the edit road, per band b of section 0 (microphone)
// or 1 (music).
struct FlattenPeqHooks {
    // The band's frequency and Q boxes take their saved texts back; returns the texts the boxes
    // then show.
    struct BandTexts {
        QString freq, q;
    };
    std::function<BandTexts(int section, int band)> restoreFreqQTexts;
    // The band's gain set to GainCode 24 through the edit road: gain box "0.0", its code and
    // saved text, node, Q handles and number label, gain fader (normal picture), image byte,
    // cache byte and the band's frame, whatever the band's switch shows.
    std::function<void(int section, int band)> setBandGainFlat;
};

// The EQ flat buttons (EQ_FlatImage 0 microphone, 1 music).
class EqFlat {
public:
    EqFlat(QWidget& window, Dialogs& dialogs, const UiLanguage& language, EqGraphs& graphs,
           FlattenPeqHooks hooks);

    // Asks first; on Yes flattens with the window disabled and the busy pointer up.
    void EQ_FlatImage_Click(int index);
    // All ten bands to 0 dB in order, each band's curve redrawn; another section does nothing.
    void FlattenPeq(int section);

    static inline const QString kQuestion = QStringLiteral("Reset All EQs to Flat, are you sure?");
    static inline const QString kTitle = QStringLiteral("Message");
    static inline const QString kQuestionChinese =
        QStringLiteral("复位所有均衡到平直状态,您确定吗?");
    static inline const QString kTitleChinese = QStringLiteral("信息");

private:
    QWidget& window_;
    Dialogs& dialogs_;
    const UiLanguage& language_;
    EqGraphs& graphs_;
    FlattenPeqHooks hooks_;
};

}  // namespace kp
