/*
 * Names the relay as COM1 before the port settings are applied, and sets port and ID after
 * ResetConfig so that they hold whatever it restores. The flags are globals that outlive a test,
 * so they are cleared here.
 */
#include "relay/relay_link.h"

#include "comm/modbus_link.h"
#include "comm/probe_state.h"
#include "comm/serial_port.h"
#include "shell/run_flags.h"
#include "shell/settings.h"

void ConnectLinkToRelay(const StandInRelay& relay) {
    qputenv("ZORSOFT_COM1", relay.PortPath().toLocal8Bit());
    ResetConfig();
    gintCommPort = 1;
    gbytModbusId = kDefaultModbusId;
    TheSerialPort().ApplySettings();
    gblnCommAbort = gblnCommFailed = gblnCommRetry = gblnCommCancel = false;
    gblnProbing = gblnScanning = gblnDeviceAnswered = false;
}

void ReleaseLinkFromRelay() {
    CloseCommPort();
    qunsetenv("ZORSOFT_COM1");
}
