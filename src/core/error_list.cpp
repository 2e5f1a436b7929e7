#include "core/error_list.h"

#include "shell/texts.h"

QString KindText(const ErrorRow& row) {
    return row.isError ? QStringLiteral("Error") : QStringLiteral("Warning");
}

QString LineText(const ErrorRow& row) {
    if (row.report.line == 0) return QStringLiteral("--");
    return QString("%1").arg(row.report.line, 3, 10, QChar('0'));
}

QString PlaceText(const ErrorRow& row) {
    switch (row.report.place) {
        case ErrorPlace::Contact: return InLanguage("Contact - ", "Contato - ") + QString::number(row.report.column);
        case ErrorPlace::Connection:
            return InLanguage("Connection - ", "Conexões - ") + QString::number(row.report.column);
        case ErrorPlace::Coil: return InLanguage("Coil", "Bobina");
        case ErrorPlace::None: break;
    }
    return QStringLiteral("--");
}

void AddErrorRow(const ErrorReport& report, bool isError) {
    gErrorRows.push_back({isError, report});
}
