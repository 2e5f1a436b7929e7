// Where each subsystem connects the main window's commands to its operations, and its signals to the windows that
// answer them. Each function lives in <folder>_wiring.cpp of this folder; the main window calls them all once.
#pragma once

class MainWindow;

void ConnectFileCommands(MainWindow& window);
void ConnectShell(MainWindow& window);
void ConnectBlocks(MainWindow& window);
void ConnectComm(MainWindow& window);
void ConnectMessages(MainWindow& window);
void ConnectSimulation(MainWindow& window);
void ConnectFirmware(MainWindow& window);
void ConnectEditor(MainWindow& window);
void ConnectPrinting(MainWindow& window);
void ConnectDevsim(MainWindow& window);
