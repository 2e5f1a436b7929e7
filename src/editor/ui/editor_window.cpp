#include "editor/ui/editor_window.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

#include "core/ladder_program.h"
#include "editor/cell_edits.h"
#include "editor/cell_menu.h"
#include "editor/comment_labels.h"
#include "editor/key_navigation.h"
#include "editor/ui/command_state.h"
#include "editor/undo_store.h"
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
constexpr int kHeaderHeight = 19;

const QString kStartupSection = QStringLiteral("Startup");
const QString kViewModeName = QStringLiteral("ViewMode");

bool IsProgramFileName(const QString& path) {
    return path.endsWith(".k47") || path.endsWith(".m47");
}

}  // namespace

EditorWindow* TheEditorWindow() {
    return gEditor;
}

EditorWindow::EditorWindow(QWidget* parent)
    : QWidget(parent), scrollTimer_([this] { ignoreClick_ = false; }), openTimer_([this] {
          ladderArea_->setEnabled(true);
          openTimer_.Stop();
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

    scroller_ = new QScrollArea;
    scroller_->setObjectName("HScroll1");
    scroller_->setWidget(ladderArea_);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    lines_ = Named<QScrollBar>("VScroll1", Qt::Vertical);
    lines_->setRange(0, kLastTopLine);
    lines_->setSingleStep(1);
    lines_->setPageStep(4);
    connect(lines_, &QScrollBar::valueChanged, this, [](int value) {
        if (value != gintTopLine) ScrollTo(value);
    });

    BuildFooter();
    // The ladder keeps its drawn size at the top left; a wider or higher window shows white beside and below it.
    scroller_->setMaximumSize(kLadderArea);
    scroller_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lines_->setFixedHeight(kLadderArea.height());
    auto* ladderRow = new QHBoxLayout;
    ladderRow->setSpacing(0);
    ladderRow->addWidget(scroller_, 1);
    ladderRow->addWidget(lines_, 0, Qt::AlignTop);
    ladderRow->addStretch(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(ladderRow);
    layout->addWidget(footer_);
    layout->addStretch(1);
    resize(kLadderArea.width() + lines_->sizeHint().width(), kLadderArea.height());

    EditorEvents& events = TheEditorEvents();
    connect(&events, &EditorEvents::ViewChanged, this, &EditorWindow::ShowView);
    connect(&events, &EditorEvents::SelectionChanged, this, [this] {
        grid_->update();
        SetHelpTopic(this, EditorHelpTopic());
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
    ApplySymbolStyle();
    ShowView();
}

EditorWindow::~EditorWindow() {
    if (gEditor == this) gEditor = nullptr;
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

void EditorWindow::BuildFooter() {
    footer_ = Named<QWidget>("Picture1");
    auto* grid = new QGridLayout(footer_);
    struct Field {
        Text caption;
        int maxLength;
        int row;
        int column;
    };
    const std::array<Field, 6> fields{Field{Text::Project, 44, 0, 0}, Field{Text::Author, 44, 1, 0},
                                      Field{Text::Version, 44, 0, 1}, Field{Text::ApprovedBy, 44, 1, 1},
                                      Field{Text::Date, 10, 0, 2},    Field{Text::PageNo, 44, 1, 2}};
    QFont bold("Arial");
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    for (int i = 0; i < std::ssize(fields); ++i) {
        auto* label = Captioned<QLabel>(fields[i].caption, Indexed("Label4", i));
        label->setFont(bold);
        auto* box = Named<QLineEdit>(Indexed("Text2", i));
        box->setMaxLength(fields[i].maxLength);
        grid->addWidget(label, fields[i].row, 2 * fields[i].column);
        grid->addWidget(box, fields[i].row, 2 * fields[i].column + 1);
        grid->setColumnStretch(2 * fields[i].column + 1, fields[i].column == 0 ? 2 : 1);
        footerTexts_[i] = box;
        // A typed footer text belongs to the program at once, so that no way of leaving the mode loses it.
        connect(box, &QLineEdit::textEdited, this, [i](const QString& text) {
            std::string stored = ToCodePage(text);
            if (gstrFooter[i] == stored) return;
            gstrFooter[i] = std::move(stored);
            gblnProgramModified = true;
        });
    }
    FilterCharacters(footerTexts_[FooterField::Date], [](QChar c) { return c == u' ' || (c >= u'-' && c <= u'9'); });
    footerTexts_[FooterField::PageNumber]->setEnabled(false);
    footerPath_ = Named<QLabel>("Label1");
    footerPath_->setAlignment(Qt::AlignRight);
    grid->addWidget(footerPath_, 2, 0, 1, 6);
    auto* ok = Captioned<QPushButton>(Text::Ok, "Command4");
    connect(ok, &QPushButton::clicked, this, &EditorWindow::ShowFooter);
    grid->addWidget(ok, 3, 1, Qt::AlignLeft);
    footerOk_ = ok;
    footer_->hide();
}

void EditorWindow::ShowView() {
    ShowLadderComments();
    grid_->FillLineComments();
    for (int row = 0; row < kVisibleRows; ++row) {
        lineButtons_[row]->setText(QString("%1").arg(gintTopLine + row + 1, 2, 10, QChar('0')));
    }
    const QSignalBlocker quiet(lines_);
    lines_->setValue(gintTopLine);
    grid_->update();
    UpdateUndoRedoCommands(true);
}

void EditorWindow::SelectVisible(VisibleCell cell) {
    DeselectPresentCell();
    SelectCell(cell);
}

void EditorWindow::PopUpMenu() {
    CellPopupMenu()->popup(QCursor::pos());
}

void EditorWindow::ContactClick(int slot, Qt::MouseButton button) {
    const VisibleCell cell{CellKind::Contact, slot};
    gintEditorCursor = {CellOfSlot(cell), CellIndex(LineOfSlot(cell), 0)};
    gblnCoilSelected = false;
    PrepareCellContextMenu();
    const bool placing = !gblnSimRunning && gintSelTool != kNoTool;
    if (button == Qt::LeftButton) {
        SelectVisible(cell);
        if (placing) {
            PlaceChosenElement();
            SelectVisible({gintSelKind, gintSelSlot});
        }
        PrepareCellContextMenu();
    } else if (button == Qt::RightButton) {
        SelectVisible(cell);
        PrepareCellContextMenu();
        PopUpMenu();
    }
}

void EditorWindow::CoilClick(int slot, Qt::MouseButton button) {
    const VisibleCell cell{CellKind::Coil, slot};
    const bool placing = !gblnSimRunning && gintSelTool != kNoTool;
    gintEditorCursor = {CellOfSlot(cell), CellIndex(LineOfSlot(cell), 0)};
    gblnCoilSelected = true;
    PrepareCellContextMenu();
    if (button == Qt::LeftButton) {
        SelectVisible(cell);
        if (placing) {
            PlaceChosenElement();
            SelectVisible({gintSelKind, gintSelSlot});
        }
        PrepareCellContextMenu();
    } else if (button == Qt::RightButton) {
        SelectVisible(cell);
        PrepareCellContextMenu();
        PopUpMenu();
    }
}

void EditorWindow::OnCellPressed(const CellHit& hit, Qt::MouseButton button) {
    if (hit.cell.kind == CellKind::Connection) return;
    SelectRung(-1);
    const bool label = hit.zone == CellZone::Label;
    if (label && ignoreClick_) {
        ignoreClick_ = false;
        return;
    }
    if (hit.cell.kind == CellKind::Coil) return CoilClick(hit.cell.slot, button);
    if (hit.zone != CellZone::Body) return ContactClick(hit.cell.slot, button);
    SelectVisible(hit.cell);
    if (button != Qt::LeftButton || gblnSimRunning || gintSelTool != kNoTool) {
        ContactClick(hit.cell.slot, button);
    } else if (hit.y > 0.4 && hit.y < 0.6 && ToggleJoiningLink(hit.cell.slot)) {
        SelectVisible(hit.cell);
    }
    PrepareCellContextMenu();
}

void EditorWindow::OnCellReleased(const CellHit& hit, Qt::MouseButton button) {
    if (hit.cell.kind != CellKind::Connection || button != Qt::LeftButton) return;
    SelectRung(-1);
    if (ignoreClick_) {
        ignoreClick_ = false;
        if (!gblnSimRunning) SelectVisible(hit.cell);
        DisableClipboardCommands();
        return;
    }
    if (gblnSimRunning) return;
    DisableClipboardCommands();
    SelectVisible(hit.cell);
    if (ToggleConnection(ZoneOfConnection(hit.x, hit.y))) SelectVisible(hit.cell);
}

void EditorWindow::OnKey(QKeyEvent* event) {
    if (InFooterMode()) return;
    const bool control = event->modifiers() & Qt::ControlModifier;
    const bool shiftOnly = event->modifiers() == Qt::ShiftModifier;
    switch (event->key()) {
        case Qt::Key_Left: NavigateByKey(NavigationKey::Left, control); break;
        case Qt::Key_Right: NavigateByKey(NavigationKey::Right, control); break;
        case Qt::Key_Up: NavigateByKey(NavigationKey::Up, control); break;
        case Qt::Key_Down: NavigateByKey(NavigationKey::Down, control); break;
        case Qt::Key_PageUp: NavigateByKey(NavigationKey::PageUp, control); break;
        case Qt::Key_PageDown: NavigateByKey(NavigationKey::PageDown, control); break;
        case Qt::Key_Home: NavigateByKey(NavigationKey::Home, control); break;
        case Qt::Key_End: NavigateByKey(NavigationKey::End, control); break;
        case Qt::Key_Delete:
            if (gintSelKind == CellKind::Connection) {
                ClearConnection();
            } else if (shiftOnly) {
                DeleteLadderLine();
            } else {
                DeleteSelectedElement();
            }
            break;
        case Qt::Key_Insert:
            if (shiftOnly && gintSelKind != CellKind::Connection) InsertLadderLine();
            break;
        case Qt::Key_F4:
            if (gintSelKind != CellKind::Connection) ShowBlockProperties();
            break;
        default: return;
    }
    if (gintSelKind == CellKind::Contact || gintSelKind == CellKind::Coil) {
        if (!gblnSimRunning) PrepareCellContextMenu();
    }
}

void EditorWindow::OnLineButton(int row, Qt::MouseButton button) {
    if (gblnSimRunning || InFooterMode()) return;
    if (button != Qt::RightButton) DeselectPresentCell();
    SelectVisible({CellKind::Contact, 3 * row});
    SelectRung(row);
    lineButtons_[row]->setChecked(true);
    PrepareLineContextMenu();
    if (button == Qt::RightButton) PopUpMenu();
}

bool EditorWindow::InFooterMode() const {
    return ActionOf(Command::EditPrintFooter)->isChecked() && footer_->isVisible();
}

void EditorWindow::ShowControls(bool show) {
    for (int i = 0; i < std::ssize(footerTexts_); ++i) {
        if (show) {
            gstrFooter[i] = ToCodePage(footerTexts_[i]->text());
        } else {
            footerTexts_[i]->setText(FromCodePage(gstrFooter[i]));
        }
    }
    lines_->setVisible(show);
    footer_->setVisible(!show);
    if (!show) DeselectPresentCell();
}

void EditorWindow::ShowFooter() {
    QAction* mode = ActionOf(Command::EditPrintFooter);
    const bool entering = !footer_->isVisible();
    if (entering) {
        SaveCellSelection();
        SelectRung(-1);
        RefreshLadderView(Check::Yes);
        mode->setChecked(true);
        SetEditCommands(false);
        for (const Command command : {Command::SimulationEnd, Command::ViewDeviceScreen, Command::ViewComments,
                                      Command::ViewParameters, Command::Find}) {
            ActionOf(command)->setEnabled(false);
        }
        for (int i = 0; i < kCellMenuItems; ++i) CellItemAction(i)->setVisible(false);
        for (const Command command : {Command::Undo, Command::Redo, Command::CellItemSeparator}) {
            ActionOf(command)->setVisible(false);
        }
        ladderArea_->setEnabled(false);
        mode->setEnabled(true);
        footerPath_->setText(kApplicationName + " -  " + gstrProgramPath);
        ShowControls(false);
        emit FooterModeChanged(true);
    } else {
        ActionOf(Command::Find)->setEnabled(true);
        for (const Command command : {Command::Undo, Command::Redo, Command::CellItemSeparator}) {
            ActionOf(command)->setVisible(true);
        }
        ladderArea_->setEnabled(true);
        SetEditCommands(true);
        ActionOf(Command::ViewComments)->setEnabled(true);
        ActionOf(Command::ViewParameters)->setEnabled(true);
        mode->setChecked(false);
        ShowControls(true);
        emit FooterModeChanged(false);
        grid_->setFocus();
        RestoreCellSelection();
    }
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
    ladderArea_->setEnabled(false);
    openTimer_.StartRepeating(kReopenDelay);
}

void EditorWindow::wheelEvent(QWheelEvent* event) {
    if (event->angleDelta().y() == 0) return;
    ScrollTo(gintTopLine + (event->angleDelta().y() < 0 ? 1 : -1));
    event->accept();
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
