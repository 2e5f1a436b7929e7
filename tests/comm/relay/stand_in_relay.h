// The stand-in relay: a RelayDevice on the far end of a pseudo-terminal. It answers every request of the device
// link, can be paced like a line of a given baud rate, and can misbehave on purpose at its nth reply: drop it, delay
// it, cut it short, corrupt it, refuse it, answer from another address, send noise or an endless stream, or vanish.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/clock.h"
#include "relay/relay_device.h"

class QSocketNotifier;

enum class FaultKind { Drop, Delay, Cut, Corrupt, Refuse, OtherAddress, Noise, Stream, Vanish };

struct Fault {
    FaultKind kind = FaultKind::Drop;
    int reply = 1;            // the nth reply the relay would send, counted from 1
    Duration delay = 3500ms;  // Delay: longer than the link waits
};

class StandInRelay : public QObject {
    Q_OBJECT

public:
    StandInRelay();
    ~StandInRelay() override;

    // For ZORSOFT_COM<n>: a name of the relay's own for its pseudo-terminal. It goes when the relay vanishes, so a
    // program that opens the port again cannot reach a pseudo-terminal that the system has since given the same
    // number.
    const QString& PortPath() const { return portPath_; }
    RelayDevice& Device() { return device_; }

    // 0 answers at once; otherwise each frame takes its time on the wire (10 bits a byte).
    void PaceAt(int baud) { baud_ = baud; }
    void Inject(Fault fault) { faults_.push_back(fault); }
    // Called as each reply goes out, with its number: a test can press Stop there, while the program waits.
    void OnReply(std::function<void(int reply)> onReply) { onReply_ = std::move(onReply); }
    void ClearFaults() { faults_.clear(); }

    // Every request received, in order, CRC included.
    const std::vector<QByteArray>& Requests() const { return requests_; }
    int RepliesSent() const { return replies_; }
    qint64 BytesSent() const { return bytesSent_; }
    bool HasVanished() const { return master_ < 0; }

    // Handles events until no byte waits on any relay's line, or until the bytes that wait stop moving because their
    // port is closed. The clock of the tests calls it before time moves on.
    static void DeliverBytesOnLines();

private:
    void OnReadable();
    void TakeFrames();
    void Reply(QByteArray reply);
    void Send(const QByteArray& bytes);
    void SendPaced();
    void StreamNoise();
    void Vanish();
    std::optional<Fault> FaultAt(int reply) const;
    static qint64 BytesOnAnyLine();
    qint64 BytesWaiting() const;

    RelayDevice device_;
    int master_ = -1;
    int slave_ = -1;  // held open, so the line stays up while the program closes its port
    QTemporaryDir folder_;
    QString portPath_;
    std::unique_ptr<QSocketNotifier> notifier_;
    QByteArray received_;
    Timer silence_;
    Timer pacer_;
    Timer delayed_;
    Timer streamer_;
    QByteArray outgoing_;
    QByteArray delayedReply_;
    Duration paceStart_{};
    int pacedSent_ = 0;
    int baud_ = 0;
    bool streaming_ = false;
    std::vector<Fault> faults_;
    std::vector<QByteArray> requests_;
    int replies_ = 0;
    std::function<void(int)> onReply_;
    qint64 bytesSent_ = 0;
};
