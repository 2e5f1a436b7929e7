#include "comm/transfer.h"

#include <QFile>

#include "comm/comm_dialogs.h"
#include "comm/comm_events.h"
#include "comm/device_probe.h"
#include "comm/device_services.h"
#include "comm/modbus_link.h"
#include "comm/port_check.h"
#include "core/compiler.h"
#include "core/device_image.h"
#include "core/ladder_program.h"
#include "core/program_events.h"
#include "platform/user.h"
#include "shell/failure_text.h"
#include "shell/run_flags.h"
#include "shell/settings.h"
#include "shell/texts.h"

namespace {

enum class Direction { ToDevice, FromDevice };

Text FailureText(Direction direction) {
    return direction == Direction::ToDevice ? Text::UnableToWriteData : Text::UnableToReadData;
}

void ResetBar(TransferView& view, bool shown) {
    gTransferProgress.value = gTransferProgress.minimum;
    emit TheCommEvents().ProgressChanged();
    view.ShowProgressBar(shown);
}

// Every way out leaves the buttons enabled, the port closed and the pointer normal.
void EndQuietly(TransferView& view) {
    CloseCommPort();
    StopReplyTimer();
    view.SetBusy(false);
    view.EnableTransferButtons(true);
}

bool EndInFailure(TransferView& view, Direction direction) {
    EndQuietly(view);
    view.ShowProgressBar(false);
    view.SetStatus(GetText(FailureText(direction)));
    ShowMessage(GetText(FailureText(direction)), Icon::Critical);
    return false;
}

// The compatibility handshake, with the ending of a device that refuses it or does not answer. True to go on.
bool PassHandshake(TransferView& view) {
    const FirmwareSupport support = CheckFirmwareSupport();
    if (support == FirmwareSupport::Supported) return true;
    view.SetStatus({});
    if (support == FirmwareSupport::NotSupported) {
        ShowNotSupported();
    } else {
        ShowMessage(kUnsuccessful, Icon::Critical);
    }
    EndQuietly(view);
    view.ShowProgressBar(false);
    return false;
}

// The model check on its own opening of the port; a port that does not open ends the transfer.
enum class ModelCheck { Passed, Refused, NoPort };
ModelCheck CheckModelOnPort() {
    if (!OpenCommPort()) return ModelCheck::NoPort;
    const bool matches = CheckDeviceModel();
    CloseCommPort();
    return matches ? ModelCheck::Passed : ModelCheck::Refused;
}

enum class Outcome { Done, Failed, Ended };  // Ended: a handshake ending has told the user

Outcome WriteProgramAndSettings(TransferView& view) {
    const QString imagePath = GetDeviceImagePath(gstrProgramPath);
    const DeviceProgramImage image = BuildDeviceImage(gblnBigEndian, imagePath);
    Outcome outcome = Outcome::Failed;
    DeviceSettings settings{};
    if (ReadDeviceSettings(settings)) {
        SwapSettingsPassword(settings, gblnBigEndian);
        if (!PassHandshake(view)) return Outcome::Ended;  // the image file stays, as after any handshake ending
        ResetBar(view, true);
        if (WriteProgramImage(image)) {
            settings[SettingsByte::Modules] = static_cast<Byte>(
                (gintExtModules[0] ? 1 : 0) | (gintExtModules[1] ? 2 : 0) | (gintExtModules[2] ? 4 : 0));
            SwapSettingsPassword(settings, gblnBigEndian);
            if (WriteDeviceSettings(settings)) outcome = Outcome::Done;
        }
    }
    if (!gstrProgramPath.isEmpty()) QFile::remove(imagePath);  // an untitled program's image file stays
    return outcome;
}

// Both records are read before either is decoded, so a failure leaves the empty program in the editor.
Outcome ReadProgramAndSettings(TransferView& view) {
    if (!PassHandshake(view)) return Outcome::Ended;
    DeviceProgramImage image{};
    DeviceSettings settings{};
    if (!ReadProgramImage(image) || !ReadDeviceSettings(settings)) return Outcome::Failed;
    SwapSettingsPassword(settings, gblnBigEndian);
    DecodeDeviceImage(image, gblnBigEndian);
    for (int module = 0; module < 3; ++module) {
        gintExtModules[module] = settings[SettingsByte::Modules] & (1 << module) ? 1 : 0;
    }
    emit TheProgramEvents().ModelShown();
    return Outcome::Done;
}

// Runs the transfer's own steps, with the failure ending for a fault or a failed step.
bool Finish(TransferView& view, Direction direction, const std::function<Outcome()>& steps) {
    try {
        switch (steps()) {
            case Outcome::Done: return true;
            case Outcome::Ended: return false;
            case Outcome::Failed: break;
        }
    } catch (const std::exception& fault) {
        ShowFailure(fault, Icon::Warning);
    }
    EndInFailure(view, direction);
    return false;
}

// The gates, the probe with Try Again, the password and Stop, the same in both directions.
bool PassGates(TransferView& view, const std::function<bool()>& questions) {
    const auto gates = [&] {
        gblnCommFailed = false;
        view.EnableTransferButtons(false);
        view.SetStatus({});
        ResetBar(view, false);
        if (!questions()) {
            view.EnableTransferButtons(true);
            return false;
        }
        gblnCommAbort = false;
        view.SetBusy(true);
        return true;
    };
    if (ReachDevice(gates) && VerifyDevicePassword()) {
        ResetBar(view, false);
        if (StopDeviceRun()) return true;
    }
    EndQuietly(view);
    return false;
}

// Device > PC asks to save the program it replaces. True to go on.
bool SaveChangesFirst() {
    if (!gblnProgramModified) return true;
    switch (ShowMessage(GetText(Text::AskSaveChanges), Icon::Warning, Buttons::YesNoCancel)) {
        case Answer::Yes: return TheCommDialogs().saveProgram && TheCommDialogs().saveProgram();
        case Answer::No: return true;
        default: return false;
    }
}

void StartEmptyProgram() {
    if (TheCommDialogs().newProgram) {
        TheCommDialogs().newProgram();
        return;
    }
    ResetLadderProgram();
    emit TheProgramEvents().ProgramCleared();
}

}  // namespace

