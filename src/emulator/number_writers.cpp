// The number writers that every display of numbers uses, and the device's weekday calculation.
#include "emulator/device_state.h"
#include "emulator/display.h"
#include "emulator/parameter_editor.h"

namespace devemu {

void WriteNumber(int row, int column, uint32_t value, int digits) {
    for (int k = digits - 1; k >= 0; --k) {
        SetCell(row, column + k, static_cast<uint16_t>('0' + value % 10));
        value /= 10;
    }
}

void WriteNumberWithPoint(int row, int column, uint32_t value, int cells, int pointCell) {
    for (int k = cells - 1; k >= 0; --k) {
        if (k == pointCell) {
            SetCell(row, column + k, '.');
            continue;
        }
        SetCell(row, column + k, static_cast<uint16_t>('0' + value % 10));
        value /= 10;
    }
}

void WriteBlanks(int row, int column, int cells) {
    for (int k = 0; k < cells; ++k) SetCell(row, column + k, kBlankGlyph);
}

uint8_t ComputeWeekday(uint8_t day, uint8_t month, uint8_t year) {
    static constexpr uint8_t kMonthTerms[] = {5, 1, 1, 4, 6, 2, 4, 0, 3, 5, 1, 3};
    int w = day + (month >= 1 && month <= 12 ? kMonthTerms[month - 1] : 0) + year + year / 4;
    if (month <= 2 && year % 4 == 0) w -= 1;
    return static_cast<uint8_t>((w & 0xFF) % 7 + 1);
}

}  // namespace devemu
