// Saving, resetting and loading the retentive counters in "RET.LAD".
#include <array>

#include "emulator/blocks.h"
#include "emulator/device_state.h"
#include "emulator/hardware.h"
#include "emulator/retentive_file.h"

namespace devemu {

namespace {

constexpr int kAttempts = 5;
// Distinct from 0, which is a valid result when no counter is retained.
constexpr int kFailed = -1;

// The values of one copy and its check word, as they lie in the file.
struct RetentiveCopy {
    // Room for all 16 counters is 4 x 16 + 2 = 66 bytes, exactly the distance from copy A at 20 to
    // copy B at 86. The zero fill is what ResetRetentiveCounters writes out.
    std::array<uint8_t, 4 * kCounters + 2> bytes{};
    int count = 0;

    uint8_t* Data() { return bytes.data(); }
    // The check word follows the last value in use, so its place depends on count: with three
    // counters it lies in bytes 12 and 13. The count must therefore be set before a copy is read
    // or checked.
    uint16_t CheckWord() const { return static_cast<uint16_t>(bytes[4 * count] | bytes[4 * count + 1] << 8); }
    bool IsIntact() const { return CheckWord() == RetChecksum(bytes.data(), 4 * count); }
    uint32_t Value(int k) const {
        return static_cast<uint32_t>(bytes[4 * k]) | static_cast<uint32_t>(bytes[4 * k + 1]) << 8 |
               static_cast<uint32_t>(bytes[4 * k + 2]) << 16 | static_cast<uint32_t>(bytes[4 * k + 3]) << 24;
    }
    void SetValue(int k, uint32_t value) {
        for (int b = 0; b < 4; ++b) bytes[4 * k + b] = static_cast<uint8_t>(value >> (8 * b));
    }
    // Must run after the last SetValue and with the final count, or IsIntact rejects the copy on
    // loading.
    void Seal() {
        const uint16_t check = RetChecksum(bytes.data(), 4 * count);
        bytes[4 * count] = static_cast<uint8_t>(check);
        bytes[4 * count + 1] = static_cast<uint8_t>(check >> 8);
    }
    uint16_t Size() const { return static_cast<uint16_t>(4 * count + 2); }
};

bool IsRetained(int counter) {
    const uint8_t flags = gDevice.gbytDeviceProgram.counters[counter].flags;
    return (flags & BlockFlag::kUsed) && (flags & BlockFlag::kRetentive);
}

int RetainedCount() {
    int k = 0;
    for (int i = 0; i < kCounters; ++i) k += IsRetained(i) ? 1 : 0;
    return k;
}

void WriteBothCopies(RetentiveCopy& copy) {
    copy.Seal();
    gDevice.retWriteEnable = 1;
    WriteRetFile(copy.Data(), kCopyA, copy.Size());
    gDevice.retWriteEnable = 1;
    WriteRetFile(copy.Data(), kCopyB, copy.Size());
}

void ReadCopy(RetentiveCopy& copy, uint16_t offset) {
    gDevice.retWriteEnable = 1;
    ReadRetFile(copy.Data(), offset, copy.Size());
}

// Loads one copy into the counters; the number of values on success. Reading copy B after a good copy A only
// repairs B when the two differ.
int ReadRetentiveCopy(bool copyB, int n) {
    const int k = RetainedCount();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        RetentiveCopy a, b;
        a.count = b.count = k;
        ReadCopy(a, kCopyA);
        ReadCopy(b, kCopyB);
        // A positive n means copy A has already been loaded, so the counters are left alone here.
        if (copyB && n > 0) {
            for (int v = 0; v < n && v < k; ++v) {
                if (a.Value(v) != b.Value(v)) {
                    gDevice.retWriteEnable = 1;
                    WriteRetFile(a.Data(), kCopyB, a.Size());
                    break;
                }
            }
            return 0;
        }
        const RetentiveCopy& chosen = copyB ? b : a;
        // Values are packed without gaps: if just counters[1] and counters[4] are retained, they
        // take values 0 and 1. Saving uses the same order.
        int v = 0;
        for (int i = 0; i < kCounters; ++i) {
            if (IsRetained(i)) gDevice.glngCounterValues[i] = chosen.Value(v++);
        }
        // The counters were filled before this test, so a damaged copy leaves wrong values behind
        // until a later attempt, copy B or the final fill replaces them.
        if (chosen.IsIntact()) return k;
        WaitMillis(50000);
    }
    return kFailed;
}

}  // namespace

void SaveRetentiveCounters() {
    RetentiveCopy copy;
    for (int i = 0; i < kCounters; ++i) {
        if (IsRetained(i)) copy.SetValue(copy.count++, gDevice.glngCounterValues[i]);
    }
    WriteBothCopies(copy);
}

void ResetRetentiveCounters() {
    RetentiveCopy copy;
    copy.count = RetainedCount();
    WriteBothCopies(copy);
    gDevice.glngCounterValues.fill(0);
}

void LoadRetentiveCounters() {
    const int fromA = ReadRetentiveCopy(false, 0);
    // A failed copy A is passed on as 0, which makes this call load copy B instead of comparing.
    // If that fails too, every counter starts at zero.
    if (ReadRetentiveCopy(true, fromA == kFailed ? 0 : fromA) == kFailed) gDevice.glngCounterValues.fill(0);
}

}  // namespace devemu
