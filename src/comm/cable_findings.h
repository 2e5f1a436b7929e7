// What the cable check beside the program found, in the chosen language. The check prints its findings as codes, one
// a line ("cables 1", "driver missing", "port /dev/ttyUSB0", "ready"); its own English sentences are for a terminal.
#pragma once

#include <QString>

// The name the check is installed under, beside the program, and its option that prints the codes.
inline constexpr auto kCableCheck = "check-usb-cable";
inline constexpr auto kCableCheckFindings = "--findings";

// One sentence a line for each finding. A line that is no finding, such as a fault of the check itself, is kept as
// it stands, so that nothing the check said is lost.
QString DescribeCableFindings(const QString& findings);
