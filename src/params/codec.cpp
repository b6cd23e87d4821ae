/*
 * Formats parameter codes as the text their boxes show. Each codec either prints the code as it
 * is, indexes a fixed list or a lookup table, or maps the clamped code linearly. Delay texts
 * combine a coarse millisecond code with a fine table step.
 */
#include "params/codec.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/lookup_tables.h"

namespace kp {

namespace {

QString oneDecimal(double value) { return QString::number(value, 'f', 1); }

// The code is clamped into the list, so out-of-range codes show the first or last entry; for
// example, OnOff code 5 shows "On".
QString fromList(int code, std::initializer_list<const char*> texts) {
    const int last = static_cast<int>(texts.size()) - 1;
    return QString::fromLatin1(*(texts.begin() + std::clamp(code, 0, last)));
}

// The value before its text is formatted: the delay in ms to three places.
double delayMs(int coarse, int fineStep, const LookupTables& tables) {
    // Whole milliseconds, clamped to 0..110, plus the fine table's fraction.
    return std::clamp(coarse, 0, 110) + tables.DelayFineTable(fineStep);
}

}  // namespace

QString CodecText(Codec codec, int code, const LookupTables& tables) {
    switch (codec) {
    case Codec::Level:
    case Codec::Percent:
    case Codec::Millis:
    case Codec::Switch:
    case Codec::Polarity:
    case Codec::Slope:
    case Codec::FilterType:
    case Codec::DelayCoarse:
        return QString::number(code);
    case Codec::OnOff:
        return fromList(code, {"Off", "On"});
    case Codec::SilenceTime:
        return fromList(code, {"0.10", "0.20", "0.30", "0.40", "0.50", "0.60", "0.70", "0.80",
                               "0.90", "1.00", "2.00", "3.00", "4.00"});
    case Codec::SilenceThreshold:
        // Codes 0..25 show -90.0 to -65.0.
        return oneDecimal(std::clamp(code, 0, 25) - 90);
    case Codec::Freq:
        return QString::number(tables.FreqTable(code));
    case Codec::Q:
        // Code 0 shows 0.3 and code 197 shows 20.0.
        return oneDecimal((std::clamp(code, 0, 197) + 3) / 10.0);
    case Codec::Gain:
        // Half-dB steps: 0 shows -12.0, 24 shows 0.0 and 48 shows 12.0.
        return oneDecimal((std::clamp(code, 0, 48) - 24) / 2.0);
    case Codec::GateThreshold:
        return tables.GateThresholdTable(code);
    case Codec::Attack:
        return tables.AttackTimeTable(code);
    case Codec::Release:
        // Code 0 shows 0.1 and code 27 shows 2.8.
        return oneDecimal((std::clamp(code, 0, 27) + 1) / 10.0);
    case Codec::Ratio:
        return tables.CompRatioTable(code);
    case Codec::DynThreshold:
        // Codes 0..30 show -30 to 0; the limiter below shows -15 to 15.
        return QString::number(std::clamp(code, 0, 30) - 30);
    case Codec::LimiterThreshold:
        return QString::number(std::clamp(code, 0, 30) - 15);
    case Codec::MicLoBoost:
        return QString::number(tables.MicExciterFreqTable(code));
    case Codec::MusicLoBoost:
        return QString::number(tables.MusicExciterFreqTable(code));
    case Codec::EchoDelay:
        // Tens from 0 to 680.
        return QString::number(10 * std::clamp(code, 0, 68));
    case Codec::DelayFine:
        return QString::number(tables.DelayFineTable(code), 'f', 3);
    case Codec::MusicSource:
        return fromList(code, {"IN_A", "IN_B", "Optical", "Coaxial"});
    case Codec::FeedbackType:
        return fromList(code, {"Type A", "Type B"});
    case Codec::KeyShiftKey:
        // Codes 0..24 show -12 to +12.
        return QString::number(std::clamp(code, 0, 24) - 12);
    }
    // Reached only for a value outside the listed codecs.
    return QString::number(code);
}

QString DelayMsText(int coarse, int fineStep, const LookupTables& tables) {
    return QString::number(delayMs(coarse, fineStep, tables), 'f', 3);
}

QString DelayMetresText(int coarse, int fineStep, const LookupTables& tables) {
    // The metres come from the millisecond text as shown, as the box reads it back.
    const double shown = DelayMsText(coarse, fineStep, tables).toDouble();
    // 0.343 m per ms is sound at 343 m/s. The millisecond value is rounded to three places first,
    // so 10.000 ms gives 3.430.
    return QString::number(shown * 0.343, 'f', 3);
}

}  // namespace kp
