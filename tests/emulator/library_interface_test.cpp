// The built library loaded by name, used only through its 18 exports, with the display read back from the
// pixels it paints.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "emulator/display_font.h"
#include "emulator/program_image.h"
#include "recording_surface.h"

namespace devemu::testing {
namespace {

struct Exports {
    void (*InitialiseDLL)(const char*);
    void (*StartDLLTimer)();
    void (*EndDLLTimer)();
    void (*RunInfiniteLoopFunction)(const DevemuSurface*);
    void (*SetNewKeyCode)(int32_t);
    void (*ResetNewKeyCode)(int32_t);
    void (*UpdateInputs[4])(int32_t);
    int32_t (*UpdateOutputs[4])();
    void (*UpdateVoltage[4])(int32_t, int32_t);
};

class LibraryInterface : public ::testing::Test {
protected:
    void SetUp() override {
        library_ = dlopen(DEVEMU_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library_, nullptr) << dlerror();
        Bind(e_.InitialiseDLL, "InitialiseDLL");
        Bind(e_.StartDLLTimer, "StartDLLTimer");
        Bind(e_.EndDLLTimer, "EndDLLTimer");
        Bind(e_.RunInfiniteLoopFunction, "RunInfiniteLoopFunction");
        Bind(e_.SetNewKeyCode, "SetNewKeyCode");
        Bind(e_.ResetNewKeyCode, "ResetNewKeyCode");
        const char* units[] = {"Base", "ExtA", "ExtB", "ExtC"};
        for (int m = 0; m < 4; ++m) {
            Bind(e_.UpdateInputs[m], std::string("UpdateInputs_") + units[m]);
            Bind(e_.UpdateOutputs[m], std::string("UpdateOutputs_") + units[m]);
            Bind(e_.UpdateVoltage[m], std::string("UpdateVoltage_") + units[m]);
        }
        folder_ = std::filesystem::temp_directory_path() / ("devemu-lib-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        // The host keeps the library loaded once it is bound, and so does the test.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    template <typename F>
    void Bind(F& function, const std::string& name) {
        function = reinterpret_cast<F>(dlsym(library_, name.c_str()));
        ASSERT_NE(function, nullptr) << name;
    }
    // The host's image file: settings, spare and the program I1 -> Q1.
    std::string WriteImage() {
        std::vector<uint8_t> bytes(4082, 0);
        uint8_t* ladder = bytes.data() + 16;
        std::memset(ladder, 128, 3000);
        const uint8_t line[12] = {0, 1, 133, 133, 133, 133, 133, 133, 133, 0, 22, 1};
        std::memcpy(ladder, line, sizeof line);
        const std::string path = (folder_ / "PROGRAM.LAD").string();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 4082);
        return path;
    }
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) e_.RunInfiniteLoopFunction(surface_.Surface());
    }
    void Press(int key) {
        e_.SetNewKeyCode(key);
        Step();
        e_.ResetNewKeyCode(key);
        Step();
    }
    // A text row decoded from the painted dots.
    std::string DecodedRow(int row) const {
        std::string text;
        for (int cell = 0; cell < 12; ++cell) {
            Glyph glyph{};
            for (int column = 0; column < kGlyphColumns; ++column) {
                const int x = -5 + (16 + 7 * cell + column) * 16 / 10;
                for (int bit = 0; bit < 8; ++bit) {
                    const int y = 125 + 128 * (row + 1) / 10 + 16 * bit / 10;
                    const auto dot = surface_.pixels.find({x, y});
                    if (dot != surface_.pixels.end() && dot->second == 0) glyph[column] |= uint8_t(1 << bit);
                }
            }
            char c = '?';
            for (int code = 33; code <= 126; ++code) {
                if (kDisplayFont[code] == glyph) c = static_cast<char>(code);
            }
            if (glyph == kDisplayFont[128]) c = ' ';
            text += c;
        }
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    }

    void* library_ = nullptr;
    Exports e_{};
    RecordingSurface surface_;
    std::filesystem::path folder_;
};

TEST_F(LibraryInterface, ExportsExactlyWhatTheHostBinds) {
    EXPECT_EQ(dlsym(library_, "PowerUpDevice"), nullptr);
    EXPECT_EQ(dlsym(library_, "_ZN6devemu7gDeviceE"), nullptr);
}

TEST_F(LibraryInterface, TheHostRunsTheProgramThroughTheExports) {
    const std::string path = WriteImage();
    e_.InitialiseDLL(path.c_str());
    e_.StartDLLTimer();
    Step(24);
    EXPECT_EQ(DecodedRow(0), "PROGRAM");
    EXPECT_EQ(DecodedRow(3), "UTILITIES");
    Press(7);  // Z2: down to RUN
    Press(6);  // OK
    Press(6);  // CONTINUE
    Step();
    e_.UpdateInputs[0](1);
    Step();
    EXPECT_EQ(e_.UpdateOutputs[0](), 1);
    e_.UpdateInputs[0](0);
    Step();
    EXPECT_EQ(e_.UpdateOutputs[0](), 0);
    e_.UpdateVoltage[0](236, 236);  // inputs 7 and 8 on by their analog values
    Step(24);
    EXPECT_EQ(DecodedRow(0).substr(0, 1), "I");
    e_.EndDLLTimer();
    // The image file is closed between accesses: the host may read and delete it now.
    EXPECT_TRUE(std::filesystem::remove(path));
}

TEST_F(LibraryInterface, ExportsCalledInAnyOrderDoNoHarm) {
    std::mt19937 random(1234);
    const std::string path = WriteImage();
    const std::string tooLong(400, 'x');
    for (int round = 0; round < 3000; ++round) {
        const int value = static_cast<int>(random());
        switch (random() % 9) {
            case 0:
                if (random() % 50 == 0)
                    e_.InitialiseDLL(random() % 3 == 0 ? nullptr : random() % 2 ? tooLong.c_str() : path.c_str());
                break;
            case 1: e_.StartDLLTimer(); break;
            case 2: e_.EndDLLTimer(); break;
            case 3: e_.RunInfiniteLoopFunction(random() % 4 ? surface_.Surface() : nullptr); break;
            case 4: e_.SetNewKeyCode(value % 12); break;
            case 5: e_.ResetNewKeyCode(value); break;
            case 6: e_.UpdateInputs[random() % 4](value); break;
            case 7: EXPECT_LE(e_.UpdateOutputs[random() % 4](), 255); break;
            default: e_.UpdateVoltage[random() % 4](value, value >> 8); break;
        }
    }
    e_.EndDLLTimer();
}

}  // namespace
}  // namespace devemu::testing
