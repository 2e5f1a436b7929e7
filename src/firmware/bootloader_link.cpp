#include "firmware/bootloader_link.h"

#include "platform/failure.h"
#include "platform/user.h"
#include "shell/failure_text.h"
#include "shell/run_flags.h"
#include "shell/settings.h"

namespace {

constexpr int kPortNumberBits = 0x7FFF;  // the rest is the USB cable's flag
constexpr std::uint8_t kErrorBit = 0x80;

void ShowWarning(const QString& text) {
    ShowMessage(text, Icon::Warning);
}

}  // namespace

BootloaderLink::BootloaderLink() : gapTimer_([this] { TakeFrame(); }), timeoutTimer_([this] { ReplyTimedOut(); }) {
    connect(&port_, &SerialPort::BytesArrived, this, &BootloaderLink::BytesArrived);
}

BootloaderLink::~BootloaderLink() = default;

bool BootloaderLink::OpenFirmwarePort() {
    try {
        port_.Open(gintCommPort & kPortNumberBits);
        port_.Clear();
        return true;
    } catch (const Failure& fault) {
        ShowFailure(fault, Icon::Warning);
        return false;
    }
}

void BootloaderLink::CloseFirmwarePort() {
    gapTimer_.Stop();
    timeoutTimer_.Stop();
    port_.Close();
}

void BootloaderLink::Stop() {
    stopRequested_ = true;
    gblnCommAbort = true;
}

ModbusReplyCode BootloaderLink::SendFrame(const QByteArray& request) {
    port_.Clear();
    gapTimer_.Stop();
    if (!port_.Write(request)) {
        ShowWarning("The request could not be handed to the serial port.");
        return ModbusReplyCode::Fault;
    }
    timeoutTimer_.StartOnce(kBootReplyTimeout);
    return ModbusReplyCode::Valid;
}

ModbusReplyCode BootloaderLink::WaitForFrame(QByteArray& reply) {
    gblnFrameReady = false;
    for (;;) {
        PumpMessages(100ms);
        if (gblnFrameReady) break;
        if (gblnCommAbort) return ModbusReplyCode::Aborted;
    }
    gblnFrameReady = false;
    if (gbytRxFrame.size() > kLongestReply) {
        ShowWarning(QString("The device sent %1 bytes, more than any reply holds.").arg(gbytRxFrame.size()));
        return ModbusReplyCode::Fault;
    }
    if (gbytRxFrame.size() == 1) return ModbusReplyCode::SingleByte;
    reply = gbytRxFrame;
    return ModbusReplyCode::Valid;
}

// The gap is counted from the latest bytes, so a frame ends only when the line has been silent that long.
void BootloaderLink::BytesArrived() {
    if (port_.BytesWaiting() >= kBootReceiveThreshold) gapTimer_.StartOnce(gap_);
}

void BootloaderLink::TakeFrame() {
    if (!port_.IsOpen() || port_.BytesWaiting() == 0) return;
    gbytRxFrame = port_.TakeAll();
    if (gbytRxFrame.size() >= 2) {
        gblnFrameReady = true;
        timeoutTimer_.Stop();
    }
}

void BootloaderLink::ReplyTimedOut() {
    gblnCommAbort = true;
    if (mblnReportTimeout) ShowWarning(kUnsuccessful);
}

bool BootloaderLink::TransactFrame(QByteArray& request, QByteArray& reply, ReplyCheck check) {
    AppendCrc(request);
    gblnCommAbort = stopRequested_;
    if (stopRequested_ || !port_.IsOpen()) return false;
    for (int attempt = 1;; ++attempt) {
        if (SendFrame(request) == ModbusReplyCode::Valid) {
            const ModbusReplyCode received = WaitForFrame(reply);
            timeoutTimer_.Stop();
            if (received == ModbusReplyCode::Aborted) return false;
            if (received == ModbusReplyCode::Valid) {
                const ModbusReplyCode verdict =
                    check == ReplyCheck::Bootloader ? CheckBootReply(reply) : CheckModbusReply(reply);
                if (verdict == ModbusReplyCode::Valid) return true;
            }
            Wait(kBootRetryPause);
        }
        if (attempt == kBootAttempts) {
            gblnCommAbort = true;
            return false;
        }
        if (gblnCommAbort) return false;
    }
}

ModbusReplyCode CheckBootReply(const QByteArray& reply) {
    if (const ModbusReplyCode crc = CheckReplyCrc(reply); crc != ModbusReplyCode::Valid) return crc;
    return (static_cast<std::uint8_t>(reply[0]) & kErrorBit) ? ModbusReplyCode::Exception : ModbusReplyCode::Valid;
}

ModbusReplyCode CheckModbusReply(const QByteArray& reply) {
    if (const ModbusReplyCode crc = CheckReplyCrc(reply); crc != ModbusReplyCode::Valid) return crc;
    if (static_cast<std::uint8_t>(reply[0]) != gbytModbusId) return ModbusReplyCode::WrongAddress;
    return (static_cast<std::uint8_t>(reply[1]) & kErrorBit) ? ModbusReplyCode::Exception : ModbusReplyCode::Valid;
}
