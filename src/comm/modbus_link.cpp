/*
 * Carries out Modbus transactions one at a time: ModbusQuery sends a request, waits for a frame,
 * checks it and tries again on failure. The wait is driven by events: arriving bytes start the gap
 * timer, its end moves them into gbytRxFrame, and WaitReplyFrame sees the flags change while it
 * pumps messages. Timers, flags and frame buffers are shared by the whole process, so a handler
 * that runs during the wait must not start another query.
 */
#include "comm/modbus_link.h"

#include "comm/comm_dialogs.h"
#include "comm/crc16.h"
#include "comm/probe_state.h"
#include "comm/serial_port.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/user.h"
#include "shell/failure_text.h"
#include "shell/run_flags.h"
#include "shell/settings.h"

namespace {

const QString kInvalidReply = QStringLiteral("Invalid reponse from device.");

// The frame-gap and reply timers and what the port has delivered.
struct Receiver {
    Timer gap{[] { OnFrameGap(); }};
    Timer reply{[] { gblnRxTimeout = true; }};
    // ModbusQuery sets this before it sends, as the next bytes to arrive use it. At 2400 baud a
    // gap of 30 ms becomes 120 ms.
    std::chrono::milliseconds gapInterval = kFrameGap;
    bool overlong = false;

    Receiver() {
        // The connection captures this and is never undone, which holds because TheReceiver never
        // deletes its object.
        QObject::connect(&TheSerialPort(), &SerialPort::BytesArrived, [this] { OnBytesArrived(); });
    }

    // The gap is counted from the latest bytes, once enough of them wait to make a frame.
    void OnBytesArrived() {
        const qint64 waiting = TheSerialPort().BytesWaiting();
        if (waiting < kReceiveThreshold) return;
        // From here the gap timer ends the wait, so a long reply on a slow line cannot run into
        // the reply time-out. Each further arrival starts the gap anew.
        reply.Stop();
        if (waiting > kLongestReply) overlong = true;  // a line that never falls silent
        gap.StartOnce(gapInterval);
    }

    static void OnFrameGap();
};

Receiver& TheReceiver() {
    static auto* receiver = new Receiver;
    return *receiver;
}

void Receiver::OnFrameGap() {
    SerialPort& port = TheSerialPort();
    // The port may have been closed or emptied between the last bytes and the end of the gap.
    if (!port.IsOpen() || port.BytesWaiting() == 0) return;
    gbytRxFrame = port.TakeAll();
    if (gbytRxFrame.size() >= 2) gblnFrameReady = true;
}

void StartReplyTimer(std::chrono::milliseconds timeout) {
    Receiver& receiver = TheReceiver();
    // A timer already running keeps its first deadline; SendRequest stops it beforehand so that
    // each attempt gets the full time.
    if (!receiver.reply.IsRunning()) receiver.reply.StartOnce(timeout);
    gblnRxTimeout = false;
}

ModbusReplyCode SendRequest(const QByteArray& request) {
    gbytTxFrame = request;
    SerialPort& port = TheSerialPort();
    Receiver& receiver = TheReceiver();
    // What an earlier attempt left behind is dropped before the write: a pending gap, the flags
    // and unread bytes. Otherwise a late reply could be taken for the answer to this request.
    receiver.gap.Stop();
    receiver.overlong = false;
    gblnFrameReady = false;
    if (!port.IsOpen()) return ModbusReplyCode::Fault;  // the cable was pulled, or Stop closed the port
    port.Clear();
    if (!port.Write(request)) return ModbusReplyCode::Fault;
    StopReplyTimer();
    StartReplyTimer(gblnProbing && gblnScanning ? kScanReplyTimeout : kReplyTimeout);
    return ModbusReplyCode::Valid;
}

ModbusReplyCode WaitReplyFrame(QByteArray& reply) {
    Receiver& receiver = TheReceiver();
    while (true) {
        // A finished frame is looked at first, so it wins over an abort or time-out noticed in the
        // same pass.
        if (gblnFrameReady) {
            gblnFrameReady = false;
            if (gbytRxFrame.size() == 1) return ModbusReplyCode::SingleByte;
            reply = gbytRxFrame;
            return ModbusReplyCode::Valid;
        }
        if (receiver.overlong) {
            receiver.gap.Stop();
            TheSerialPort().Clear();
            return ModbusReplyCode::Fault;
        }
        if (gblnCommAbort) return ModbusReplyCode::Aborted;
        if (gblnRxTimeout) return ModbusReplyCode::TimedOut;
        PumpMessages(1s);
    }
}

bool EchoesRequest(const QByteArray& reply, const QByteArray& request) {
    // The CRC plays no part here: a damaged reply still shows that a device is there. An exception
    // reply does not match, since its function byte has the top bit set.
    return reply.size() >= 2 && reply[0] == request[0] && reply[1] == request[1];
}

}  // namespace

bool OpenCommPort() {
    // Creates the receiver first, so that its connection exists before any byte can arrive.
    TheReceiver();
    try {
        TheSerialPort().Open(gintCommPort & 0x7FFF);
        return true;
    } catch (const std::exception& fault) {
        TheSerialPort().Close();
        ShowFailure(fault, Icon::Warning);
        // A port that does not open is a failed request the user has been told about, like one that timed out.
        gblnCommFailed = true;
        return false;
    }
}

