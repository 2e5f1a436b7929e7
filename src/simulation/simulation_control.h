// Starting, running and ending a simulation. A run checks and compiles the program, sets the start state and then
// loops: each pass pumps the messages once (sleeping at most 1 ms for the next event, so that a run does not take
// a whole core) and scans once. Every Stop command only clears gblnSimRunning, which the loop sees at its next pass;
// the windows arrange themselves on SimulationEvents.
#pragma once

// F5: runs the program with the inputs of the simulated-I/O window until it is stopped or fails.
void SimulateWithPC();

// Checks and compiles the program, has the windows arranged and sets the start state; true when the run may begin.
bool PrepareSimulation();

// Ends the run and has the windows restored; safe at any point of a run, and more than once.
void EndSimulation();
