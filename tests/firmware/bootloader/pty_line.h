// The far end of a pseudo-terminal, where the stand-in relay listens. The program opens the near end as its serial
// port, by the COM number that ZORSOFT_COM<n> names.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class PtyLine {
public:
    // Names the near end as COM n for as long as the line lives.
    explicit PtyLine(int comNumber);
    ~PtyLine();
    PtyLine(const PtyLine&) = delete;
    PtyLine& operator=(const PtyLine&) = delete;

    const QString& NearEnd() const { return nearEnd_; }

    // Called from the message loop with the bytes that the program sent.
    void OnReceive(std::function<void(const QByteArray&)> receive) { receive_ = std::move(receive); }

    // Returns once the bytes wait at the near end, so that the next pump of messages hands them to the program. A
    // program in a process of its own takes them as they come, so the line does not wait for it.
    void Send(const QByteArray& bytes);
    void ServeOtherProcess() { waitForArrival_ = false; }

    // Bytes on their way in either direction: sent by the program and not yet read here, or sent from here and not
    // yet taken by the program. Waits up to the grace for bytes the program sent to arrive.
    bool BytesInFlight(std::chrono::milliseconds grace) const;

    // The cable is pulled: the program's port reports an error from now on.
    void Hangup();
    bool IsHungUp() const { return far_ < 0; }

private:
    void Receive();

    int far_ = -1;
    int near_ = -1;  // held open, so the line stays up while the program reopens its port
    QString nearEnd_;
    QByteArray comVariable_;
    bool waitForArrival_ = true;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void(const QByteArray&)> receive_;
};
