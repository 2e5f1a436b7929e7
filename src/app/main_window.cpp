#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include <algorithm>

#include "app/help_key.h"
#include "app/main_menus.h"
#include "app/status_panels.h"
#include "app/wiring.h"
#include "core/file_commands.h"
#include "core/ladder_program.h"
#include "core/ui/error_list_window.h"
#include "editor/ui/editor_window.h"
#include "platform/user.h"
#include "shell/ui/artwork.h"
#include "shell/ui/commands.h"
#include "shell/ui/controls.h"
#include "shell/ui/windows.h"
#include "shell/window_place.h"

namespace {

// Whether an operation listens to the action, asked before any menu or button does. Qt keeps the question to an
// object's own code; a member pointer taken in a derived class may ask it of any action.
class ActionProbe : public QAction {
public:
    static bool IsAnswered(const QAction& action) {
        const auto isConnected = &ActionProbe::isSignalConnected;
        return (action.*isConnected)(QMetaMethod::fromSignal(&QAction::triggered)) ||
               (action.*isConnected)(QMetaMethod::fromSignal(&QAction::toggled));
    }
};

}  // namespace

MainWindow::MainWindow()
    : errorList_(new ErrorListWindow),
      errorDock_(MakeDock("errorDock", Qt::BottomDockWidgetArea)),
      toolboxDock_(MakeDock("toolboxDock", Qt::RightDockWidgetArea)),
      panels_(new StatusPanels(this)) {
    setObjectName("frmMain");
    setWindowTitle(MainWindowCaption());
    setWindowIcon(LoadIcon("zorsoft"));
    SetHelpTopic(this, HelpTopic::Introduction);
    KeepOnScreen(this);  // a place stored on a larger screen
    setDockOptions(QMainWindow::AnimatedDocks);
    // The toolbox runs the whole height; the error list stays under the editor.
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);

    errorDock_->setWidget(errorList_);
    errorList_->installEventFilter(this);
    errorDock_->setWindowTitle(errorList_->windowTitle());
    toolboxDock_->hide();
    PlaceEditor(Named<QWidget>("editorPlace"));
    setStatusBar(Named<QStatusBar>("sbStatusBar"));
    panels_->AddTo(*statusBar());
    InstallHelpKey();

    // The commands are connected before menus and toolbar listen to them, so that the ones nobody answers show.
    new Commands(this);
    ConnectFileCommands(*this);
    ConnectShell(*this);
    ConnectBlocks(*this);
    ConnectComm(*this);
    ConnectMessages(*this);
    ConnectSimulation(*this);
    ConnectFirmware(*this);
    ConnectEditor(*this);
    ConnectPrinting(*this);
    ConnectDevsim(*this);
    DisableUnconnectedCommands();
    BuildMenus(*this);
    BuildToolbar(*this);
    TakeRestoredPlace();
}

MainWindow::~MainWindow() = default;

QDockWidget* MainWindow::MakeDock(const QString& name, Qt::DockWidgetArea area) {
    auto* dock = Named<QDockWidget>(name);
    // The child windows stay where the program puts them, and only the View menu hides them.
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setAllowedAreas(area);
    addDockWidget(area, dock);
    return dock;
}

void MainWindow::PlaceEditor(QWidget* editor) {
    setCentralWidget(editor);
    // The error list keeps the height of a few rows; the editor takes the rest.
    resizeDocks({errorDock_}, {errorList_->sizeHint().height()}, Qt::Vertical);
}

void MainWindow::PlaceToolbox(QWidget* toolbox) {
    toolboxDock_->setWidget(toolbox);
    // The toolbox keeps the width that its layout asks for, so that its comment boxes stay readable beside the
    // editor, however wide the window.
    toolbox->ensurePolished();
    toolboxDock_->setMinimumWidth(toolbox->sizeHint().width());
    toolboxDock_->setWindowTitle(toolbox->windowTitle());
    toolboxDock_->setVisible(ActionOf(Command::ViewToolbox)->isChecked());
}

void MainWindow::FitToolbox() {
    if (QWidget* toolbox = toolboxDock_->widget()) {
        const int width = toolbox->sizeHint().width();
        toolboxDock_->setMinimumWidth(width);
        resizeDocks({toolboxDock_}, {width}, Qt::Horizontal);
    }
}

QRect MainWindow::DefaultPlace() const {
    QRect place = DefaultMainWindowPlace();
    const auto* editor = qobject_cast<const EditorWindow*>(centralWidget());
    if (!editor || !screen()) return place;
    // The whole ladder with the toolbox beside it, and the bars and the error list's rows above and below it.
    const QSize ladder = editor->WholeLadderSize();
    const int separator = style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
    const int toolbox = toolboxDock_->isVisibleTo(this) ? toolboxDock_->minimumWidth() + separator : 0;
    int bars = errorDock_->sizeHint().height() + separator;
    for (const QWidget* bar : {static_cast<const QWidget*>(menuBar()), static_cast<const QWidget*>(statusBar())}) {
        bars += bar->sizeHint().height();
    }
    // The main window's own toolbars; the toolbox's bar of categories stands beside its list, not above the ladder.
    for (const QToolBar* toolbar : findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (toolBarArea(toolbar) == Qt::TopToolBarArea || toolBarArea(toolbar) == Qt::BottomToolBarArea)
            bars += toolbar->sizeHint().height();
    }
    const QSize whole(ladder.width() + toolbox, ladder.height() + bars);
    // Never smaller than the default, which the fit to the screen shrinks where the screen is no larger.
    const QRect free = screen()->availableGeometry();
    const QSize size = whole.boundedTo(free.size()).expandedTo(place.size());
    if (size == place.size()) return place;
    // A larger window moves in from the default corner as far as it needs to stay within the free area.
    place.setSize(size);
    place.moveLeft(std::max(free.left(), std::min(place.left(), free.right() + 1 - place.width())));
    place.moveTop(std::max(free.top(), std::min(place.top(), free.bottom() + 1 - place.height())));
    return place;
}

void MainWindow::TakeRestoredPlace() {
    setGeometry(LoadMainWindowPlace(DefaultPlace()));
}

void MainWindow::ShowTexts() {
    ApplyLanguage(this);
    setWindowTitle(MainWindowCaption());
    errorList_->ShowHeaders();
    errorDock_->setWindowTitle(errorList_->windowTitle());
    if (QWidget* toolbox = toolboxDock_->widget()) toolboxDock_->setWindowTitle(toolbox->windowTitle());
    panels_->ShowModel();
}

void MainWindow::DisableUnconnectedCommands() {
    for (QAction* action : findChildren<QAction*>()) {
        // Print only opens its drop-down, whose items are the print commands.
        if (action->isSeparator() || !action->isVisible() || action == ActionOf(Command::Print)) continue;
        if (!ActionProbe::IsAnswered(*action)) action->setEnabled(false);
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Whoever hides or shows the error list (the View menu, a simulation, the print-footer mode), its dock and the
    // check mark of View > Program Errors follow.
    if (watched == errorList_ && (event->type() == QEvent::HideToParent || event->type() == QEvent::ShowToParent)) {
        const bool shown = event->type() == QEvent::ShowToParent;
        errorDock_->setVisible(shown);
        ActionOf(Command::ViewErrors)->setChecked(shown);
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!QueryExit()) {
        event->ignore();
        return;
    }
    if (!isMinimized()) SaveMainWindowPlace(normalGeometry());
    DeleteLadderSideFiles(gstrProgramPath);
    event->accept();
    QApplication::quit();
}
