// What the stand-in relay holds and how it answers one request: the program image, the settings record, identity,
// clock, inputs and outputs. Its own files (functions 100 and 101) and Report Slave ID are answered here; the
// standard functions 2, 3, 4, 15 and 16 by libmodbus, so that our frames are judged by code we did not write. It
// shares no framing or CRC code with the program.
#pragma once

#include <modbus/modbus.h>

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The CRC-16/MODBUS, bit by bit: low byte first in the frame.
std::uint16_t RelayCrc(const QByteArray& bytes);
QByteArray WithRelayCrc(QByteArray frame);

enum class HandshakeAnswer { Echo, OtherByte, Exception };

class RelayDevice {
public:
    RelayDevice();
    ~RelayDevice();
    RelayDevice(const RelayDevice&) = delete;
    RelayDevice& operator=(const RelayDevice&) = delete;

    // The reply to a whole request, or nothing when the relay keeps silent (another address, a bad CRC).
    std::optional<QByteArray> Answer(const QByteArray& request);
    // The number of bytes a request that begins so will have; 0 while too little is known, -1 for no request.
    static int RequestLength(const QByteArray& start);

    std::uint8_t modbusId = 254;
    QByteArray image;                        // device file 2 as last written
    std::array<std::uint8_t, 8> settings{};  // device file 4, password in the device's order
    QString productCode = QStringLiteral("051200AC1");
    char model = '1';                   // '1' DC, '0' AC
    std::uint8_t firmwareLevel = 0x12;  // two decimal digits
    HandshakeAnswer handshake = HandshakeAnswer::Echo;
    std::array<std::uint8_t, 3> date{5, 1, 26};  // files 5 and 6, firmware level 0
    std::array<std::uint8_t, 3> time{8, 0, 0};
    std::uint8_t errorFlag = 0;
    int mode = 1;  // 1 Run, 3 Stop
    bool simulationMode = false;
    std::vector<int> modeCommands;  // every mode command, in order

    // The register map, shared with libmodbus.
    void SetDiscreteInputs(const std::array<std::uint8_t, 5>& bytes);
    std::array<std::uint8_t, 2> Coils() const;
    void SetInputRegister(int address, std::uint16_t value);
    std::uint16_t HoldingRegister(int address) const;
    void SetHoldingRegister(int address, std::uint16_t value);

    // The program image as written, in blocks (for tests that look at the blocks).
    std::vector<int> writtenBlockTypes;

private:
    QByteArray AnswerFileRead(const QByteArray& request);
    QByteArray AnswerFileWrite(const QByteArray& request);
    QByteArray AnswerSlaveId() const;
    QByteArray AnswerStandard(const QByteArray& request);
    QByteArray Exception(std::uint8_t function, std::uint8_t code) const;
    QByteArray FileData(std::uint8_t file) const;

    modbus_t* modbus_ = nullptr;
    modbus_mapping_t* mapping_ = nullptr;
    int pair_[2] = {-1, -1};  // libmodbus reads requests from one end and writes its replies there

    // The device keeps its own place in the file it is reading.
    int readFile_ = -1;
    int readBlock_ = 0;
    QByteArray writeBuffer_;
};
