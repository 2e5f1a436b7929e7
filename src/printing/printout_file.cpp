#include "printing/printout_file.h"

#include <QDir>
#include <QFileInfo>

#include "core/device_image.h"
#include "core/ladder_program.h"
#include "shell/texts.h"

namespace {

// A name may come from another system, or be copied onto a memory stick: these characters are refused by some file
// system the user may save to.
QString WithoutRefusedCharacters(QString name) {
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    for (QChar& c : name) {
        if (c.unicode() < 0x20 || refused.contains(c)) c = '_';
    }
    return name;
}

// The folder of a program takes the files made from it where it takes its device image. One that the user may not
// write, such as that of the installed examples, would refuse the printout too.
bool TakesFilesBeside(const QString& programPath) {
    return QFileInfo(GetDeviceImagePath(programPath)).absolutePath() == QFileInfo(programPath).absolutePath();
}

}  // namespace

QString PrintoutKindWord(PrintoutKind kind) {
    switch (kind) {
        case PrintoutKind::Short: return InLanguage("short", "resumido", "skrócony");
        case PrintoutKind::Detail: return InLanguage("detail", "detalhado", "szczegółowy");
        case PrintoutKind::Parameters: return InLanguage("parameters", "parâmetros", "parametry");
        case PrintoutKind::Comments: break;
    }
    return InLanguage("comments", "comentários", "komentarze");
}

QString ProposedPrintoutFile(PrintoutKind kind) {
    const QFileInfo program(gstrProgramPath);
    QString name = program.completeBaseName();
    QString folder = program.absolutePath();
    if (gstrProgramPath.isEmpty() || name.isEmpty()) {
        name = QFileInfo(kUntitledTitle).completeBaseName();
        folder = QDir::homePath();
    } else if (!TakesFilesBeside(gstrProgramPath)) {
        folder = QDir::homePath();
    }
    return QDir(folder).filePath(WithoutRefusedCharacters(name + " - " + PrintoutKindWord(kind)) + ".pdf");
}
