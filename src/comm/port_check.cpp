/*
 * Decides before a device action whether the chosen port can be used, and tells the user when it
 * cannot. A negative gintCommPort stands for the USB cable, which is looked up again on each
 * check, so a cable that has moved to another port is still found. Any other port is tried by
 * opening it.
 */
#include "comm/port_check.h"

#include <QSerialPortInfo>

#include "comm/comm_dialogs.h"
#include "comm/serial_port.h"
#include "platform/user.h"
#include "shell/failure_text.h"
#include "shell/settings.h"
#include "shell/texts.h"

namespace {

// The identifiers are compared only when the system reports them, so built-in ports without any
// are passed over.
bool IsCable(const QSerialPortInfo& port) {
    return port.hasVendorIdentifier() && port.hasProductIdentifier() && port.vendorIdentifier() == kCableVendorId &&
           port.productIdentifier() == kCableProductId;
}

QList<QSerialPortInfo> Cables() {
    QList<QSerialPortInfo> cables;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) {
        if (IsCable(port)) cables.append(port);
    }
    return cables;
}

}  // namespace

bool IsAcceptedModbusId(int id) {
    return (id >= 1 && id <= 247) || id == kDefaultModbusId;
}

int CountUsbDevices() {
    return static_cast<int>(Cables().size());
}

void FindUsbComPort() {
    // Takes the first cable; CheckCommPort has made sure there is just one. A cable at
    // /dev/ttyUSB1 normally gives COM6, stored with the USB flag.
    const auto cables = Cables();
    const int com = cables.isEmpty() ? 0 : ComNumberOfDevice(cables.front().systemLocation());
    gintCommPort = com > 0 ? static_cast<std::int16_t>(kUsbCable | com) : static_cast<std::int16_t>(-1);
}

bool CheckCommPort() {
    if (gintCommPort == kNoCommPort) {
        // The dialog answers through gintCommPort, which is therefore tested again.
        if (TheCommDialogs().portSettings) TheCommDialogs().portSettings();
        if (gintCommPort == kNoCommPort) return false;
    }
    if (gintCommPort < 0) {
        const int cables = CountUsbDevices();
        if (cables == 0) {
            ShowMessage(QStringLiteral("The USB cable is not connected. Please connect it and try again."),
                        Icon::Information);
            return false;
        }
        if (cables > 1) {
            ShowMessage(GetText(Text::MultipleUsbCables) + "\r\n" + GetText(Text::PlugInOneCable), Icon::Warning);
            return false;
        }
        FindUsbComPort();
        if (gintCommPort == -1) {
            ShowMessage(QStringLiteral("USB cable driver is not properly installed. Please install it") +
                            QStringLiteral(" properly and try again."),
                        Icon::Critical);
            return false;
        }
        return true;
    }
    try {
        SerialPort& port = TheSerialPort();
        // Open closes the shared port first, so this trial ends any connection in progress and
        // leaves the port closed.
        port.Open(gintCommPort & 0x7FFF);
        port.Close();
        return true;
    } catch (const std::exception& fault) {
        ShowFailure(fault, Icon::Critical);
        return false;
    }
}
