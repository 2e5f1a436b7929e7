// The user in tests: records every message box and answers it, and chooses the files that a test names. It takes
// over from whatever user was in charge while it lives.
#pragma once

#include <QStringList>

#include <deque>
#include <vector>

#include "platform/user.h"

class RecordingUser final : public User {
public:
    RecordingUser();
    ~RecordingUser() override;
    RecordingUser(const RecordingUser&) = delete;
    RecordingUser& operator=(const RecordingUser&) = delete;

    // The answers of the next message boxes, in order. A box without an answer waiting gets its first button.
    void Answer(::Answer answer) { answers_.push_back(answer); }
    void ChooseFile(const QString& path) { files_.emplace_back(path); }
    void CancelFileChoice() { files_.emplace_back(std::nullopt); }
    void RefusePrinter() { printerRefused_ = true; }

    const std::vector<Message>& Messages() const { return messages_; }
    QStringList Texts() const;
    const std::vector<HelpTopic>& HelpShown() const { return help_; }
    void Clear() { messages_.clear(); }

    ::Answer Show(const Message& message) override;
    void ShowHelp(HelpTopic topic) override { help_.push_back(topic); }
    std::optional<QString> ChooseFileToOpen(const FileChoice& choice) override;
    std::optional<QString> ChooseFileToSave(const FileChoice& choice) override;
    bool ChoosePrinter(QPrinter& printer, const QString& proposedFile) override;

private:
    std::optional<QString> NextFile();

    User* previous_;
    std::deque<::Answer> answers_;
    std::deque<std::optional<QString>> files_;
    std::vector<Message> messages_;
    std::vector<HelpTopic> help_;
    bool printerRefused_ = false;
};