bool TransferToDevice(TransferView& view) {
    if (!PassGates(view, [] { return !HasProgramErrors() && ConfirmLeaveRunMode() && CheckCommPort(); })) return false;
    view.SetBusy(true);
    switch (CheckModelOnPort()) {
        case ModelCheck::Passed: break;
        case ModelCheck::Refused: EndQuietly(view); return false;
        case ModelCheck::NoPort: return EndInFailure(view, Direction::ToDevice);
    }
    view.SetStatus(GetText(Text::WritingIntoDevice));
    if (!OpenCommPort()) return EndInFailure(view, Direction::ToDevice);
    if (!Finish(view, Direction::ToDevice, [&view] { return WriteProgramAndSettings(view); })) return false;

    StopDeviceRun();
    view.SetStatus(GetText(Text::DataWritten));
    CloseCommPort();
    view.SetBusy(false);
    if (ShowMessage(GetText(Text::ProgramDownloaded) + "\r\n\r\n\r\n" + GetText(Text::AskRunMode), Icon::Question,
                    Buttons::YesNo) == Answer::Yes) {
        StartDeviceRun();
    }
    view.EnableTransferButtons(true);
    view.ShowProgressBar(false);
    return true;
}

bool TransferFromDevice(TransferView& view) {
    if (!PassGates(view, [] { return CheckCommPort() && ConfirmLeaveRunMode(); })) return false;
    view.SetBusy(true);
    if (!SaveChangesFirst()) {
        EndQuietly(view);
        return false;
    }
    StartEmptyProgram();
    gbytAdoptDeviceModel = true;
    const ModelCheck model = CheckModelOnPort();
    gbytAdoptDeviceModel = false;  // it serves this one check, whatever its outcome
    if (model == ModelCheck::Refused) {
        EndQuietly(view);
        return false;
    }
    bool read = false;
    if (model == ModelCheck::Passed) {
        view.SetStatus(QStringLiteral("Reading from the device. Please wait..."));
        if (OpenCommPort()) {
            view.SetBusy(true);
            ResetBar(view, true);
            read = Finish(view, Direction::FromDevice, [&view] { return ReadProgramAndSettings(view); });
        } else {
            EndInFailure(view, Direction::FromDevice);
        }
    } else {
        EndInFailure(view, Direction::FromDevice);
    }
    if (read) {
        view.SetStatus(GetText(Text::DataRead));
        CloseCommPort();
        view.SetBusy(false);
        ShowMessage(QStringLiteral("The program has been read successfully."), Icon::Information);
        gblnProgramModified = true;
    }
    emit TheCommEvents().ProgramReadFromDevice();  // also after a failure: the editor shows the empty program
    view.ShowProgressBar(false);
    view.EnableTransferButtons(true);
    return read;
}
