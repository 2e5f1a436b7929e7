// The transfer dialog against a stand-in relay: clicks its buttons and tells how a transfer ended.
#pragma once

#include <QPushButton>

#include <memory>

#include "comm/ui/transfer_dialog.h"
#include "relay_fixture.h"

class TransferTest : public RelayTest {
protected:
    TransferTest();

    void Click(const char* name);
    bool ButtonsEnabled();
    bool SawText(const QString& text) const;
    // The image of the program in memory as the device takes it.
    QByteArray ProgramImage() const;

    std::unique_ptr<TransferDialog> dialog = std::make_unique<TransferDialog>();
    int enteredPassword = -1;
};

inline const QString kWritten = QStringLiteral("The program is downloaded successfully.");
inline const QString kRead = QStringLiteral("The program has been read successfully.");
