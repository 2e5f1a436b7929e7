// What the device rules tell the windows above them, and the progress of a file transfer as plain values that the
// transfer dialog shows. app/ connects the signals that windows of other folders answer.
#pragma once

#include <QObject>

#include <cstdint>

struct TransferProgress {
    bool shown = false;  // gblnTransferFormLoaded: only the transfer dialog's transfers move the bar
    int minimum = 0;
    int maximum = 100;
    int value = 0;
};

inline TransferProgress gTransferProgress;

void InitProgress(int minimum, int maximum);
// The bar never leaves its range, also when a new range lies below its value.
void StepProgress(int step);

class CommEvents : public QObject {
    Q_OBJECT

signals:
    void ProgressChanged();
    // A Run or Stop command is on its way: editing and the simulation's Stop wait until it is done (busy false).
    void DeviceModeChanging(bool busy);
    // The device's inputs went into the state image; keys holds its key byte, bit k key k.
    void DeviceInputsRead(std::uint8_t keys);
    // The device's analog values went into gintAnalogInputs.
    void DeviceAnalogsRead();
    // A program read from the device replaced the one in the editor: redraw, check, select the first contact.
    void ProgramReadFromDevice();
    // The transfer dialog closed: an open Parameters window shows the program anew.
    void TransferDialogClosed();
};

CommEvents& TheCommEvents();
