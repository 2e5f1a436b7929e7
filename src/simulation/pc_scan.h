// One pass of the PC simulation over the compiled program: inputs, time switches, analog functions, the AND/OR
// networks, counters, compare counters, timers, coils and output lamps, in that order. A contact of an input, a
// time switch or an analog function thus sees this scan's value; one of an output, a relay or a block the value of
// the previous scan.
#pragma once

// Where the scan takes the inputs from.
enum class InputSource {
    SimulatedIo = 0,  // the switches of the simulated-I/O window
    Device = 1,       // the device's inputs, already put into the state image by the caller
};

enum class ScanResult {
    Stop = 1,  // a fault was reported; the simulation ends
    GoOn = 2,
};

// Runs one scan and emits SimulationEvents::ScanCompleted. A fault inside it is shown and ends the simulation.
ScanResult RunLadderScan(InputSource source);

// Step 6: the five stages of the compiled network.
void EvaluateNetworks();

// Step 10: the auxiliary relays, then the outputs, by their coils' groups.
void DriveCoils();

// Step 11: each lamp shows its output's state.
void UpdateOutputLamps();
