// A whole PC > Device against the stand-in relay paced at 9600 baud, on a real pseudo-terminal: the time it takes
// against the bytes' own time on the wire plus the gaps and pauses of the link, the processor time that waiting
// costs, and how late the window's timers run meanwhile.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <future>

#include "comm/comm_dialogs.h"
#include "comm/frame_gap.h"
#include "comm/transfer.h"
#include "core/checker.h"
#include "cpu_time.h"
#include "relay/stand_in_relay.h"
#include "shell/settings.h"
#include "support/program_generator.h"
#include "support/recording_user.h"
#include "support/temp_home.h"

namespace {

constexpr int kBaud = 9600;
constexpr double kStopPauses = 2 * 0.4;  // each Stop command waits 400 ms after opening the port

class SilentView final : public TransferView {
public:
    void EnableTransferButtons(bool) override {}
    void SetStatus(const QString&) override {}
    void ShowProgressBar(bool) override {}
    void SetBusy(bool) override {}
};

// The relay on a thread of its own, so that its work is not counted as the program's.
class RelayThread {
public:
    RelayThread() {
        std::promise<QString> path;
        auto ready = path.get_future();
        thread_ = QThread::create([this, &path] {
            StandInRelay relay;
            relay.PaceAt(kBaud);
            QEventLoop loop;
            loop_ = &loop;
            path.set_value(relay.PortPath());
            loop.exec();
            requestBytes_ = 0;
            for (const QByteArray& request : relay.Requests()) requestBytes_ += request.size();
            replyBytes_ = relay.BytesSent();
            transactions_ = static_cast<int>(relay.Requests().size());
            handshakes_ = 0;
            for (const QByteArray& request : relay.Requests()) {
                if (static_cast<std::uint8_t>(request[1]) == 100 && request[3] == 14) ++handshakes_;
            }
        });
        thread_->start();
        portPath = ready.get();
    }

    // Stops the relay and gives what went over the line.
    void Finish() {
        QMetaObject::invokeMethod(loop_, "quit", Qt::QueuedConnection);
        thread_->wait();
        delete thread_;
    }

    QString portPath;
    qint64 requestBytes_ = 0;
    qint64 replyBytes_ = 0;
    int transactions_ = 0;
    int handshakes_ = 0;

private:
    QThread* thread_ = nullptr;
    QEventLoop* loop_ = nullptr;
};

void WholeTransferToDevice(benchmark::State& state) {
    TempHome home;
    RecordingUser user;
    GenerateProgram(2026, 250);
    CheckProgram();
    for (auto _ : state) {
        RelayThread relay;
        qputenv("ZORSOFT_COM1", relay.portPath.toLocal8Bit());
        ResetConfig();
        gintCommPort = 1;
        user.Clear();

        // A 20 ms timer stands for the window: how late it runs shows whether the window stays alive.
        Duration latest{};
        Duration previous = MonotonicTime();
        QTimer heartbeat;
        heartbeat.setTimerType(Qt::PreciseTimer);
        QObject::connect(&heartbeat, &QTimer::timeout, [&] {
            const Duration now = MonotonicTime();
            latest = std::max(latest, now - previous - 20ms);
            previous = now;
        });
        heartbeat.start(20);

        SilentView view;
        const double cpuBefore = ThreadCpuSeconds();
        const Duration start = MonotonicTime();
        const bool written = TransferToDevice(view);
        const double elapsed = InSeconds(MonotonicTime() - start);
        const double cpu = ThreadCpuSeconds() - cpuBefore;
        heartbeat.stop();
        relay.Finish();
        if (!written) {
            state.SkipWithError(user.Texts().join(" / ").toStdString().c_str());
            return;
        }
        const double wire = 10.0 * static_cast<double>(relay.requestBytes_ + relay.replyBytes_) / kBaud;
        const double gaps = (relay.transactions_ - relay.handshakes_) * InSeconds(kFrameGap) +
                            relay.handshakes_ * InSeconds(kHandshakeFrameGap);
        state.SetIterationTime(elapsed);
        state.counters["seconds"] = elapsed;
        state.counters["wire_s"] = wire;
        state.counters["gaps_pauses_s"] = gaps + kStopPauses;
        state.counters["ratio_to_wire"] = (elapsed - gaps - kStopPauses) / wire;
        state.counters["cpu_percent"] = 100.0 * cpu / elapsed;
        state.counters["window_late_ms"] = InSeconds(latest) * 1000.0;
        state.counters["transactions"] = relay.transactions_;
    }
    qunsetenv("ZORSOFT_COM1");
}
BENCHMARK(WholeTransferToDevice)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
