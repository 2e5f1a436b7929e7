// What the program core tells the windows above it. app/ connects the signals; they are direct, so a step that
// follows a signal sees what the windows made of it.
#pragma once

#include <QObject>

class ProgramEvents : public QObject {
    Q_OBJECT

signals:
    // The model or the modules changed: the toolbox and the status bar show them anew.
    void ModelShown();
    // The user confirmed the model and modules: the toolbox starts again on the base unit's inputs.
    void ModelChosen();
    // The program was emptied: the toolbox's comment boxes are cleared and the editor shows line 1.
    void ProgramCleared();
    // A check ran: the error list holds its rows, and the toolbox marks the used operands.
    void ProgramChecked();
};

ProgramEvents& TheProgramEvents();
