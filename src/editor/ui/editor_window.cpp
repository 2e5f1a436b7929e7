#include "editor/ui/editor_window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

#include "core/ladder_program.h"
#include "editor/cell_edits.h"
#include "editor/cell_menu.h"
#include "editor/key_navigation.h"
#include "editor/line_edits.h"
#include "editor/ui/command_state.h"
#include "editor/ui/footer_panel.h"
#include "editor/undo_store.h"
#include "editor/wire_edits.h"
#include "platform/code_page.h"
#include "platform/user.h"
#include "platform/user_settings.h"
#include "shell/run_flags.h"
#include "shell/ui/commands.h"
#include "shell/ui/controls.h"
#include "shell/ui/text_filters.h"
#include "shell/ui/windows.h"

namespace {

EditorWindow* gEditor = nullptr;

constexpr Duration kClickSuppression = 400ms;
constexpr Duration kReopenDelay = 750ms;
constexpr QSize kLadderArea{903, 505};  // the line-number bar and the cells
constexpr int kLineBarWidth = 33;

const QString kStartupSection = QStringLiteral("Startup");
const QString kViewModeName = QStringLiteral("ViewMode");

bool IsProgramFileName(const QString& path) {
    return path.endsWith(".k47") || path.endsWith(".m47");
}

// The scroll area around the ladder. Tab moves nothing in it: the cells are larger than the view, so the editor itself
// shows what Tab brings into focus (a line comment, a line number, or the selected cell when Tab comes back to the
// cells), and leaving the ladder moves nothing.
class LadderScroller final : public QScrollArea {
protected:
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

}  // namespace

EditorWindow* TheEditorWindow() {
    return gEditor;
}

EditorWindow::EditorWindow(QWidget* parent)
    : QWidget(parent), scrollTimer_([this] { ignoreClick_ = false; }), openTimer_([this] {
          ladderArea_->setEnabled(true);
          openTimer_.Stop();
          qApp->removeEventFilter(this);
          // The keyboard comes back to the ladder unless the user has put it elsewhere meanwhile.
          if (focusOnOpen_ && !focusMovedByUser_) grid_->setFocus();
      }) {
    gEditor = this;
    setObjectName("Form1");
    setAcceptDrops(true);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));

    ladderArea_ = Named<QWidget>("Picture4");
    ladderArea_->setFixedSize(kLadderArea);
    grid_ = new LadderGrid(ladderArea_);
    grid_->move(kLineBarWidth - 3, 0);
    BuildLineBar(ladderArea_);

    scroller_ = new LadderScroller;
    scroller_->setObjectName("HScroll1");
    scroller_->setWidget(ladderArea_);
    scroller_->setFrameShape(QFrame::NoFrame);
    // On a low screen the ladder area scrolls rather than pushing the main window off the screen. Up and down it
    // moves by whole lines, with the selection or the wheel, so the one vertical scroll bar is that of the lines.
    scroller_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    lines_ = Named<QScrollBar>("VScroll1", Qt::Vertical);
    lines_->setRange(0, kLastTopLine);
    lines_->setSingleStep(1);
    lines_->setPageStep(4);
    connect(lines_, &QScrollBar::valueChanged, this, [this](int value) {
        const QScopedValueRollback moving(movingLines_, true);
        if (value != gintTopLine) ScrollTo(value);
    });
    lines_->installEventFilter(this);
    // A click on the line numbers, the frame around the cells or this scroll bar gives the keyboard to the frame or the
    // scroll bar, and eventFilter passes it on to the cells: the ladder's keys then act as after a click on a cell.
    // Neither is a stop of Tab and Shift+Tab, which go from the control before the ladder to the cells and back out.
    lines_->setFocusPolicy(Qt::ClickFocus);
    scroller_->setFocusPolicy(Qt::ClickFocus);
    scroller_->installEventFilter(this);
    // The cells, the line comments and the line numbers that Tab reaches are watched to bring them into view.
    for (QWidget* control : ladderArea_->findChildren<QWidget*>()) {
        if (control->focusPolicy() & Qt::TabFocus) control->installEventFilter(this);
    }

    // The ladder keeps its drawn size at the top left; a wider or higher window shows white beside and below it.
    scroller_->setMaximumWidth(kLadderArea.width() + scroller_->verticalScrollBar()->sizeHint().width());
    scroller_->setMinimumHeight(kLadderArea.height() / 3);
    scroller_->setMaximumHeight(kLadderArea.height() + scroller_->horizontalScrollBar()->sizeHint().height());
    scroller_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroller_->viewport()->installEventFilter(this);
    lines_->setMinimumHeight(kLadderArea.height() / 3);
    lines_->setMaximumHeight(kLadderArea.height());
    auto* ladderRow = new QHBoxLayout;
    ladderRow->setSpacing(0);
    ladderRow->addWidget(scroller_, 1);
    ladderRow->addWidget(lines_, 0);
    ladderRow->addStretch(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The ladder takes the height it has, up to its drawn size; what is left stays white below it.
    scroller_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    layout->addLayout(ladderRow, 1);
    layout->addStretch(0);
    resize(kLadderArea.width() + lines_->sizeHint().width(), kLadderArea.height());

    EditorEvents& events = TheEditorEvents();
    connect(&events, &EditorEvents::ViewChanged, this, &EditorWindow::ShowView);
    connect(&events, &EditorEvents::SelectionChanged, this, [this] {
        grid_->update();
        SetHelpTopic(this, EditorHelpTopic());
        UpdateUndoRedoCommands(true);
        ShowSelectedCell();
        if (gintSelectedLine < 0) {
            for (QToolButton* button : lineButtons_) button->setChecked(false);
        }
    });
    connect(&events, &EditorEvents::TopLineChanged, this, [this](int top) {
        const QSignalBlocker quiet(lines_);
        lines_->setValue(top);
        ignoreClick_ = true;
        scrollTimer_.StartOnce(kClickSuppression);
    });
    connect(&events, &EditorEvents::CellMenuNeeded, this, [] {
        if (gintSelKind == CellKind::Connection) {
            DisableClipboardCommands();
        } else if (gintSelKind != CellKind::None) {
            PrepareCellContextMenu();
        }
    });
    connect(grid_, &LadderGrid::CellPressed, this, &EditorWindow::OnCellPressed);
    connect(grid_, &LadderGrid::CellReleased, this, &EditorWindow::OnCellReleased);
    connect(grid_, &LadderGrid::CellDoubleClicked, this, [](const CellHit& hit) {
        if (hit.zone == CellZone::Comment && hit.cell.kind != CellKind::Connection) ShowBlockProperties();
    });
    connect(grid_, &LadderGrid::KeyPressed, this, &EditorWindow::OnKey);
    for (const Command style : {Command::LetterStyle, Command::PlcStyle, Command::ElectricalStyle}) {
        connect(ActionOf(style), &QAction::triggered, this, [this] {
            ApplySymbolStyle();
            SaveViewModeSetting();
        });
    }
    for (int i = 0; i < kCellMenuItems; ++i) {
        connect(CellItemAction(i), &QAction::triggered, this, [i] {
            if (ClipboardActsOnLine() && (i == 6 || i == 7)) {
                gintEditorCursor[1] = CellIndex(gintTopLine + std::max(gintSelectedLine, 0), 0);
                gintEditorCursor[0] = gintEditorCursor[1];
                if (i == 6) DeleteLadderLine();
                if (i == 7) InsertLadderLine();
                SelectRung(-1);
                return;
            }
            PerformCellItem(i);
        });
    }
    // Also shows the view, through ViewChanged.
    ApplySymbolStyle();
}

