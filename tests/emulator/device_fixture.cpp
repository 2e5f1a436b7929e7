// The device fixture.
#include "device_fixture.h"

#include <cstring>
#include <fstream>
#include <random>

#include "emulator/display.h"
#include "emulator/screens.h"

namespace devemu::testing {

namespace {

uint32_t TestMilliseconds() {
    return TestClock::milliseconds;
}

HostTime TestLocalTime() {
    return TestClock::now;
}

constexpr DeviceHost kTestHost{TestMilliseconds, TestLocalTime};

char Readable(uint16_t code) {
    if (code >= 33 && code <= 126) return static_cast<char>(code);
    switch (code) {
        case kBlankGlyph: return ' ';
        case 32: return '>';
        case 29: return ':';
        case 133: return '-';
        case 138: return '|';
        case 139: return '{';
        case 142: return '}';
        case 26: return '@';
        case 27: return '$';
        default: return '?';
    }
}

}  // namespace

Rung ContactToCoil(uint8_t element, uint8_t number, uint8_t coilFunction, uint8_t coilElement, uint8_t coilNumber) {
    return Series({{element, number}}, coilFunction, coilElement, coilNumber);
}

Rung Series(std::vector<std::pair<uint8_t, uint8_t>> contacts, uint8_t coilFunction, uint8_t coilElement,
            uint8_t coilNumber) {
    Rung rung;
    rung.cells.fill(kJoiningLink);
    for (size_t i = 0; i < contacts.size() && i < 3; ++i) {
        rung.cells[3 * i] = contacts[i].first;
        rung.cells[3 * i + 1] = contacts[i].second;
    }
    rung.cells[9] = coilFunction;
    rung.cells[10] = coilElement;
    rung.cells[11] = coilNumber;
    return rung;
}

void DeviceTest::SetUp() {
    static std::mt19937 names(std::random_device{}());
    folder_ = std::filesystem::temp_directory_path() / ("devemu-" + std::to_string(names()));
    std::filesystem::create_directories(folder_);
    TestClock::milliseconds = 1000;
    TestClock::now = {.year = 2026, .month = 3, .day = 4, .weekday = 3, .hour = 12, .minute = 30, .second = 0};
    SetDeviceHost(&kTestHost);
    std::memset(&program_, 0, sizeof program_);
    program_.ladder.fill(kEmptyCell);
    settings_ = {};
}

void DeviceTest::TearDown() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    SetDeviceHost(nullptr);
}

void DeviceTest::SetLine(int line, const Rung& rung) {
    std::memcpy(&program_.ladder[line * kLineCells], rung.cells.data(), kLineCells);
}

void DeviceTest::WriteImageFile() {
    std::vector<uint8_t> bytes(16 + sizeof program_, 0);
    std::memcpy(bytes.data(), &settings_, sizeof settings_);
    std::memcpy(bytes.data() + 16, &program_, sizeof program_);
    // The host writes over an existing file without shortening it.
    std::vector<uint8_t> existing = ReadFile(ImagePath());
    if (existing.size() > bytes.size())
        std::copy(existing.begin() + bytes.size(), existing.end(), std::back_inserter(bytes));
    WriteFile(ImagePath(), bytes);
}

void DeviceTest::PowerUp() {
    SetImagePaths(ImagePath().c_str());
    InitDisplayOrigin();
    PowerUpDevice();
    CreatePens();
    StartTicking();
}

void DeviceTest::Step(int steps) {
    for (int i = 0; i < steps; ++i) {
        RunMainStep();
        PaintDisplayStep();
    }
}

void DeviceTest::Press(Key key, int times) {
    for (int i = 0; i < times; ++i) {
        while (gDevice.noticeSteps) Step();  // a key pressed while a notice stands would be lost
        gDevice.gbytKeyState = kNewKey;
        gDevice.gbytKeyCode = key;
        Step();
        gDevice.gbytKeyState = kNoKey;
        Step();
    }
}

void DeviceTest::Tick(int ticks) {
    for (int i = 0; i < ticks; ++i) {
        TestClock::milliseconds += 50;
        TickCallback();
    }
}

void DeviceTest::RunFor(uint32_t milliseconds) {
    for (uint32_t t = 0; t < milliseconds; t += 50) {
        Tick();
        Step();
    }
}

uint16_t DeviceTest::CellCode(int row, int column) const {
    const DeviceState& d = gDevice;
    uint16_t code = VisibleCell(row * kScreenColumns + column);
    if (d.noticeSteps) return code;
    const bool cursorHere = row == d.gbytCursorRow && column == d.gbytCursorCol;
    if (cursorHere && (code == kCursorBlock || code == kCursorEmpty || code == kCursorArrow)) code = d.gintSavedCell;
    return code;
}

std::string DeviceTest::Row(int row) const {
    std::string text;
    for (int column = 0; column < kScreenColumns; ++column) text += Readable(CellCode(row, column));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::string DeviceTest::Screen() const {
    std::string text;
    for (int row = 0; row < kScreenRows; ++row) text += Row(row) + (row < 3 ? "/" : "");
    while (!text.empty() && text.back() == '/') text.pop_back();
    return text;
}

std::vector<uint8_t> DeviceTest::ReadFile(const std::filesystem::path& path) const {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void DeviceTest::WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) const {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace devemu::testing
