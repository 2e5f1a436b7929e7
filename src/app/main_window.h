// The main window `frmMain`: the menu bar, the toolbar `toolbarMain` and the status bar `sbStatusBar`, all made from
// the one command table, around the editor in the middle, the function toolbox docked on the right and the error
// list docked under the editor. Closing it asks the questions of the exit and ends the program.
#pragma once

#include <QMainWindow>

class QDockWidget;
class ErrorListWindow;
class StatusPanels;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    // The editor window takes the middle; the toolbox is docked to its right, over the whole height.
    void PlaceEditor(QWidget* editor);
    void PlaceToolbox(QWidget* toolbox);
    // The toolbox's dock takes the width that the toolbox now asks for; the editor gets the rest.
    void FitToolbox();
    // The place the window restores to: the stored one, or else one that shows the whole ladder beside the toolbox
    // where the screen has room for it. Taken again once the texts of the language are shown, which set the
    // toolbox's width.
    void TakeRestoredPlace();

    QDockWidget* ErrorDock() const { return errorDock_; }
    QDockWidget* ToolboxDock() const { return toolboxDock_; }
    ErrorListWindow* ErrorList() const { return errorList_; }
    StatusPanels* Panels() const { return panels_; }

    // Sets every text of the window and of the windows it owns in the current language.
    void ShowTexts();

    // The last step of the start-up: commands that no operation answers are disabled.
    void DisableUnconnectedCommands();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QDockWidget* MakeDock(const QString& name, Qt::DockWidgetArea area);
    QRect DefaultPlace() const;

    ErrorListWindow* errorList_;
    QDockWidget* errorDock_;
    QDockWidget* toolboxDock_;
    StatusPanels* panels_;
};
