// zorsoft-test-bootloader: the stand-in relay with a bootloader, as a program, for trying the firmware update window.
// It prints the line to give ZOR-SOFT, for example
//   ZORSOFT_COM1=/dev/pts/7
// and answers on that pseudo-terminal until it is stopped.
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

#include "bootloader/stand_in_bootloader.h"

// Builds one relay from the command line, sets its behaviour and then leaves the work to the Qt
// event loop, which notices incoming bytes and calls the relay. The application object has to
// exist before the relay, because the relay's line creates a socket notifier in its constructor.
// Settings are complete before the port is printed, so whoever reads that line meets a device that
// is fully set up.
int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A stand-in relay with a bootloader on a pseudo-terminal, for trying a firmware update."));
    parser.addHelpOption();
    const QCommandLineOption type(QStringLiteral("type"), QStringLiteral("Bootloader type, 1 or 2 (default 2)."),
                                  QStringLiteral("TYPE"), QStringLiteral("2"));
    const QCommandLineOption id(QStringLiteral("id"), QStringLiteral("Modbus ID (default 254)."), QStringLiteral("ID"),
                                QStringLiteral("254"));
    const QCommandLineOption pace(QStringLiteral("baud"), QStringLiteral("Answer at the pace of this baud rate."),
                                  QStringLiteral("BAUD"), QStringLiteral("9600"));
    const QCommandLineOption version(QStringLiteral("version"),
                                     QStringLiteral("Firmware version of the application (default 05.01.013)."),
                                     QStringLiteral("NN.NN.NNN"), QStringLiteral("05.01.013"));
    const QCommandLineOption ac(QStringLiteral("ac"), QStringLiteral("Be the AC-supplied model."));
    const QCommandLineOption erased(QStringLiteral("erased"),
                                    QStringLiteral("Wait in the bootloader, as after an update that broke off."));
    const QCommandLineOption port(QStringLiteral("com"), QStringLiteral("The COM number to print (default 1)."),
                                  QStringLiteral("N"), QStringLiteral("1"));
    parser.addOptions({type, id, pace, version, ac, erased, port});
    parser.process(application);

    const int com = parser.value(port).toInt();
    // Anything but 1 counts as type 2, even text that is no number, for which toInt gives 0. The
    // ID is cut to eight bits, so 258 would become 2.
    StandInBootloader relay(com, parser.value(type).toInt() == 1 ? 1 : 2,
                            static_cast<std::uint8_t>(parser.value(id).toInt()));
    // Otherwise each reply would block for up to two seconds, watching for bytes that the other
    // process may already have taken.
    relay.Line().ServeOtherProcess();
    // A pace of 0 sends replies at once.
    relay.PaceAt(parser.value(pace).toInt());
    relay.version = parser.value(version).toStdString();
    relay.deviceTypeCharacter = parser.isSet(ac) ? '0' : '1';
    relay.inBootloader = parser.isSet(erased);
    // The line sets this variable in its own process only, so another process must be given it.
    std::printf("ZORSOFT_COM%d=%s\n", com, qPrintable(relay.Line().NearEnd()));
    // Output into a pipe stays in a buffer, and a script would wait for the line while exec runs.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
