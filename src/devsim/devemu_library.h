// The emulator library libDevemu.so, bound by name at its first use and kept loaded until the program ends. The main
// program never links against it: a missing library, or one that lacks an export, is a Failure that the window shows.
#pragma once

#include <QLibrary>
#include <QString>

#include <cstdint>

#include "emulator/api/devemu.h"

// The relay's units, in the order of the library's exports.
enum class Unit { Base = 0, ExtA = 1, ExtB = 2, ExtC = 3 };
inline constexpr int kUnitCount = 4;

class DevemuLibrary {
public:
    // The library's file, looked for in the program's own folder first, then where the system finds libraries.
    explicit DevemuLibrary(const QString& fileName = DefaultFileName());

    // Loads the library and finds all 18 exports, once; throws a Failure with the platform's text when it cannot.
    void Bind();

    void InitialiseDLL(const QString& imageFilePath) const;
    void StartDLLTimer() const { startTimer_(); }
    void EndDLLTimer() const { endTimer_(); }
    void RunInfiniteLoopFunction(const DevemuSurface& surface) const { runStep_(&surface); }
    void SetNewKeyCode(int key) const { setKey_(key); }
    void ResetNewKeyCode(int key) const { resetKey_(key); }
    void UpdateInputs(Unit unit, std::uint8_t bits) const { inputs_[Index(unit)](bits); }
    // The low byte of the library's answer: bits 0-3 are the unit's outputs 1-4.
    std::uint8_t UpdateOutputs(Unit unit) const { return static_cast<std::uint8_t>(outputs_[Index(unit)]() & 0xFF); }
    void UpdateVoltage(Unit unit, int value7, int value8) const { voltages_[Index(unit)](value7, value8); }

    static QString DefaultFileName();

private:
    static int Index(Unit unit) { return static_cast<int>(unit); }
    template <typename Function>
    void Find(Function& function, const char* name);

    QLibrary library_;
    bool bound_ = false;
    void (*initialise_)(const char*) = nullptr;
    void (*startTimer_)() = nullptr;
    void (*endTimer_)() = nullptr;
    void (*runStep_)(const DevemuSurface*) = nullptr;
    void (*setKey_)(std::int32_t) = nullptr;
    void (*resetKey_)(std::int32_t) = nullptr;
    void (*inputs_[kUnitCount])(std::int32_t) = {};
    std::int32_t (*outputs_[kUnitCount])() = {};
    void (*voltages_[kUnitCount])(std::int32_t, std::int32_t) = {};
};

// The one binding of the program.
DevemuLibrary& TheDevemuLibrary();
