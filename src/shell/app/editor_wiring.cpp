// Connects the editor to the main window: the editor window and the toolbox take their places, and the Edit and View
// commands reach the editor's operations.
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>

#include "editor/clipboard_text.h"
#include "editor/editor_view.h"
#include "editor/startup_program.h"
#include "editor/ui/command_state.h"
#include "editor/ui/comments_window.h"
#include "editor/ui/editor_window.h"
#include "editor/ui/find_window.h"
#include "editor/ui/toolbox_window.h"
#include "editor/undo_store.h"
#include "shell/app/main_window.h"
#include "shell/app/wiring.h"
#include "shell/ui/commands.h"

namespace {

ClipForm ClipboardForm() {
    return ClipboardActsOnLine() ? ClipForm::Line : ClipForm::Element;
}

void CutOrCopy(bool cut) {
    if (const auto text = PerformCutCopy(cut, ClipboardForm())) QApplication::clipboard()->setText(*text);
}

// Where the main window has a workspace the editor and the toolbox are its child windows; else they share its
// central area, the toolbox docked at the right.
void PlaceWindows(MainWindow& window, EditorWindow* editor, ToolboxWindow* toolbox) {
    if (auto* area = qobject_cast<QMdiArea*>(window.centralWidget())) {
        area->addSubWindow(editor, Qt::FramelessWindowHint)->showMaximized();
        area->addSubWindow(toolbox, Qt::Tool)->show();
        return;
    }
    window.setCentralWidget(editor);
    auto* dock = new QDockWidget(toolbox->windowTitle(), &window);
    dock->setObjectName("Form2Dock");
    dock->setFeatures(QDockWidget::DockWidgetClosable);
    dock->setWidget(toolbox);
    window.addDockWidget(Qt::RightDockWidgetArea, dock);
    QObject::connect(ActionOf(Command::ViewToolbox), &QAction::toggled, dock, &QDockWidget::setVisible);
    QObject::connect(dock, &QDockWidget::visibilityChanged, ActionOf(Command::ViewToolbox),
                     [dock](bool) { ActionOf(Command::ViewToolbox)->setChecked(dock->isVisible()); });
}

// In the footer mode the ladder is a page: the toolbox, the error list and the toolbar make way, and come back as they
// were.
void HideAroundFooter(MainWindow& window, bool on) {
    static QList<QWidget*> hidden;
    if (on) {
        hidden.clear();
        for (const char* name : {"Form2Dock", "Form2", "error_form", "toolbarMain"}) {
            auto* widget = window.findChild<QWidget*>(name);
            if (widget && widget->isVisible()) {
                hidden << widget;
                widget->hide();
            }
        }
        return;
    }
    for (QWidget* widget : hidden) widget->show();
    hidden.clear();
}

}  // namespace

void ConnectEditor(MainWindow& window) {
    auto* editor = new EditorWindow;
    auto* toolbox = new ToolboxWindow;
    PlaceWindows(window, editor, toolbox);

    const auto on = [&window](Command command, auto operation) {
        QObject::connect(ActionOf(command), &QAction::triggered, &window, operation);
    };
    on(Command::Cut, [] { CutOrCopy(true); });
    on(Command::Copy, [] { CutOrCopy(false); });
    on(Command::Paste, [] { PerformPaste(QApplication::clipboard()->text(), ClipboardForm()); });
    on(Command::Undo, [] { PerformUndo(); });
    on(Command::Redo, [] { PerformRedo(); });
    on(Command::Find, [&window] {
        auto* find = window.findChild<FindWindow*>();
        if (!find) find = new FindWindow(&window);
        find->show();
        find->raise();
    });
    on(Command::ViewComments, [&window] { CommentsWindow(&window).exec(); });
    on(Command::EditPrintFooter, [editor] { editor->ShowFooter(); });
    QObject::connect(editor, &EditorWindow::FooterModeChanged, &window,
                     [&window](bool footer) { HideAroundFooter(window, footer); });

    LoadStartupProgram(QApplication::arguments().value(1));
    EditorWindow::LoadViewModeSetting();
    toolbox->OpenToolBar();
    editor->ContactClick(0, Qt::LeftButton);
    UpdateUndoRedoCommands(true);
}
