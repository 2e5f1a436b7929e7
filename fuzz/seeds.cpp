// Writes the seed corpus of every fuzz target into the folder given, one subfolder a target: valid inputs made by the
// program's own writers (program files, device images, Config.ini, clipboard text, firmware files) and the replies
// that the stand-in relay gives to each device operation.
#include <QDir>
#include <QFile>

#include <cstdio>

#include "core/device_image.h"
#include "core/ladder_file.h"
#include "core/ladder_program.h"
#include "device_operations.h"
#include "editor/clipboard_text.h"
#include "editor/editor_view.h"
#include "emulator_host.h"
#include "firmware/bootloader_requests.h"
#include "firmware_sources.h"
#include "fuzz_setup.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "relay/relay_device.h"
#include "scripted_line.h"
#include "shell/settings.h"
#include "support/program_generator.h"

namespace {

QDir gCorpus;

void WriteSeed(const QString& target, const QString& name, const QByteArray& bytes) {
    gCorpus.mkpath(target);
    QFile file(gCorpus.filePath(target + "/" + name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
}

QByteArray FileBytes(const QString& path) {
    return QByteArray::fromStdString(ReadWholeFile(path, 1 << 20));
}

// Programs of every kind and size.
constexpr struct {
    std::uint32_t seed;
    int lines;
    ProgramKinds kinds;
} kPrograms[] = {
    {1, 250, ProgramKinds::All}, {2, 40, ProgramKinds::All}, {3, 8, ProgramKinds::Relays}, {4, 120, ProgramKinds::All}};

void ProgramSeeds() {
    ResetLadderProgram();
    WriteSeed("program_file", "new.k47", QByteArray::fromStdString(FormatLadderFile()));
    for (const auto& program : kPrograms) {
        ResetLadderProgram();
        GenerateProgram(program.seed, program.lines, program.kinds);
        const QString name = QString::number(program.seed);
        const QByteArray file = QByteArray::fromStdString(FormatLadderFile());
        WriteSeed("program_file", name + ".k47", file);
        // Without its version line the reader takes the file for one of the older layouts.
        WriteSeed("program_file", name + "-older.m47", file.mid(file.indexOf('\n') + 1));
        for (const bool bigEndian : {false, true}) {
            const QString path = FuzzFilePath("seed.LAD");
            QFile::remove(path);
            BuildDeviceImage(bigEndian, path);
            WriteSeed("device_image", name + (bigEndian ? "-big" : "-little"),
                      QByteArray(1, bigEndian ? 1 : 0) + FileBytes(path));
        }
        // A line and an element of the program as the clipboard carries them, with the place to paste them.
        ScrollTo(0);
        SelectCell({.kind = CellKind::Contact, .slot = 0});
        WriteSeed("clipboard_text", name + "-line", QByteArray("\x00\x00", 2) + CopyLineToText(false).toLatin1());
        SelectCell({.kind = CellKind::Contact, .slot = 4});
        WriteSeed("clipboard_text", name + "-element", QByteArray("\x01\x0c", 2) + CopyElementToText(false).toLatin1());
    }
}

void ConfigSeeds() {
    ResetConfig();
    SaveConfig();
    WriteSeed("config_ini", "first-start", FileBytes(DataFile("Config.ini")));
    gbytModbusId = 17;
    gintCommPort = kUsbCable | 3;
    gbytBaudIndex = 2;
    gstrBaudText = kBaudRates[2];
    gbytParityIndex = 1;
    gstrParityText = kParities[1];
    gblnBigEndian = false;
    gbytLanguageDlg = 1;
    SaveConfig();
    WriteSeed("config_ini", "changed", FileBytes(DataFile("Config.ini")));
}

void FirmwareSeeds() {
    WriteSeed("firmware_file", "type1", QByteArray::fromStdString(SmallType1File()));
    WriteSeed("firmware_file", "type2", QByteArray::fromStdString(Type2FirmwareFile()));
}

void EmulatorSeeds() {
    WriteSeed("emulator_files", "generated", QByteArray(1, '\0') + GeneratedImageFile());
    // Into the menu and through it: OK, down, OK, ticks, ESC, with inputs switched in RUN.
    const QByteArray walk("\x06\x26\x5f\x07\x27\x5f\x06\x26\x5f\x01\x21\x5f\x06\x26\x60\xff\x5f\xa0\x10\x20\xe0", 21);
    WriteSeed("emulator_keys", "menu-walk", walk);
}

// Each device operation against the stand-in relay, with its replies recorded as the script.
void DeviceReplySeeds() {
    RelayDevice relay;
    ResetLadderProgram();
    GenerateProgram(5, 30);
    const DeviceProgramImage image = PackDeviceImage(true);
    relay.image = QByteArray(reinterpret_cast<const char*>(image.data()), image.size());
    ScriptedLine line;
    for (int operation = 0; operation < kDeviceOperations; ++operation) {
        QByteArray script(1, static_cast<char>(operation));
        line.Start([&](const QByteArray& request) {
            const std::optional<QByteArray> reply = relay.Answer(request);
            // The CRC is left to the script, so the fuzzer changes the content and keeps the frame whole.
            if (reply && reply->size() >= 2) script += ScriptedReply(reply->left(reply->size() - 2), true);
            return reply;
        });
        RunDeviceOperation(static_cast<std::uint8_t>(operation));
        line.Finish();
        WriteSeed("device_replies", QString("operation-%1").arg(operation), script);
    }
}

// A bootloader that acknowledges every command: a status byte of 0, then the command.
void BootloaderSeeds() {
    for (int exchange = 0; exchange < 10; ++exchange) {
        QByteArray script(1, static_cast<char>(exchange));
        for (const BootCommand command :
             {BootCommand::Hello, BootCommand::QueryBootType, BootCommand::EraseProgram, BootCommand::WriteBlock,
              BootCommand::WriteBlock, BootCommand::ReadBlock, BootCommand::Reboot}) {
            script += ScriptedReply(QByteArray(1, '\0') + char(command), true);
        }
        WriteSeed("bootloader_replies", QString("exchange-%1").arg(exchange), script);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zorsoft-fuzz-seeds FOLDER\n");
        return 2;
    }
    PrepareFuzzing();
    gCorpus = QDir(QString::fromLocal8Bit(argv[1]));
    gCorpus.mkpath(".");
    ProgramSeeds();
    ConfigSeeds();
    FirmwareSeeds();
    EmulatorSeeds();
    DeviceReplySeeds();
    BootloaderSeeds();
    return 0;
}
