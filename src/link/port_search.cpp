#include "link/port_search.h"

#include <algorithm>
#include <cmath>

#include "link/device_link.h"
#include "link/reply_reader.h"
#include "link/serial_port_id_file.h"
#include "base/chinese_captions.h"
#include "base/settings_file.h"

namespace kp {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kNoHandshake = QStringLiteral(" is Valid, and No Handshake return !");
const QString kHandshake = QStringLiteral(" is Valid, and have Handshake return !");
const QString kNothingFound = QStringLiteral("Nothing found!");

constexpr int kSelectWaitMs = 10;
constexpr int kSettleWaitMs = 200;
constexpr int kProbeWaitMs = 100;
constexpr int kBeforeRecallMs = 800;
constexpr int kAfterWriteMs = 10;
constexpr int kBeforeReadMs[] = {800, 200};
constexpr int kBeforeMainWindowMs = 500;
// A click that an answer's wait held back ("Close COMx") runs in this pause, before the port
// is taken.
constexpr int kQueuedInputMs = 1;


QString resultLine(const QString& what, bool written, int handle) {
    return kCrLf + what + QStringLiteral("  ") + QString::number(written ? 1 : 0) +
           QStringLiteral("  Core ID: ") + QString::number(handle);
}
}  // namespace

PortSearch::PortSearch(DeviceLink& link, ParamImage& image, PortCatalog catalog,
                       const PresetsFolder& folder)
    : link_(link), image_(image), catalog_(std::move(catalog)), folder_(folder) {}

void PortSearch::LoadPortFields() {
    SelectPort(kInitialPort);
    PortFound = false;
    HandleField = ReadSerialPortId(folder_.file(kSerialPortIdFileName));
}

void PortSearch::SelectPort(int index) {
    if (index < 0 || index >= PortCatalog::kCount) return;
    SelectedPort = index;
    PortNameField = QString::fromStdString(PortCatalog::name(index));
    if (hooks.portSelected) hooks.portSelected(index);
}

void PortSearch::appendLog(const QString& text) {
    SearchLog += text;
    if (hooks.logChanged) hooks.logChanged();
}

bool PortSearch::waitStopped(int ms) {
    link_.DelayMs(ms);
    return stopRequested_;
}

void PortSearch::setFrame(std::uint8_t command, std::uint8_t byte3) {
    // The search writes its frames itself: the send gates do not apply to it.
    link_.TxFrame.fill(0);
    link_.TxFrame[0] = kFrameStart;
    link_.TxFrame[1] = link_.DeviceId;
    link_.TxFrame[2] = command;
    link_.TxFrame[3] = byte3;
    link_.TxFrame[10] = kFrameEnd;
}

// The probes' echoes as their bytes come in, whole or in pieces: every byte must continue a
// run of probe frames, at most one for each probe.
class PortSearch::EchoRun {
public:
    explicit EchoRun(const std::uint8_t* frame) { std::copy_n(frame, kFrameSize, frame_.begin()); }

    // False from the first byte off the run on.
    bool add(const std::uint8_t* bytes, int n) {
        for (int i = 0; i < n && onRun_; ++i, ++count_)
            onRun_ = count_ < kProbeCount * kFrameSize && bytes[i] == frame_[count_ % kFrameSize];
        return onRun_;
    }
    bool onRun() const { return onRun_; }
    int whole() const { return count_ / kFrameSize; }
    int partial() const { return count_ % kFrameSize; }

private:
    std::array<std::uint8_t, kFrameSize> frame_{};
    int count_ = 0;
    bool onRun_ = true;
};

PortSearch::Probe PortSearch::probePort(int index) {
    SelectPort(index);
    if (waitStopped(kSelectWaitMs)) return Probe::Stop;
    candidate_ = link_.OpenPort(catalog_.dir() + "/" + PortNameField.toStdString());
    PortSettings = PortSettingsField;
    if (!candidate_) return Probe::Next;

    if (!ApplyPortSettings(*candidate_, PortSettings.toStdString())) {
        candidate_->close();
        return Probe::Next;
    }
    if (waitStopped(kSettleWaitMs)) return Probe::Stop;
    // What came before the first probe answers none of them.
    candidate_->discardInput();

    EchoRun echoes(link_.TxFrame.data());
    bool sixthAnswered = false;
    for (int probe = 0; probe < kProbeCount && takeWhatHasCome(echoes); ++probe) {
        const int written = candidate_->write(link_.TxFrame.data(), kFrameSize);
        if (waitStopped(kProbeWaitMs)) return Probe::Stop;
        if (written <= 0) {
            candidate_->flush();
            candidate_->close();
            return Probe::Next;
        }
        // Only the sixth answer is waited for.
        const bool sixth = probe == kProbeCount - 1;
        const int n = sixth ? ReadAnswer(link_, *candidate_, BulkRxBuffer_.data(), kFrameSize,
                                         {.firstByteMs = kProbeAnswerWaitMs})
                            : candidate_->read(BulkRxBuffer_.data(), kFrameSize);
        sixthAnswered = sixth && n > 0;
        if (!echoes.add(BulkRxBuffer_.data(), std::max(0, n))) break;
    }
    if (sixthAnswered && takeRestOfEchoes(echoes)) {
        if (waitStopped(kQueuedInputMs)) return Probe::Stop;
        // An echo cut short says nothing of what is still to come.
        probeEchoesOwed_ = echoes.partial() > 0 ? 0 : kProbeCount - echoes.whole();
        return Probe::Answered;
    }

    // Silent, or some other talker: it gets nothing more.
    appendLog(PortNameField + kNoHandshake + kCrLf);
    candidate_->flush();
    candidate_->close();
    return Probe::Next;
}

