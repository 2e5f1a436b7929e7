// zorsoft-test-relay: the stand-in relay as a program. It prints the line to give ZOR-SOFT, for example
//   ZORSOFT_COM1=/dev/pts/7
// and answers on that pseudo-terminal until it is stopped.
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

#include "relay/stand_in_relay.h"

// Sets up the relay from the options, prints its port and then serves it from the event loop,
// which the relay object has to outlive.
int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A stand-in relay on a pseudo-terminal, for trying ZOR-SOFT."));
    parser.addHelpOption();
    const QCommandLineOption id(QStringLiteral("id"), QStringLiteral("Modbus ID (default 254)."), QStringLiteral("ID"),
                                QStringLiteral("254"));
    const QCommandLineOption pace(QStringLiteral("baud"), QStringLiteral("Answer at the pace of this baud rate."),
                                  QStringLiteral("BAUD"), QStringLiteral("0"));
    const QCommandLineOption ac(QStringLiteral("ac"), QStringLiteral("Be the AC-supplied model."));
    const QCommandLineOption password(QStringLiteral("password"), QStringLiteral("Protect the relay by a password."),
                                      QStringLiteral("1-9999"));
    const QCommandLineOption port(QStringLiteral("com"), QStringLiteral("The COM number to print (default 1)."),
                                  QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption product(QStringLiteral("product"),
                                     QStringLiteral("The nine-character product code (default 051200AC1)."),
                                     QStringLiteral("CODE"), QStringLiteral("051200AC1"));
    parser.addOptions({id, pace, ac, password, port, product});
    // On the help option or an unknown one, process ends the program itself, so no relay is
    // created then.
    parser.process(application);

    StandInRelay relay;
    RelayDevice& device = relay.Device();
    // Only the low byte is kept: 300 would become 44, and text that is no number gives 0.
    device.modbusId = static_cast<std::uint8_t>(parser.value(id).toInt());
    device.model = parser.isSet(ac) ? '0' : '1';
    // Any length is taken here; the device pads or cuts the code to nine characters when it
    // answers.
    device.productCode = parser.value(product);
    relay.PaceAt(parser.value(pace).toInt());
    if (parser.isSet(password)) {
        const int number = parser.value(password).toInt();
        // 1234 is 0x04D2 and is stored as 04 D2. The bit set below leaves the rest of its byte as
        // it was.
        device.settings[0] = static_cast<std::uint8_t>(number >> 8);  // the device keeps it high byte first
        device.settings[1] = static_cast<std::uint8_t>(number & 0xFF);
        device.settings[2] |= 0x02;
    }
    std::printf("ZORSOFT_COM%d=%s\n", parser.value(port).toInt(), qPrintable(relay.PortPath()));
    // Output into a pipe is buffered, and exec does not return while the relay runs; without the
    // flush, a script waiting for the line would not get it.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
