// Connects the editor to the main window: the editor window and the toolbox take their places, and the Edit and View
// commands reach the editor's operations.
#include <QApplication>
#include <QClipboard>
#include <QToolBar>

#include "app/main_window.h"
#include "app/wiring.h"
#include "blocks/block_kind.h"
#include "blocks/ui/block_dialogs.h"
#include "core/file_commands.h"
#include "editor/clipboard_text.h"
#include "editor/editor_view.h"
#include "editor/startup_program.h"
#include "editor/ui/command_state.h"
#include "editor/ui/comments_window.h"
#include "editor/ui/editor_window.h"
#include "editor/ui/find_window.h"
#include "editor/ui/toolbox_window.h"
#include "editor/undo_store.h"
#include "shell/ui/commands.h"

namespace {

ClipForm ClipboardForm() {
    return ClipboardActsOnLine() ? ClipForm::Line : ClipForm::Element;
}

void CutOrCopy(bool cut) {
    if (const auto text = PerformCutCopy(cut, ClipboardForm())) QApplication::clipboard()->setText(*text);
}

// In the footer mode the ladder is a page: the toolbox, the error list and the toolbar make way, and come back as they
// were.
void HideAroundFooter(MainWindow& window, bool on) {
    static QList<QWidget*> hidden;
    if (on) {
        hidden.clear();
        for (const char* name : {"toolboxDock", "errorDock", "toolbarMain"}) {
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
    window.PlaceEditor(editor);
    window.PlaceToolbox(toolbox);
    QObject::connect(toolbox, &ToolboxWindow::DetailsToggled, &window, [&window] { window.FitToolbox(); });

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
        // A Find window that was closed opens afresh, centred on the screen, as the first time.
        if (find && find->isHidden()) {
            delete find;
            find = nullptr;
        }
        if (!find) find = new FindWindow(&window);
        find->ComeForward();
    });
    on(Command::ViewComments, [&window] { CommentsWindow(&window).exec(); });
    on(Command::EditPrintFooter, [editor] { editor->ShowFooter(); });
    QObject::connect(editor, &EditorWindow::FooterModeChanged, &window,
                     [&window](bool footer) { HideAroundFooter(window, footer); });

    // The properties of a block open its dialog; the soft text message window is opened by the messages' wiring.
    QObject::connect(&TheEditorEvents(), &EditorEvents::BlockPropertiesRequested, &window, [](int code, int block) {
        const auto kind = KindOfCode(static_cast<Cell>(code));
        for (const BlockKindInfo& info : kBlockKinds) {
            if (kind && info.element == *kind) return OpenBlockDialog(info.kind, block);
        }
    });

    // A program that New, Open or Device > PC put in place is shown from line 1, with its first contact selected and
    // the keyboard in the ladder.
    const auto showNewProgram = [editor, toolbox] {
        ShowStartupProgram();
        toolbox->OpenToolBar();
        editor->SelectFirstContact();
        UpdateUndoRedoCommands(true);
    };
    QObject::connect(&TheFileEvents(), &FileEvents::ProgramReplaced, editor, showNewProgram);
    QObject::connect(&TheFileEvents(), &FileEvents::OpenEnded, editor, &EditorWindow::DisableUntilOpened);
    QObject::connect(editor, &EditorWindow::ProgramFileDropped, &window,
                     [](const QString& path) { OpenLadderFile(path); });

    // The start-up has read the program of the command line, if any, before the windows were made.
    EditorWindow::LoadViewModeSetting();
    showNewProgram();
}
