// A relay on the far end of a pseudo-terminal, as the firmware update meets it: the application answers the few Modbus
// requests of the update and enters its bootloader while its OK key is held; the bootloader, of type 1 or type 2,
// keeps flash memory that must be erased before it is written. It frames and checks its bytes with code of its own,
// so that the program's frames are judged by code that the program does not share. It can misbehave on purpose at any
// request: stay silent, damage, refuse, cut or garble its reply, or vanish as a pulled cable does.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bootloader/pty_line.h"
#include "platform/clock.h"

enum class Request {
    DeviceInfo,
    EnterBootloader,
    Probe,
    SlaveId,
    Hello,
    QueryBootType,
    CheckBoot,
    Erase,
    Write,
    Read,
    Reboot,
};

enum class Fault {
    Silent,        // no reply
    BadCrc,        // the last byte damaged
    Refuse,        // the error bit set
    WrongData,     // a read reply with one byte changed
    Overlong,      // a read reply with more bytes than were asked for
    Short,         // a read reply with the first half of the bytes asked for
    NoData,        // a read reply that carries no bytes
    OtherAddress,  // a Modbus reply from another device
    Noise,         // a single byte in place of the reply
    Cut,           // the first half of the reply only
    Hangup,        // the cable is pulled
    Stop,          // the user presses Stop while the reply is awaited
};

struct Misbehaviour {
    Request request;
    int occurrence = 1;  // the nth request of its kind, from 1
    Fault fault;
    int times = 1;  // how many requests in a row
};

class StandInBootloader {
public:
    StandInBootloader(int comNumber, int bootType, std::uint8_t modbusId = 254);

    PtyLine& Line() { return line_; }

    // The device as the test wants it.
    bool inBootloader = false;  // as after a broken update: silent to Modbus requests
    bool okKeyHeld = true;
    std::string version = "05.01.013";
    std::uint8_t deviceTypeCharacter = '0';  // byte 47 of the Report Slave ID reply
    bool supportsProbe = true;
    std::uint8_t compatibilityResult = 0;  // the result byte of command 45; 16, 19, 21 and 22 come as refusals
    bool type1KnowsBootTypeQuery = true;   // or stays silent to command 35

    void Misbehave(const Misbehaviour& misbehaviour) { misbehaviours_.push_back(misbehaviour); }
    void BehaveAgain() { misbehaviours_.clear(); }
    void OnStop(std::function<void()> stop) { stop_ = std::move(stop); }
    // Replies leave as late as the bytes would take on a line of this speed, both ways.
    void PaceAt(int baud) { baud_ = baud; }

    // Type 1 has one region of 64 KiB; type 2 regions 1-4 of 2, 2, 32 and 32 KiB.
    const std::vector<std::uint8_t>& Flash(int region = 0) const { return flash_[region]; }
    // What type 2 holds, regions 1 to 4 one after the other.
    std::string Type2Flash() const;
    std::string Type1Flash(int from, int to) const;

    int Count(Request request) const;
    const std::vector<Request>& Requests() const { return requests_; }
    int WireBytes() const { return wireBytes_; }

private:
    void Receive(const QByteArray& bytes);
    std::optional<int> FrameLength() const;
    std::optional<Request> Classify(const QByteArray& frame) const;
    std::optional<QByteArray> Answer(Request request, const QByteArray& frame);
    QByteArray Acknowledge(std::uint8_t command, bool refused = false, std::uint8_t result = 0) const;
    std::vector<std::uint8_t>* RegionOf(std::uint8_t command);
    void Reply(Request request, QByteArray reply, int requestLength);
    void Send(const QByteArray& bytes);

    PtyLine line_;
    int bootType_;
    std::uint8_t id_;
    bool helloed_ = false;
    std::vector<std::uint8_t> flash_[5];
    QByteArray pending_;
    std::vector<Request> requests_;
    std::vector<Misbehaviour> misbehaviours_;
    std::function<void()> stop_;
    int baud_ = 0;
    int wireBytes_ = 0;
    std::vector<std::unique_ptr<Timer>> paced_;
};

// Whether the frame ends in its own CRC, as the stand-in relay computes it.
bool HasGoodCrc(const QByteArray& frame);
