// Everything the rules may ask of the person at the screen. The dialogs are in ui/; tests put a recorder in their
// place.
#pragma once

#include <QString>

#include <optional>

#include "platform/help_topic.h"

class QPrinter;

inline const QString kApplicationName = QStringLiteral("ZOR-SOFT");

enum class Icon { None, Information, Question, Warning, Critical };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

struct Message {
    QString text;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    HelpTopic help = HelpTopic::None;  // any other topic adds a Help button
    QString title = kApplicationName;
};

struct FileChoice {
    QString filter;  // in Qt's form: "k47 (*.k47);;m47 (*.m47)"
    QString defaultSuffix;
    QString proposedPath;
};

class User {
public:
    virtual ~User() = default;

    virtual Answer Show(const Message& message) = 0;
    virtual void ShowHelp(HelpTopic topic) = 0;

    // These give nothing, or false, when the user cancels.
    virtual std::optional<QString> ChooseFileToOpen(const FileChoice& choice) = 0;
    virtual std::optional<QString> ChooseFileToSave(const FileChoice& choice) = 0;
    // The printer choice offers proposedFile for a printout to a PDF file.
    virtual bool ChoosePrinter(QPrinter& printer, const QString& proposedFile) = 0;
};

// Puts a user in charge and returns the one before.
User* SetUser(User* user);
User& TheUser();

Answer ShowMessage(const QString& text, Icon icon = Icon::None, Buttons buttons = Buttons::Ok,
                   HelpTopic help = HelpTopic::None);
bool AskYesNo(const QString& text, Icon icon = Icon::Question);
