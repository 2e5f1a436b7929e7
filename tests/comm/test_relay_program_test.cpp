// zorsoft-test-relay, as a developer starts it: it prints the line for ZOR-SOFT and answers on that port.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include "comm/device_probe.h"
#include "comm/device_services.h"
#include "comm/modbus_link.h"
#include "shell/settings.h"
#include "support/recording_user.h"
#include "support/temp_home.h"

namespace {

TEST(TestRelayProgram, PrintsItsPortAndAnswersThere) {
    TempHome home;
    RecordingUser user;
    QProcess relay;
    relay.start(QCoreApplication::applicationDirPath() + "/zorsoft-test-relay", {"--id", "17", "--ac", "--com", "3"});
    ASSERT_TRUE(relay.waitForReadyRead(10000));
    const QString line = QString::fromLatin1(relay.readLine()).trimmed();
    ASSERT_TRUE(line.startsWith("ZORSOFT_COM3=/")) << line.toStdString();
    qputenv("ZORSOFT_COM3", line.section('=', 1).toLocal8Bit());
    ResetConfig();
    gintCommPort = 3;
    gbytModbusId = 17;

    // Real time here: the relay answers at once, so no time-out is waited for.
    EXPECT_TRUE(PingDevice(6, 17));
    ASSERT_TRUE(OpenCommPort());
    EXPECT_TRUE(CheckDeviceModel() == false);  // an AC relay for the DC program
    EXPECT_EQ(user.Messages().size(), 1u);
    CloseCommPort();
    relay.kill();
    relay.waitForFinished();
    qunsetenv("ZORSOFT_COM3");
}

}  // namespace