EditorWindow::~EditorWindow() {
    if (gEditor == this) gEditor = nullptr;
}

QSize EditorWindow::WholeLadderSize() const {
    return {kLadderArea.width() + lines_->sizeHint().width(), kLadderArea.height()};
}

void EditorWindow::BuildLineBar(QWidget* area) {
    auto* bar = Named<QWidget>("picRungNum", area);
    bar->setGeometry(-2, 0, kLineBarWidth, kHeaderHeight + kVisibleRows * kGridHeight);
    bar->setAutoFillBackground(true);
    bar->setPalette(QPalette(QColor(0xFF, 0x80, 0x80)));
    auto* corner = Named<QLabel>("Command1", bar);
    corner->setFrameShape(QFrame::Box);
    corner->setGeometry(2, 0, kLineBarWidth - 2, kHeaderHeight);
    QFont numbers("Arial");
    numbers.setPointSizeF(8.25);
    for (int row = 0; row < kVisibleRows; ++row) {
        auto* button = Named<QToolButton>(Indexed("Command2", row), bar);
        button->setCheckable(true);
        button->setAutoExclusive(false);
        button->setFont(numbers);
        button->setGeometry(row == 0 ? 2 : 0, kHeaderHeight + kGridHeight * row, row == 0 ? 31 : kLineBarWidth,
                            kGridHeight);
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(button, &QToolButton::clicked, this, [this, row, button] {
            for (QToolButton* other : lineButtons_) other->setChecked(other == button);
            OnLineButton(row, Qt::LeftButton);
        });
        connect(button, &QToolButton::customContextMenuRequested, this,
                [this, row] { OnLineButton(row, Qt::RightButton); });
        lineButtons_[row] = button;
    }
}

// The comment labels are already refreshed by RefreshLadderView, the one sender of ViewChanged.
void EditorWindow::ShowView() {
    grid_->FillLineComments();
    for (int row = 0; row < kVisibleRows; ++row) {
        lineButtons_[row]->setText(QString("%1").arg(gintTopLine + row + 1, 2, 10, QChar('0')));
    }
    const QSignalBlocker quiet(lines_);
    lines_->setValue(gintTopLine);
    grid_->update();
    UpdateUndoRedoCommands(true);
}

