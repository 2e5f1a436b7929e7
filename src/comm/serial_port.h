// The device link's serial port: the COM numbers the user chooses, the line settings, and raw bytes in and out.
// COM1-4 are ttyS0-3, COM5-12 ttyUSB0-7 and COM13-20 ttyACM0-7; ZORSOFT_COM<n>=PATH puts any other device (or a
// pseudo-terminal) under COM n.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QSerialPort;

// The device file of COM n, or an empty text when n names none.
QString SerialDevicePath(int comNumber);

// The COM number under which a device file is known, 0 when it has none.
int ComNumberOfDevice(const QString& systemLocation);

// The line settings as the settings text: "9600,N,8,1".
QString CommSettingsText();

class SerialPort : public QObject {
    Q_OBJECT

public:
    SerialPort();
    ~SerialPort() override;

    // Takes the stored line settings; they apply at the next Open.
    void ApplySettings();
    const QString& Settings() const { return settings_; }

    // Throws a Failure that names the port and the reason.
    void Open(int comNumber);
    void Close();
    bool IsOpen() const;

    // Discards what waits in both directions.
    void Clear();
    QByteArray TakeAll();
    qint64 BytesWaiting() const;
    // Hands the bytes to the system at once, in order.
    bool Write(const QByteArray& bytes);

signals:
    void BytesArrived();

private:
    std::unique_ptr<QSerialPort> port_;
    QString settings_;
};

// The one port of the device link.
SerialPort& TheSerialPort();