SearchResult PortSearch::SearchComPorts() {
    if (searching_ || link_.portBusy()) return SearchResult::Stopped;
    SearchResult result = SearchResult::NothingFound;
    const double start = link_.clock().nowMs();
    {
        DeviceLink::BusyGuard guard(link_);
        searching_ = true;
        stopRequested_ = false;
        setFrame(CmdIdle, 0);
        SearchLog.clear();
        if (hooks.logChanged) hooks.logChanged();

        for (int i = 0; i < PortCatalog::kCount; ++i) {
            const Probe probe = probePort(i);
            if (probe == Probe::Next) continue;
            if (probe == Probe::Stop) {
                result = SearchResult::Stopped;
                break;
            }
            result = takeDevice();
            break;
        }
        if (result == SearchResult::Stopped) closeHeldPort();
        candidate_.reset();
        searching_ = false;
    }

    switch (result) {
        case SearchResult::Found:
            if (hooks.openMainWindow) hooks.openMainWindow(true);
            link_.LinkDown = false;
            if (hooks.linkUp) hooks.linkUp();
            break;
        case SearchResult::ReadFailed:
            if (hooks.openMainWindow) hooks.openMainWindow(false);
            break;
        case SearchResult::NothingFound: {
            // The time of the search, not of the user reading the message.
            const double seconds = (link_.clock().nowMs() - start) / 1000.0;
            link_.dialogs().tell(Localized(link_.language(), kNothingFound),
                                 DialogIcon::Information);
            if (hooks.searchButtonEnabled) hooks.searchButtonEnabled(true);
            appendLog(kCrLf + QString(40, QLatin1Char('*')) + kCrLf +
                      QStringLiteral("Searching Time：%1 Seconds")
                          .arg(static_cast<long long>(std::nearbyint(seconds)), 2, 10,
                               QLatin1Char('0')));
            break;
        }
        case SearchResult::Stopped:
            break;
    }
    return result;
}

bool PortSearch::takeWhatHasCome(EchoRun& echoes) {
    // Nothing is dropped unseen: a talker's bytes, or more than six echoes, are no device's.
    while (echoes.onRun() && candidate_->waitReadable(0)) {
        const int n = candidate_->read(BulkRxBuffer_.data(), kFrameSize);
        if (n <= 0) break;
        echoes.add(BulkRxBuffer_.data(), n);
    }
    return echoes.onRun();
}

bool PortSearch::takeRestOfEchoes(EchoRun& echoes) {
    // An echo begun comes whole, however the adapter cuts it into reads.
    while (takeWhatHasCome(echoes) && echoes.partial() > 0) {
        const int n = ReadAnswer(link_, *candidate_, BulkRxBuffer_.data(),
                                 kFrameSize - echoes.partial(),
                                 {.firstByteMs = kProbeAnswerWaitMs});
        if (n <= 0) break;
        echoes.add(BulkRxBuffer_.data(), n);
    }
    return echoes.onRun();
}

SearchResult PortSearch::takeDevice() {
    FoundList.append(PortNameField + kHandshake);
    if (hooks.logChanged) hooks.logChanged();
    // The number is only a note for the user; a failure to write it costs nothing.
    folder_.ensureExists();
    WriteSerialPortId(folder_.file(kSerialPortIdFileName), candidate_->handle());
    PortFound = true;
    if (hooks.busyPointer) hooks.busyPointer();
    link_.attachPort(std::move(candidate_), probeEchoesOwed_);
    const ReadOutcome read = readCurrentImage();
    if (read == ReadOutcome::Stop || waitStopped(kBeforeMainWindowMs)) return SearchResult::Stopped;
    return read == ReadOutcome::Taken ? SearchResult::Found : SearchResult::ReadFailed;
}

PortSearch::ReadOutcome PortSearch::readCurrentImage() {
    setFrame(CmdRecall, kRecallCurrent);
    if (waitStopped(kBeforeRecallMs)) return ReadOutcome::Stop;
    if (!link_.hasOpenPort()) return ReadOutcome::Short;
    // The probes' echoes still to come are taken off the front of the answer.
    const bool written = link_.WriteFrame();
    if (waitStopped(kAfterWriteMs)) return ReadOutcome::Stop;
    appendLog(resultLine(QStringLiteral("Connect"), written, link_.PortHandle));
    for (const int ms : kBeforeReadMs)
        if (waitStopped(ms)) return ReadOutcome::Stop;

    return ReadImageReply(link_, image_) ? ReadOutcome::Taken : ReadOutcome::Short;
}

void PortSearch::closeHeldPort() {
    if (candidate_) candidate_->close();
    if (link_.hasOpenPort()) {
        setFrame(CmdRelease, 0);
        link_.port()->write(link_.TxFrame.data(), kFrameSize);
        link_.FlushPort();
        link_.ClosePort();
    }
    PortFound = false;
}

void PortSearch::CloseComX() {
    setFrame(CmdRelease, 0);
    bool written = false;
    if (searching_) {
        // The search still uses its port; it closes it itself once it sees the request.
        stopRequested_ = true;
    } else if (link_.hasOpenPort()) {
        written = link_.port()->write(link_.TxFrame.data(), kFrameSize) == kFrameSize;
        link_.DelayMs(kAfterWriteMs);
    }
    appendLog(resultLine(QStringLiteral("Close COMx"), written, link_.PortHandle));
    if (!searching_ && link_.hasOpenPort()) {
        link_.FlushPort();
        link_.ClosePort();
    }
    PortFound = false;
}

}  // namespace kp
