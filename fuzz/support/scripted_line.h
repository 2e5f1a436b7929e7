// The far end of a pseudo-terminal that the program opens as COM1, for the targets that fuzz the replies of the
// device and of its bootloader. Each request that arrives is answered with the next reply of a script, or by a
// responder (the seeds are the replies of the stand-in relay, recorded as a script); the line is
// also the program's clock, which lets time pass only while no byte is on its way, so a reply always beats the
// time-out and an exchange with no reply left ends at once.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/clock.h"
#include "support/due_timers.h"

// A script as the fuzz input gives it: each reply is a flag byte, a length byte and that many bytes. Flag bit 0
// appends the reply's correct CRC, so that the fuzzer reaches what lies behind the check.
std::vector<QByteArray> ParseReplyScript(std::span<const std::uint8_t> input);
// The script's bytes for one reply, the inverse of the above.
QByteArray ScriptedReply(const QByteArray& reply, bool appendCrc);

class ScriptedLine final : public SteppedClock {
public:
    ScriptedLine();
    ~ScriptedLine() override;
    ScriptedLine(const ScriptedLine&) = delete;
    ScriptedLine& operator=(const ScriptedLine&) = delete;

    // The reply to a request; nothing, or an empty reply, keeps the device silent.
    using Responder = std::function<std::optional<QByteArray>(const QByteArray& request)>;

    // Replaces the script or responder, clears what waits on the line, and takes over as the clock.
    void Start(std::vector<QByteArray> replies);
    void Start(Responder responder);
    // Gives the system clock back.
    void Finish();

    LocalTime Now() const override;
    void Pump(Duration longestSleep) override;

private:
    // Answers a request that has arrived; true when bytes went out.
    bool Answer(std::chrono::milliseconds grace);
    int WaitingAtProgram() const;

    int far_ = -1;
    int near_ = -1;  // held open, so the line stays up while the program reopens its port
    Responder responder_;
    bool repliesLeft_ = false;
};
