// The context numbers of the manual, and the topic that F1 opens in each window. Topic n is the file
// resources/help/<n as three digits>-<name>.md.
#pragma once

class QObject;

enum class HelpTopic {
    None = 0,
    Introduction = 10,
    Compatibility = 15,
    Language = 20,
    Toolbox = 30,
    Inputs = 40,
    Outputs = 50,
    AuxiliaryRelays = 60,
    Timers = 70,
    Counters = 80,
    TimeSwitches = 90,
    CompareCounters = 100,
    AnalogFunctions = 110,
    SoftTextMessages = 119,
    ZKeys = 130,
    Parameters = 140,
    UsbCable = 200,
    SimulationWithPc = 250,
    SimulationWithDevice = 260,
    DeviceSimulator = 270,
    Transfer = 280,
    Configuration = 290,
    FirmwareUpdate = 300,
    Printing = 310,
    Editor = 360,
    DeviceUtilities = 370,
    ModelSelection = 390,
    ErrorList = 460,
};

// The topic that F1 opens while the widget, or one inside it, has the focus, or while the menu item is highlighted.
void SetHelpTopic(QObject* object, HelpTopic topic);

// The object's own topic, or else that of its nearest owner that has one.
HelpTopic HelpTopicOf(const QObject* object);
