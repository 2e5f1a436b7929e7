// A run with the device as its inputs and outputs (Ctrl+F5): the program still runs on the PC, and each pass reads
// the device's inputs and analog values, scans and writes the outputs back. The device services belong to the device
// link, which stands above the simulation; app/ hands them over in a RemoteIo.
#pragma once

#include <functional>

struct RemoteIo {
    std::function<bool()> checkExtModules;      // every extension module of the program is selected in the device
    std::function<bool()> enterSimulationMode;  // the device hands its inputs and outputs over
    std::function<bool()> watchesErrorFlag;     // the device's firmware reports errors (level above 2)
    std::function<bool()> readErrorFlag;        // true while the device reports an error
    std::function<bool()> openPort;
    std::function<void()> closePort;
    std::function<bool()> readInputs;          // into the state image
    std::function<bool()> readAnalogValues;    // into gintAnalogInputs
    std::function<bool()> writeOutputs;        // from the state image
    std::function<bool()> stopDevice;          // the device goes to Stop mode
    std::function<bool&()> lastRequestFailed;  // set by a failed request that has told the user
};

// Runs until it is stopped or the device fails. However the run ends, a device that has handed over its inputs and
// outputs is sent Stop, unless it stopped answering.
void SimulateWithDevice(const RemoteIo& device);
