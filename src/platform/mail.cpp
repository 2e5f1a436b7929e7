#include "platform/mail.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

constexpr int kQueryTimeoutMs = 5000;

// xdg-email would fall back to a browser or fail silently when no program takes mailto: links.
bool HasMailProgram() {
    const QString query = QStandardPaths::findExecutable("xdg-mime");
    if (query.isEmpty()) return true;  // nothing to ask; let xdg-email try
    QProcess process;
    process.start(query, {"query", "default", "x-scheme-handler/mailto"});
    if (!process.waitForFinished(kQueryTimeoutMs)) {
        process.kill();
        return true;
    }
    return !process.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

bool ComposeMail(const MailDraft& draft) {
    const QString tool = QStandardPaths::findExecutable("xdg-email");
    if (tool.isEmpty() || !HasMailProgram()) return false;
    return QProcess::startDetached(
        tool, {"--utf8", "--subject", draft.subject, "--body", draft.body, "--attach", draft.attachment});
}
