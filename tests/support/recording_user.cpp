/*
 * Message boxes are recorded and then answered from one queue, while both file choosers take from
 * another.
 */
#include "support/recording_user.h"

RecordingUser::RecordingUser() : previous_(SetUser(this)) {}

// Puts back the user that SetUser returned to the constructor, so nested instances must end in
// reverse order of their creation.
RecordingUser::~RecordingUser() {
    SetUser(previous_);
}

QStringList RecordingUser::Texts() const {
    QStringList texts;
    for (const Message& message : messages_) texts << message.text;
    return texts;
}

::Answer RecordingUser::Show(const Message& message) {
    messages_.push_back(message);
    if (!answers_.empty()) {
        const ::Answer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    switch (message.buttons) {
        case Buttons::Ok:
        case Buttons::OkCancel: return ::Answer::Ok;
        case Buttons::YesNo:
        case Buttons::YesNoCancel: return ::Answer::Yes;
        case Buttons::RetryCancel: return ::Answer::Retry;
    }
    return ::Answer::Ok;
}

// An empty queue and a queued cancel both give nullopt, but only the cancel is used up, so a file
// named after it waits for the next choice.
std::optional<QString> RecordingUser::NextFile() {
    if (files_.empty()) return std::nullopt;
    auto file = files_.front();
    files_.pop_front();
    return file;
}

std::optional<QString> RecordingUser::ChooseFileToOpen(const FileChoice&) {
    return NextFile();
}

std::optional<QString> RecordingUser::ChooseFileToSave(const FileChoice&) {
    return NextFile();
}

bool RecordingUser::ChoosePrinter(QPrinter&, const QString&) {
    return !printerRefused_;
}
