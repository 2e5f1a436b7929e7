// The probe that precedes every device action: a ping of the configured Modbus ID, then of 254, then of 1, with the
// communication-error dialog's Try Again, Cancel and Modbus ID scan when none answers.
#pragma once

#include <cstdint>
#include <functional>

// One exchange with the device at the ID; true when it answered.
bool PingDevice(std::uint8_t fileNumber, std::uint8_t modbusId);

// True when the device answered. A fallback ID that answered becomes the configured one and is saved.
bool ProbeDevice();

// The gates of an action (the port check, and the questions it asks first), the probe and Try Again, which starts
// at the gates again. True when the action is to run; otherwise the user has been told, or chose to stop.
bool ReachDevice(const std::function<bool()>& gates);
bool ReachDevice();

// The scan of the communication-error dialog, ID 2 to 247, one short attempt each; before each ID it tells the
// dialog which ID it asks. True when the device answered; its ID is then configured and saved.
bool ScanModbusIds(const std::function<void(int id)>& showTrialId);
void CancelModbusIdScan();

// The Stop button of a device window: the exchange in progress ends as aborted, and a probe in progress ends the
// action quietly.
void StopDeviceExchange();