void EditorWindow::ApplySymbolStyle() {
    SymbolStyle style = SymbolStyle::Electrical;
    if (ActionOf(Command::LetterStyle)->isChecked()) {
        style = SymbolStyle::Letters;
    } else if (ActionOf(Command::PlcStyle)->isChecked()) {
        style = SymbolStyle::Plc;
    }
    grid_->SetSymbolStyle(style);
    RefreshLadderView(Check::No);
}

void EditorWindow::SaveViewModeSetting() {
    int mode = 0;
    if (ActionOf(Command::PlcStyle)->isChecked()) mode = 1;
    if (ActionOf(Command::ElectricalStyle)->isChecked()) mode = 2;
    WriteUserSetting(kStartupSection, kViewModeName, mode);
}

void EditorWindow::LoadViewModeSetting() {
    const int mode = ReadUserSetting(kStartupSection, kViewModeName, 0);
    Command style = Command::LetterStyle;
    if (mode == 1) style = Command::PlcStyle;
    if (mode == 2) style = Command::ElectricalStyle;
    ActionOf(style)->setChecked(true);
    if (gEditor) gEditor->ApplySymbolStyle();
}

void EditorWindow::DisableUntilOpened() {
    // The window's own focus, which it keeps also while a dialog of the Open is still in front of it. Disabling the
    // ladder takes the focus away, and the window gives it to another control when it is active again.
    focusOnOpen_ = window()->focusWidget() == grid_;
    focusMovedByUser_ = false;
    qApp->installEventFilter(this);
    ladderArea_->setEnabled(false);
    openTimer_.StartRepeating(kReopenDelay);
}

void EditorWindow::SelectFirstContact() {
    ContactClick(0, Qt::LeftButton);
    grid_->setFocus();
}

void EditorWindow::wheelEvent(QWheelEvent* event) {
    if (ScrollByWheel(*event)) event->accept();
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event) {
    // The scroll bars would move by several lines, or by pixels, a notch: over the ladder and its scroll bar alike
    // the wheel moves one line.
    if (event->type() == QEvent::Wheel && (watched == lines_ || watched == scroller_->viewport())) {
        return ScrollByWheel(*static_cast<QWheelEvent*>(event));
    }
    // The cells are the one widget that handles the ladder's keys. A line comment keeps the keyboard for typing.
    if (event->type() == QEvent::FocusIn && (watched == scroller_ || watched == lines_) && grid_->isEnabled()) {
        grid_->setFocus(static_cast<QFocusEvent*>(event)->reason());
        return false;
    }
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool tab = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
        // A line comment or a line number that Tab reaches comes into view, and so does the selected cell when Tab
        // comes back to the cells.
        auto* control = qobject_cast<QWidget*>(watched);
        if (tab && ladderArea_->isAncestorOf(control)) ShowFocusedControl(control);
        // While the ladder waits after an Open, a click or Tab elsewhere keeps the keyboard where the user put it.
        if (tab || reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason) focusMovedByUser_ = true;
    }
    return QWidget::eventFilter(watched, event);
}

void EditorWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void EditorWindow::dropEvent(QDropEvent* event) {
    event->acceptProposedAction();
    OpenDroppedFiles(event->mimeData()->urls());
}

void EditorWindow::OpenDroppedFiles(const QList<QUrl>& urls) {
    if (urls.isEmpty() || !urls.front().isLocalFile()) return;
    const QString path = urls.front().toLocalFile();
    if (!IsProgramFileName(path)) {
        TheUser().Show(Message{.text = GetText(Text::NotAProgramFile), .icon = Icon::Warning, .title = "Error"});
        return;
    }
    emit ProgramFileDropped(path);
}

void EditorWindow::showEvent(QShowEvent* event) {
    // The cell items were first built before the language was chosen; build them again in that language.
    if (!shownOnce_ && !gblnSimRunning && gintSelectedLine < 0) emit TheEditorEvents().CellMenuNeeded();
    shownOnce_ = true;
    QWidget::showEvent(event);
}

void EditorWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            UpdateUndoRedoCommands(true);
            if (!firstActivation_) ignoreClick_ = gintSelKind != CellKind::None;
            firstActivation_ = false;
        } else {
            ignoreClick_ = false;
        }
    }
    QWidget::changeEvent(event);
}

FooterPanel* EditorWindow::Footer() {
    if (!footer_) {
        footer_ = new FooterPanel;
        footer_->hide();
        connect(footer_, &FooterPanel::OkPressed, this, &EditorWindow::ShowFooter);
        // The footer fields stand under the ladder, as on the printed page, however wide the window is.
        footer_->setMaximumWidth(kLadderArea.width() + lines_->sizeHint().width());
        // Under the ladder, above the white that fills the rest of the window.
        static_cast<QVBoxLayout*>(layout())->insertWidget(1, footer_);
    }
    return footer_;
}
