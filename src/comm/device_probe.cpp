/*
 * Finds the Modbus ID at which the device answers before an action runs, and lets the user scan
 * for another or stop. ReachDevice runs the caller's gates, then ProbeDevice, and decides from
 * shared flags whether to go on, start over or give up. While ProbeDevice waits for a ping, the
 * scan, its cancelling or StopDeviceExchange can change gbytProbeStep and the flags, so the loop
 * tests them again after each ping.
 */
#include "comm/device_probe.h"

#include <QByteArray>

#include "comm/device_file.h"
#include "comm/modbus_link.h"
#include "comm/port_check.h"
#include "comm/probe_state.h"
#include "platform/clock.h"
#include "platform/user.h"
#include "shell/failure_text.h"
#include "shell/run_flags.h"
#include "shell/settings.h"

namespace {

constexpr std::uint8_t kFallbackIds[] = {kDefaultModbusId, 1};
constexpr int kLastScannedId = 247;

}  // namespace

bool PingDevice(std::uint8_t fileNumber, std::uint8_t modbusId) {
    // Eight bytes are a whole frame without data: six of header, with block number and count left
    // 0, and two for the CRC.
    QByteArray request(8, '\0');
    request[0] = static_cast<char>(modbusId);
    request[1] = static_cast<char>(FileFunction::Read);
    request[2] = static_cast<char>(TransferType::Single);
    request[3] = static_cast<char>(fileNumber);
    QByteArray reply;
    return ModbusQuery(request, reply) && fileNumber == static_cast<std::uint8_t>(DeviceFile::Time);
}

bool ProbeDevice() {
    bool answered = false;
    try {
        gbytProbeStep = 0;
        gbytTrialModbusId = 1;
        gblnDeviceAnswered = false;
        gblnScanning = false;
        gblnProbeStopped = false;
        if (OpenCommPort()) gblnCommAbort = false;
        gblnProbing = true;
        while (gbytProbeStep <= 2) {
            gblnCommAbort = false;
            const std::uint8_t id = gbytProbeStep == 0 ? gbytModbusId : gbytTrialModbusId;
            // A port that did not open leaves gblnCommFailed set, and the steps then run out
            // without a ping.
            if (!gblnCommFailed && PingDevice(static_cast<std::uint8_t>(DeviceFile::Time), id)) {
                answered = true;
                // After the dialog (step kProbeClosed) the scan has already saved the ID it found.
                if ((gbytProbeStep == 1 || gbytProbeStep == 2) && !gblnScanning) {
                    gbytModbusId = gbytTrialModbusId;
                    SaveConfig();
                }
                gblnDeviceAnswered = true;
                break;
            }
            // The step can jump during the ping, as when a stop sets it to kProbeClosed; no
            // fallback ID is to be tried then.
            if (gbytProbeStep > 2) break;
            // A miss at step 0 leads to kDefaultModbusId, one at step 1 to ID 1; a miss at step 2
            // raises the step to 3 and ends the loop.
            gbytTrialModbusId = kFallbackIds[gbytProbeStep == 0 ? 0 : 1];
            ++gbytProbeStep;
        }
    } catch (const std::exception& fault) {
        ShowFailure(fault, Icon::Warning);
        answered = false;
    }
    gblnProbing = false;
    gbytProbeStep = 0;
    CloseCommPort();
    // A stop is turned into gblnCommCancel, which makes ReachDevice return false without a
    // message.
    if (gblnProbeStopped) {
        gblnProbeStopped = false;
        gblnCommCancel = true;
        answered = false;
    }
    return answered;
}

bool ReachDevice(const std::function<bool()>& gates) {
    while (true) {
        if (!gates()) return false;
        gblnCommFailed = false;
        // The result is not used: retry, cancel and failure arrive through the flags, and the one
        // acted on is cleared so that it does not affect the next round or action.
        ProbeDevice();
        gblnProbing = false;
        gblnDeviceAnswered = false;
        if (gblnCommRetry) {
            gblnCommRetry = false;
            continue;
        }
        if (gblnCommCancel) {
            gblnCommCancel = false;
            return false;
        }
        if (gblnCommFailed) {
            gblnCommFailed = false;
            return false;
        }
        return true;
    }
}

bool ReachDevice() {
    return ReachDevice(CheckCommPort);
}

bool ScanModbusIds(const std::function<void(int id)>& showTrialId) {
    gblnScanning = true;
    gbytTrialModbusId = 1;
    while (gblnScanning && gbytProbeStep <= 250) {
        gblnCommAbort = false;
        PumpMessages();
        // PumpMessages lets a click on Cancel through, so the flag is tested again before another
        // ID is asked.
        if (!gblnScanning) break;
        ++gbytTrialModbusId;
        gblnDeviceAnswered = false;
        if (showTrialId) showTrialId(gbytTrialModbusId);
        if (gbytTrialModbusId > kLastScannedId) break;
        if (PingDevice(static_cast<std::uint8_t>(DeviceFile::Time), gbytTrialModbusId) || gblnDeviceAnswered) {
            gblnDeviceAnswered = true;
            ShowMessage(QStringLiteral("ModBus ID modified\r\nDevice ModBus ID =%1").arg(gbytTrialModbusId),
                        Icon::Information);
            gbytModbusId = gbytTrialModbusId;
            SaveConfig();
            // gblnScanning stays set, which tells ProbeDevice that the ID is already saved.
            return true;
        }
        ++gbytProbeStep;
    }
    return false;
}

void CancelModbusIdScan() {
    gblnScanning = false;
    gblnProbing = false;
    gblnCommCancel = true;
    gbytProbeStep = kProbeClosed;
    gblnCommAbort = true;  // the ID being asked gets no further attempts
}

void StopDeviceExchange() {
    // This has to come before gblnProbing is cleared below, or a stopped probe would not be
    // noticed.
    if (gblnProbing) gblnProbeStopped = true;
    gblnCommAbort = true;
    gblnScanning = false;
    gblnProbing = false;
    gbytProbeStep = kProbeClosed;
    CloseCommPort();
}
