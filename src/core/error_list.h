// The error list: the findings of the last check, as rows that the error window shows and the gates before a
// simulation, a transfer and the device simulator read.
#pragma once

#include <QString>

#include <vector>

enum class ErrorPlace { None = 0, Contact = 1, Connection = 2, Coil = 3 };

// One finding of the checker.
struct ErrorReport {
    int code = 0;  // the number of the rule; recorded, shown nowhere
    int line = 0;  // 1-based; 0 for none
    ErrorPlace place = ErrorPlace::None;
    int column = 0;  // of a contact or connection, 1-3
    QString text;
};

struct ErrorRow {
    bool isError = true;  // else a warning, which no gate counts
    ErrorReport report;
};

inline std::vector<ErrorRow> gErrorRows;

// The columns of a row as the list shows them: "Error", the line as "007" or "--", the place ("Contact - 2", "Coil"
// or "--") in the current language, and the text.
QString KindText(const ErrorRow& row);
QString LineText(const ErrorRow& row);
QString PlaceText(const ErrorRow& row);

void AddErrorRow(const ErrorReport& report, bool isError = true);
