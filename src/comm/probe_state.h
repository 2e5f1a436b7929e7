// The state of a device probe and of the Modbus ID scan, which the link's transactions follow.
#pragma once

#include <cstdint>

inline bool gblnProbing = false;
inline bool gblnScanning = false;       // with gblnProbing: one attempt with a short time-out
inline std::uint8_t gbytProbeStep = 0;  // 0 the configured ID, 1 ID 254, 2 ID 1; kProbeClosed after the dialog
inline std::uint8_t gbytTrialModbusId = 1;
inline bool gblnDeviceAnswered = false;  // the address and function of a reply matched the request
inline bool gblnCommRetry = false;       // the user chose Try Again
inline bool gblnCommCancel = false;      // the user chose Cancel

inline constexpr std::uint8_t kProbeClosed = 254;

// Stop was pressed during the probe: the action ends quietly, as after Cancel.
inline bool gblnProbeStopped = false;
