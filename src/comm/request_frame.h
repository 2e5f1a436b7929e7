// How the requests of the device link are put together and their replies read: the address and function first,
// room for the CRC last.
#pragma once

#include <QByteArray>

#include <initializer_list>

#include "comm/device_file.h"
#include "platform/failure.h"
#include "shell/settings.h"

inline std::uint8_t ReplyByte(const QByteArray& frame, int index) {
    if (index < 0 || index >= frame.size()) throw Failure(QStringLiteral("The reply of the device is too short."));
    return static_cast<std::uint8_t>(frame[index]);
}

// A request with room for its CRC.
inline QByteArray RequestFrame(std::initializer_list<int> bytes, const QByteArray& data = {}) {
    QByteArray frame;
    frame.reserve(static_cast<qsizetype>(bytes.size()) + data.size() + 2);
    for (const int byte : bytes) frame.append(static_cast<char>(byte));
    frame.append(data);
    frame.append(2, '\0');
    return frame;
}

inline int HighOf(int word) {
    return (word >> 8) & 0xFF;
}
inline int LowOf(int word) {
    return word & 0xFF;
}

inline QByteArray FileRequest(FileFunction function, DeviceFile file, TransferType type, int block = 0,
                              const QByteArray& data = {}) {
    return RequestFrame({gbytModbusId, static_cast<int>(function), static_cast<int>(type), static_cast<int>(file),
                         block, static_cast<int>(data.size())},
                        data);
}
