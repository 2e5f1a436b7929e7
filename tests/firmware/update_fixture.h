// A firmware update against the stand-in relay on a pseudo-terminal, on a clock that the exchange moves.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "bootloader/firmware_files.h"
#include "bootloader/stand_in_bootloader.h"
#include "bootloader/wire_clock.h"
#include "firmware/bootloader_link.h"
#include "firmware/firmware_update.h"
#include "shell/settings.h"
#include "support/recording_user.h"
#include "support/temp_home.h"

inline constexpr int kRelayCom = 42;

class UpdateFixture : public testing::Test {
protected:
    void SetUp() override { gintCommPort = kRelayCom; }

    StandInBootloader& Device(int bootType) {
        relay.reset();  // its line gives up the COM name
        relay = std::make_unique<StandInBootloader>(kRelayCom, bootType);
        clock.Watch(&relay->Line());
        relay->OnStop([this] { link->Stop(); });
        return *relay;
    }

    void Choose(const std::string& bytes) {
        source.file = {.path = home.File("chosen.kvrt"), .bytes = bytes};
        source.image = ExtractFirmwareImage(source.file);
        source.version = ReadFirmwareVersion(source.file);
    }

    // One press of Start, on a fresh link as each opening of the window has.
    bool Update() {
        link = std::make_unique<BootloaderLink>();
        if (!link->OpenFirmwarePort()) return false;
        FirmwareUpdate update(*link, source);
        QObject::connect(&update, &FirmwareUpdate::ProgressChanged, [this](int value) { progress.push_back(value); });
        QObject::connect(&update, &FirmwareUpdate::NoteChanged, [this](const QString& note) {
            notes.push_back({.text = note, .requestsBefore = std::ssize(relay->Requests())});
        });
        const bool done = update.RunFirmwareUpdate(true);
        link->CloseFirmwarePort();
        return done;
    }

    bool Shown(const QString& text) const { return user.Texts().contains(text); }
    bool ShownStarting(const QString& start) const {
        return std::ranges::any_of(user.Texts(), [&](const QString& text) { return text.startsWith(start); });
    }

    WireClock clock;
    TempHome home;
    RecordingUser user;
    std::unique_ptr<StandInBootloader> relay;
    std::unique_ptr<BootloaderLink> link;
    FirmwareSource source;
    std::vector<int> progress;
    struct Note {
        QString text;
        std::ptrdiff_t requestsBefore;  // how many requests the relay had had when the note was shown
    };
    std::vector<Note> notes;
};
