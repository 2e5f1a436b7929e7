/*
 * Wraps the one serial port of the process and maps COM numbers to Linux device paths and back.
 * Open resolves the number, applies the saved line settings and throws a Failure when the port
 * cannot be used. After that the link clears, writes and reads through the same object, and
 * BytesArrived tells it of new data. On a closed port the reading and clearing calls do nothing
 * and Write returns false.
 */
#include "comm/serial_port.h"

#include <QFileInfo>
#include <QSerialPort>

#include "platform/failure.h"
#include "shell/settings.h"

namespace {

// A run of consecutive COM numbers that maps to device names numbered from 0.
struct DeviceFamily {
    int firstCom;
    int count;
    const char* prefix;
};

constexpr int kHighestComNumber = 255;

// The ranges 1-4, 5-12 and 13-20 must not overlap, since the first family that matches wins in
// both directions.
constexpr std::array kFamilies{
    DeviceFamily{.firstCom = 1, .count = 4, .prefix = "/dev/ttyS"},
    DeviceFamily{.firstCom = 5, .count = 8, .prefix = "/dev/ttyUSB"},
    DeviceFamily{.firstCom = 13, .count = 8, .prefix = "/dev/ttyACM"},
};

QSerialPort::Parity ParityOf(const std::string& text) {
    // The first letter decides, in either case; empty or unknown text means no parity.
    switch (text.empty() ? 'N' : std::toupper(static_cast<unsigned char>(text[0]))) {
        case 'E': return QSerialPort::EvenParity;
        case 'O': return QSerialPort::OddParity;
        default: return QSerialPort::NoParity;
    }
}

}  // namespace

QString SerialDevicePath(int comNumber) {
    // An environment variable overrides the table and can name a device outside it. Without one,
    // COM7 is /dev/ttyUSB2 and COM21 has no path, which Open reports.
    const QString named = qEnvironmentVariable(QStringLiteral("ZORSOFT_COM%1").arg(comNumber).toLatin1().constData());
    if (!named.isEmpty()) return named;
    for (const DeviceFamily& family : kFamilies) {
        if (comNumber >= family.firstCom && comNumber < family.firstCom + family.count) {
            return QString::fromLatin1(family.prefix) + QString::number(comNumber - family.firstCom);
        }
    }
    return {};
}

int ComNumberOfDevice(const QString& systemLocation) {
    const QString path = QFileInfo(systemLocation).absoluteFilePath();
    // The overrides are searched first here too, and the lowest number wins when two name the same
    // device. Paths are made absolute, but symbolic links are not followed.
    for (int com = 1; com <= kHighestComNumber; ++com) {
        const QByteArray named = qgetenv(QStringLiteral("ZORSOFT_COM%1").arg(com).toLatin1().constData());
        if (!named.isEmpty() && QFileInfo(QString::fromLocal8Bit(named)).absoluteFilePath() == path) return com;
    }
    for (const DeviceFamily& family : kFamilies) {
        const QString prefix = QString::fromLatin1(family.prefix);
        if (!path.startsWith(prefix)) continue;
        bool isNumber = false;
        const int index = path.mid(prefix.size()).toInt(&isNumber);
        // The index must lie within the family: /dev/ttyUSB7 is COM12, while /dev/ttyUSB8 has no
        // number and gives 0.
        if (isNumber && index >= 0 && index < family.count) return family.firstCom + index;
    }
    return 0;
}

QString CommSettingsText() {
    const QString parity = gstrParityText.empty() ? QStringLiteral("N") : QString(QChar(gstrParityText[0])).toUpper();
    // Gives text such as "9600,N,8,1".
    return QStringLiteral("%1,%2,8,%3")
        .arg(QString::fromStdString(gstrBaudText), parity, QString::fromStdString(gstrStopBitsText));
}

SerialPort::SerialPort() : port_(std::make_unique<QSerialPort>()) {
    connect(port_.get(), &QSerialPort::readyRead, this, &SerialPort::BytesArrived);
    // A pulled cable leaves a port that only reports errors; closed, the next request fails at once.
    connect(port_.get(), &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        if (error == QSerialPort::ResourceError) port_->close();
    });
    ApplySettings();
    connect(&TheSettingsEvents(), &SettingsEvents::ConfigSaved, this, &SerialPort::ApplySettings);
}

SerialPort::~SerialPort() = default;

void SerialPort::ApplySettings() {
    // Open reads the settings variables itself, so saved changes reach the line at the next Open;
    // a port already open keeps its old ones.
    settings_ = CommSettingsText();
}

void SerialPort::Open(int comNumber) {
    Close();
    const QString path = SerialDevicePath(comNumber);
    if (path.isEmpty()) throw Failure(QStringLiteral("COM%1 does not exist on this computer.").arg(comNumber));
    port_->setPortName(path);
    // A pseudo-terminal takes every setting only while the port is still closed.
    const int baud = QString::fromStdString(gstrBaudText).toInt();
    port_->setBaudRate(baud > 0 ? baud : QSerialPort::Baud9600);  // a settings file with no number means 9600
    port_->setDataBits(QSerialPort::Data8);
    port_->setParity(ParityOf(gstrParityText));
    port_->setStopBits(gstrStopBitsText == "2" ? QSerialPort::TwoStop : QSerialPort::OneStop);
    port_->setFlowControl(QSerialPort::NoFlowControl);
    if (!port_->open(QIODevice::ReadWrite)) {
        const QString reason = port_->errorString();
        // Path and reason go in with one call, so a percent sign in the path is not taken for a
        // place marker.
        throw Failure(QStringLiteral("COM%1 (%2) cannot be opened: %3").arg(comNumber).arg(path, reason));
    }
    port_->clear();
}

void SerialPort::Close() {
    if (port_->isOpen()) port_->close();
}

bool SerialPort::IsOpen() const {
    return port_->isOpen();
}

void SerialPort::Clear() {
    if (!port_->isOpen()) return;
    // Drops what Qt has already buffered, then what the driver still holds in either direction.
    port_->readAll();
    port_->clear();
}

QByteArray SerialPort::TakeAll() {
    return port_->isOpen() ? port_->readAll() : QByteArray();
}

qint64 SerialPort::BytesWaiting() const {
    return port_->isOpen() ? port_->bytesAvailable() : 0;
}

bool SerialPort::Write(const QByteArray& bytes) {
    if (!port_->isOpen()) return false;
    // A short count means the port did not accept the whole request, and the caller counts the
    // attempt as failed.
    if (port_->write(bytes) != bytes.size()) return false;
    // Hands the bytes to the system now instead of at the next turn of the event loop; true does
    // not mean they have left the line.
    port_->flush();
    return true;
}

SerialPort& TheSerialPort() {
    // Lives to the end of the process; a port closed after Qt has gone would crash the exit.
    static auto* port = new SerialPort;
    return *port;
}
