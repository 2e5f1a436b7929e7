// The hand-over of the program to the emulated relay and back. At opening the program goes into the device image
// file beside it; at closing whatever the device holds comes back. A program changed on the device comes back as an
// edit that Undo takes back and that marks the program modified; an unchanged one leaves the program exactly as it
// was, and a file that cannot be read changes nothing at all.
#pragma once

#include <QString>

#include "core/device_image.h"

class HandOver {
public:
    // Writes the device image file of the open program. Throws a Failure when it cannot.
    void Open();

    const QString& ImagePath() const { return path_; }

    // Reads the program and the module bits back; true when they differed and the program took them. Throws a
    // Failure, having changed nothing, when the file is short or unreadable.
    bool TakeBack();

    // A named program's image file goes; "LAD.LAD" of an untitled program stays in the program folder.
    void Discard() const;

private:
    QString path_;
    QString programPath_;
    DeviceProgramImage image_{};
    Byte modules_ = 0;
};

// The module bits that the settings record carries: 1 A, 2 B, 4 C.
Byte FittedModuleBits();
inline constexpr Byte kModuleBits = 0x07;
