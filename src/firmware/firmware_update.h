// The update itself: finds out whether the device runs its application or already its bootloader, and which of the two
// bootloaders it has; judges the file for that bootloader before anything is sent that could erase the device; then
// asks, erases, writes every block, reads each one back and restarts the device.
#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>

#include "firmware/firmware_file.h"
#include "firmware/firmware_image.h"
#include "firmware/update_messages.h"

enum class BootCommand : std::uint8_t;

class BootloaderLink;

// The chosen file, as the update sends it.
struct FirmwareSource {
    FirmwareFile file;
    FirmwareImage image;  // the type-1 image extracted from the file
    QString version;      // as the window shows it
};

enum class DetectedDevice : std::uint8_t {
    NoAnswer,          // taken to be in its bootloader already
    Type1Application,  // the application answered; its bootloader is of type 1
    Type2Application,
};

inline constexpr int kProgressSteps = 512;  // the progress bar runs from 1; one step per block

// The application-mode type check of type-2 devices. The file's id carries the model inversely to the character that
// the device reports ("1" DC, "0" AC), so equal codes mean different models; files in the field rely on this sense.
bool FileIsForOtherDeviceType(const std::string& fileId, std::uint8_t deviceTypeCharacter);

class FirmwareUpdate : public QObject {
    Q_OBJECT

public:
    FirmwareUpdate(BootloaderLink& link, const FirmwareSource& source);

    // True only when every block was written and verified.
    bool RunFirmwareUpdate(bool verify);

    std::uint8_t BootType() const { return bootType_; }

signals:
    void NoteChanged(const QString& note);
    void ProgressChanged(int value);

private:
    DetectedDevice DetectDeviceMode();
    bool CompareFirmwareVersion();
    bool EnterBootloader();
    bool UpdateFirmwareType1(bool verify);
    bool UpdateFirmwareType2(bool verify);
    bool CheckType2Device();
    bool WriteAndVerify(BootCommand write, BootCommand read, std::span<const std::uint8_t> block, int address,
                        bool verify);
    // Shows the step's message; the update ends with it.
    bool Fail(UpdateMessage message);

    void ResetFirmwareProgress();
    void StepFirmwareProgress();
    void FillFirmwareProgress();

    BootloaderLink& link_;
    const FirmwareSource& source_;
    std::string fileId_;
    bool devInAppMode_ = false;
    std::uint8_t bootType_ = 1;
    int progress_ = 1;
};
