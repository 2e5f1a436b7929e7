/*
 * Builds firmware files in memory as byte strings, so that a test can damage a copy before
 * anything reads it. Both file types begin with the same header; type 1 then appends
 * length-prefixed records, while type 2 pads the header and appends blocks of fixed size. Only the
 * last two functions touch the disk.
 */
#include "bootloader/firmware_files.h"

#include <QFile>

#include <stdexcept>

// The fields are joined without separators or length checks: 3 + 3 + 3 + 9 + 4 bytes. A tag or
// version of another length shifts whatever follows it.
std::string HeaderBytes(const FirmwareHeader& header) {
    std::string bytes = header.tag;
    for (const std::uint8_t value : header.date) bytes += static_cast<char>(value);
    for (const std::uint8_t value : header.time) bytes += static_cast<char>(value);
    bytes += header.version;
    for (const std::uint8_t value : header.id) bytes += static_cast<char>(value);
    return bytes;
}

std::string RecordOfLength(std::int16_t length, const std::string& payload) {
    // Unsigned, so that a negative length splits cleanly: -300 becomes FED4 hex and is stored as
    // D4 FE.
    const auto value = static_cast<std::uint16_t>(length);
    return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)} + payload;
}

std::string Record(const std::string& payload) {
    return RecordOfLength(static_cast<std::int16_t>(payload.size()), payload);
}

std::string PatternImage(int length, std::uint8_t seed) {
    std::string image(length, '\0');
    // The second term shifts the pattern with each 240-byte block. With seed 1, byte 0 is 1 and
    // byte 240 is (1680 + 13 + 1) & 0xFF = 158.
    for (int i = 0; i < length; ++i) image[i] = static_cast<char>((i * 7 + i / 240 * 13 + seed) & 0xFF);
    return image;
}

std::string Type1File(const std::string& image, const FirmwareHeader& header, int recordSize) {
    std::string file = HeaderBytes(header);
    // The last record takes what is left: 5000 bytes in records of 777 give six full ones and one
    // of 338. The record size must be above zero, or the loop would not advance.
    for (std::size_t at = 0; at < image.size(); at += recordSize) file += Record(image.substr(at, recordSize));
    return file;
}

std::string Type2Payload(std::uint8_t seed) {
    return PatternImage(kType2Payload, seed);
}

std::string Type2File(const std::string& payload, const FirmwareHeader& header) {
    std::string file = HeaderBytes(header);
    file.resize(64, '\0');
    for (std::size_t at = 0; at < payload.size(); at += 128) {
        const std::string data = payload.substr(at, 128);
        // The check value starts at 5 and is stored high byte first. With two zeros and six filler
        // bytes, a block takes 128 + 4 + 6 = 138 bytes.
        int sum = 5;
        for (const char byte : data) sum += static_cast<std::uint8_t>(byte);
        file += data;
        file += std::string{static_cast<char>(sum >> 8), static_cast<char>(sum & 0xFF), 0, 0};
        file += std::string(6, '\x5A');
    }
    return file;
}

void WriteFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), std::ssize(bytes)) != std::ssize(bytes))
        throw std::runtime_error("cannot write " + path.toStdString());
}

std::string ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}
