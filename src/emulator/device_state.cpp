// The device RAM.
#include "emulator/device_state.h"

namespace devemu {

DeviceState gDevice;

void ClearDeviceState() {
    gDevice = DeviceState{};
    gDevice.gbytFirstStep = 1;
}

}  // namespace devemu
