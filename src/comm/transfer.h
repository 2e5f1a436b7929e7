// The two transfers of the transfer dialog: PC > Device writes the program's device image and the settings record
// with the program's extension modules; Device > PC replaces the program with the device's, taking over its model and
// modules. Both pass the same gates first: port check, probe, password and Stop.
#pragma once

#include <QString>

// What a transfer shows while it runs; the transfer dialog implements it.
class TransferView {
public:
    virtual ~TransferView() = default;
    // Off while a transfer runs: only Stop can be used.
    virtual void EnableTransferButtons(bool enabled) = 0;
    virtual void SetStatus(const QString& text) = 0;
    virtual void ShowProgressBar(bool shown) = 0;
    virtual void SetBusy(bool busy) = 0;
};

// True when the program is now in the device.
bool TransferToDevice(TransferView& view);
// True when the device's program is now in the editor.
bool TransferFromDevice(TransferView& view);
