// The Modbus RTU master of the device link: one transaction is a request framed with its CRC, a reply ended by a
// silence on the line, a time-out, a check of the reply and up to three attempts. The wait pumps messages, so Stop
// buttons and serial events keep working; they reach it through the flags below.
#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstdint>

#include "comm/frame_gap.h"

enum class ModbusReplyCode : std::uint8_t {
    Valid = 0,
    Fault = 1,  // the step failed (an overlong reply, a port that refused the bytes)
    Aborted = 2,
    WrongAddress = 4,
    Exception = 5,
    CrcMismatch = 6,
    TooShort = 7,
    SingleByte = 8,
    TimedOut = 9,
};

inline constexpr int kLongestReply = 256;
inline constexpr int kReceiveThreshold = 5;  // fewer bytes are never announced and run into the time-out
inline constexpr std::chrono::milliseconds kReplyTimeout{3000};
inline constexpr std::chrono::milliseconds kScanReplyTimeout{250};
inline constexpr std::chrono::milliseconds kRetryPause{50};
inline constexpr int kAttempts = 3;

// The link state that the firmware update's link shares.
inline QByteArray gbytRxFrame;  // the last frame taken from the line
inline bool gblnFrameReady = false;
inline bool gblnRxTimeout = false;
inline bool gblnCommFailed = false;  // the last transaction failed and has told the user
inline QByteArray gbytTxFrame;

enum class BlockWrite { No, Yes };

// What the user is told when the device did not answer at all.
inline const QString kUnsuccessful = QStringLiteral(
    "The communication with the device was unsuccessful because the communication cable may be faulty or not "
    "connected or the device may not be powered ON.\r\n\r\nPlease verify the proper connection and try again. "
    "\r\n\r\nPlease also verify the MODBUS ID settings.");

// Opens the configured port (the USB flag cleared). A fault is shown as a warning and sets gblnCommFailed, so the
// operation ends without asking the port again.
bool OpenCommPort();
void CloseCommPort();

// One transaction. The request's last two bytes are reserved for the CRC. On true the reply holds the valid reply,
// CRC included. A repeated middle block of a file write (byte 2 = 1) goes out as a repeat (2).
bool ModbusQuery(QByteArray& request, QByteArray& reply, std::chrono::milliseconds gap = kFrameGap,
                 BlockWrite blockWrite = BlockWrite::No);

void AppendCrc(QByteArray& frame);
ModbusReplyCode CheckReplyCrc(const QByteArray& frame);
ModbusReplyCode ValidateReply(const QByteArray& reply);

// Ends the reply wait; the transfer dialog calls it on its way out.
void StopReplyTimer();
