// A new mail in the user's own mail program, with a file attached, through the desktop's xdg-email.
#pragma once

#include <QString>

struct MailDraft {
    QString subject;
    QString body;
    QString attachment;  // an absolute path
};

// Opens the mail program's compose window; the user edits and sends or cancels there. The tools are started with an
// argument list, never through a shell, and the mail program outlives this one. False when the desktop has no mail
// program or the tool could not be started.
bool ComposeMail(const MailDraft& draft);
