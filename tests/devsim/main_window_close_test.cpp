// Closing the main window while the simulator is open: the simulator's closing steps run first, so the edits made
// on the device are in the program when the save question comes.
#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QShortcutEvent>

#include "app/main_window.h"
#include "devsim/simulator_command.h"
#include "platform/files.h"
#include "shell/texts.h"
#include "shell/ui/commands.h"
#include "simulator_fixture.h"

TEST_F(SimulatorTest, TheMainWindowTakesTheDevicesEditsBeforeItAsksToSave) {
    MainWindow main;
    Load({Rung("I2").Coil("Q2")});
    const DeviceProgramImage edited = PackDeviceImage(false);
    Load({Rung("I1").Coil("Q1")});
    gblnProgramModified = false;
    QPointer<DeviceSimulatorWindow> simulator = OpenDeviceSimulator();
    ASSERT_FALSE(simulator.isNull()) << user.Texts().join('\n').toStdString();
    clock.Advance(300ms);

    // What the device wrote after a rung was changed there.
    const QString image = simulator->Program().ImagePath();
    std::string content = ReadWholeFile(image, 1 << 16);
    std::copy(edited.begin(), edited.end(), content.begin() + ImageFileOffset::Program);
    WriteWholeFile(image, content);

    user.Answer(Answer::Cancel);  // the program keeps running
    main.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(simulator.isNull()) << "the simulator closed first";
    ASSERT_FALSE(user.Messages().empty());
    EXPECT_EQ(user.Messages().back().text, GetText(Text::AskSaveChanges));
    EXPECT_EQ(gintLadderCells[1], kOperandBase + 2) << "the program holds the device's I2";
    EXPECT_TRUE(gblnProgramModified);
}

TEST_F(SimulatorTest, NoShortcutOfTheMainWindowActsWhileTheSimulatorIsOpen) {
    MainWindow main;
    QAction* find = ActionOf(Command::Find);
    int found = 0;
    QObject::connect(find, &QAction::triggered, [&] { ++found; });
    const auto pressShortcut = [find] {
        QShortcutEvent press(find->shortcut(), 0);
        QCoreApplication::sendEvent(find, &press);
    };
    QPointer<DeviceSimulatorWindow> simulator = OpenDeviceSimulator();
    ASSERT_FALSE(simulator.isNull());
    pressShortcut();
    EXPECT_EQ(found, 0);
    simulator->close();
    pressShortcut();
    EXPECT_EQ(found, 1) << "the shortcut acts again once the simulator closed";
}
