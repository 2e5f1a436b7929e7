// The firmware update's own line to the device: one serial port, a frame ended by a silence on the line, a reply
// time-out that raises the abort flag, and transactions of up to four attempts. It speaks Modbus RTU while the device
// runs its application and bootloader frames once it runs its bootloader; both end in the Modbus CRC.
#pragma once

#include <QByteArray>
#include <QObject>

#include "comm/modbus_link.h"
#include "comm/serial_port.h"
#include "platform/clock.h"

enum class ReplyCheck {
    Bootloader,  // byte 0 is the status, bit 7 a refusal
    Modbus,      // byte 0 the address, byte 1 the function, bit 7 an exception
};

inline constexpr Duration kBootFrameGap = 50ms;
inline constexpr Duration kEraseFrameGap = 2000ms;  // the device says nothing while it erases
inline constexpr Duration kBootReplyTimeout = 5000ms;
inline constexpr Duration kBootRetryPause = 50ms;
inline constexpr int kBootAttempts = 4;
inline constexpr int kBootReceiveThreshold = 2;  // bytes; a single byte is never a frame

class BootloaderLink : public QObject {
    Q_OBJECT

public:
    BootloaderLink();
    ~BootloaderLink() override;

    // The port is the configured one with the cable's flag cleared. A fault is shown as a warning.
    bool OpenFirmwarePort();
    void CloseFirmwarePort();
    bool IsFirmwarePortOpen() const { return port_.IsOpen(); }

    void SetFrameGap(Duration gap) { gap_ = gap; }
    // Whether a reply time-out shows the communication-failure message or passes silently.
    void SetReportTimeout(bool report) { mblnReportTimeout = report; }

    // One exchange: appends the CRC to the request's two reserved bytes, sends, waits and checks. A device that stays
    // silent is asked once; replies that fail the checks are asked again. After a failure the reply holds the last
    // frame received, if any, which may carry a refusal's reason.
    bool TransactFrame(QByteArray& request, QByteArray& reply, ReplyCheck check);

    // Stop, Esc or the close box: the running exchange ends, and no further one is sent.
    void Stop();
    bool StopRequested() const { return stopRequested_; }

private:
    ModbusReplyCode SendFrame(const QByteArray& request);
    ModbusReplyCode WaitForFrame(QByteArray& reply);
    void BytesArrived();
    void TakeFrame();
    void ReplyTimedOut();

    SerialPort port_;
    Timer gapTimer_;
    Timer timeoutTimer_;
    Duration gap_ = kBootFrameGap;
    bool mblnReportTimeout = false;
    bool stopRequested_ = false;
};

// The reply's own checks, after its CRC.
ModbusReplyCode CheckBootReply(const QByteArray& reply);
ModbusReplyCode CheckModbusReply(const QByteArray& reply);
