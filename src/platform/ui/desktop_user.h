// The real user: message boxes, file dialogs, the printer dialog and the help viewer.
#pragma once

#include "platform/user.h"

class DesktopUser final : public User {
public:
    Answer Show(const Message& message) override;
    void ShowHelp(HelpTopic topic) override;
    std::optional<QString> ChooseFileToOpen(const FileChoice& choice) override;
    std::optional<QString> ChooseFileToSave(const FileChoice& choice) override;
    bool ChoosePrinter(QPrinter& printer, const QString& proposedFile) override;
};