void CloseCommPort() {
    TheSerialPort().Close();
    Receiver& receiver = TheReceiver();
    receiver.gap.Stop();
}

void AppendCrc(QByteArray& frame) {
    // ModbusQuery catches this and returns false without a message.
    if (frame.size() < 2) throw Failure(QStringLiteral("A request must leave room for its CRC."));
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(frame.constData()), frame.size() - 2);
    const Crc16 crc = ModbusCrc(bytes);
    // The CRC overwrites the two reserved bytes, low byte first, and leaves the length alone, so
    // the same request can be framed again for a retry.
    frame[frame.size() - 2] = static_cast<char>(crc.low);
    frame[frame.size() - 1] = static_cast<char>(crc.high);
}

ModbusReplyCode CheckReplyCrc(const QByteArray& frame) {
    // Address, function and two CRC bytes are the least a reply can have.
    if (frame.size() < 4) return ModbusReplyCode::TooShort;
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(frame.constData()), frame.size() - 2);
    const Crc16 crc = ModbusCrc(bytes);
    const bool matches = static_cast<std::uint8_t>(frame[frame.size() - 2]) == crc.low &&
                         static_cast<std::uint8_t>(frame[frame.size() - 1]) == crc.high;
    return matches ? ModbusReplyCode::Valid : ModbusReplyCode::CrcMismatch;
}

ModbusReplyCode ValidateReply(const QByteArray& reply) {
    // The CRC comes first: it guarantees the four bytes that the next tests index, and keeps a
    // garbled address from being reported as a wrong one.
    if (const ModbusReplyCode crc = CheckReplyCrc(reply); crc != ModbusReplyCode::Valid) return crc;
    if (static_cast<std::uint8_t>(reply[0]) != gbytModbusId) return ModbusReplyCode::WrongAddress;
    // An exception reply returns the function code with its top bit set, such as 0x83 for function
    // 0x03.
    if (static_cast<std::uint8_t>(reply[1]) & 0x80) return ModbusReplyCode::Exception;
    return ModbusReplyCode::Valid;
}

void StopReplyTimer() {
    TheReceiver().reply.Stop();
}

CommDialogs& TheCommDialogs() {
    static CommDialogs dialogs;
    return dialogs;
}

bool ModbusQuery(QByteArray& request, QByteArray& reply, std::chrono::milliseconds gap, BlockWrite blockWrite) {
    try {
        int attempts = 0;
        gblnCommAbort = false;
        gblnCommFailed = false;
        TheReceiver().gapInterval = FrameGapAt(gstrBaudText, gap);
        if (!TheSerialPort().IsOpen() && !OpenCommPort()) return false;

        while (true) {
            // Computed for each attempt, because a repeated middle block changes byte 2 below.
            AppendCrc(request);
            if (SendRequest(request) == ModbusReplyCode::Valid) {
                QByteArray frame;
                const ModbusReplyCode wait = WaitReplyFrame(frame);
                if (wait == ModbusReplyCode::Valid) {
                    if (ValidateReply(frame) == ModbusReplyCode::Valid) {
                        StopReplyTimer();
                        reply = frame;
                        return true;
                    }
                    // While probing, a faulty reply that echoes the request counts as a sign of
                    // life, and one that does not ends the query at once. Otherwise the third
                    // faulty reply is reported and the first two are retried.
                    const bool heard = EchoesRequest(frame, request);
                    if (gblnProbing && heard) {
                        gblnDeviceAnswered = true;
                    } else if (gblnProbing || attempts + 1 >= kAttempts) {
                        StopReplyTimer();
                        ShowMessage(kInvalidReply, Icon::Critical);
                        gblnCommFailed = true;
                        return false;
                    }
                } else if (wait == ModbusReplyCode::Aborted && !gblnProbing) {
                    StopReplyTimer();
                    if (TheCommDialogs().closeCommunicationError) TheCommDialogs().closeCommunicationError();
                    return false;
                }
                // A silent device thus costs three waits of 3000 ms and three pauses of 50 ms,
                // about 9.15 s, before the user is told.
                if (!gblnProbing && !gblnScanning) Wait(kRetryPause);
            }
            // A scan uses up all three attempts in one step, so each ID is tried once.
            attempts += gblnProbing && gblnScanning ? kAttempts : 1;
            if (attempts >= kAttempts) break;
            // Catches an abort that came together with a faulty frame, which WaitReplyFrame
            // reports ahead of the abort.
            if (gblnCommAbort && !gblnProbing) {
                StopReplyTimer();
                return false;
            }
            if (blockWrite == BlockWrite::Yes && request[2] == 1) request[2] = 2;
        }

        StopReplyTimer();
        if (gblnProbing) {
            // The dialog appears from the third probe step on, step 2, when nothing has answered
            // yet; with no dialog installed the probe counts as cancelled.
            if (gbytProbeStep > 1 && !gblnScanning && !gblnDeviceAnswered) {
                if (TheCommDialogs().communicationError) {
                    TheCommDialogs().communicationError();
                } else {
                    gblnCommCancel = true;
                }
            }
        } else {
            gblnCommFailed = true;
            ShowMessage(kUnsuccessful, Icon::Warning);
        }
        if (gblnDeviceAnswered) return true;
        gblnCommAbort = true;
        return false;
    } catch (const std::exception&) {
        StopReplyTimer();
        return false;
    }
}
