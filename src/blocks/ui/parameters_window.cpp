/*
 * Lists the program's blocks in one table per block kind and keeps the tables up to date. The
 * constant kGrids drives both the constructor, which builds the tabs, and FillGrids, which
 * rewrites the stored cells and remembers the block behind each row. ShowRunParameters later uses
 * those remembered blocks to write live values into the rows of the selected tab. A guarded
 * pointer to the window lets the toggle choose between opening and closing, and constructor and
 * destructor keep the menu action's check mark in step.
 */
#include "blocks/ui/parameters_window.h"

#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include "blocks/ui/block_dialogs.h"
#include "core/checker.h"
#include "core/ladder_program.h"
#include "shell/run_flags.h"
#include "shell/texts.h"
#include "shell/ui/artwork.h"
#include "shell/ui/commands.h"
#include "shell/ui/controls.h"
#include "shell/ui/tab_keys.h"
#include "shell/ui/windows.h"

namespace {

// Turns null by itself when the window is destroyed, so no code here has to reset it.
QPointer<ParametersWindow> gParametersWindow;

// The room beside a column heading's text, in pixels, for the header's own margins.
constexpr int kHeadingPadding = 12;

// Each grid in the order of its tab, with its heading texts and its columns' widths in characters.
struct GridInfo {
    // Indexes grids_ and rowBlocks_, whereas an entry's position in kGrids is its tab number; the
    // two need not agree.
    BlockKind kind;
    const char* name;
    Text tab;
    std::vector<int> headers;  // string-table numbers of columns 1 on
    // One entry more than headers, because column 0 has an empty heading: the timers have 9
    // headings and 10 widths. The size of this list sets the grid's column count.
    std::vector<int> widths;
};

const std::array<GridInfo, kBlockKindCount> kGrids{{
    {BlockKind::Timer,
     "gd1",
     Text::Timers,
     {4135, 4136, 4137, 4138, 4139, 4140, 4141, 4142, 4143},
     {12, 7, 6, 7, 13, 14, 12, 11, 9, 68}},
    {BlockKind::Counter,
     "gd2",
     Text::Counters,
     {4145, 4146, 4147, 4148, 4149, 4150, 4151, 4285, 4152},
     {12, 8, 8, 9, 12, 13, 12, 8, 10, 84}},
    {BlockKind::Analog,
     "gd3",
     Text::AnalogFunctions,
     {4153, 4154, 4155, 4156, 4157, 4158, 4159, 4160},
     {12, 8, 8, 9, 11, 12, 10, 11, 80}},
    {BlockKind::TimeSwitch,
     "gd4",
     Text::TimeSwitchesRtc,
     {4161, 4162, 4163, 4164, 4165, 4166, 4167},
     {21, 15, 13, 13, 11, 12, 11, 78}},
    // Compare counters are headed as the analog functions are.
    {BlockKind::Compare,
     "MSFlexGrid1",
     Text::CompareCounters,
     {4153, 4154, 4155, 4156, 4157, 4158, 4159, 4160},
     {12, 8, 8, 15, 11, 12, 10, 11, 80}},
}};

// Without a View action there is nothing to mark, and the call does nothing.
void ShowCheckMark(bool open) {
    if (QAction* action = ActionOf(Command::ViewParameters)) {
        action->setCheckable(true);
        action->setChecked(open);
        // Closed, the button says what it said at the start, in the chosen language.
        if (open) {
            action->setToolTip(InLanguage("Hide Parameters", "Ocultar parâmetros", "Ukryj parametry"));
        } else {
            SetToolTip(action, Text::TipShowParameters);
        }
    }
}

}  // namespace

ParametersWindow* OpenParametersWindow() {
    return gParametersWindow.data();
}

void ToggleParametersWindow() {
    if (ParametersWindow* window = OpenParametersWindow()) {
        // WA_DeleteOnClose makes closing destroy the window as well, which clears
        // gParametersWindow, so a later toggle builds a fresh one.
        window->close();
        return;
    }
    auto* window = new ParametersWindow(FindMainWindow());
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

ParametersWindow::ParametersWindow(QWidget* parent) : QDialog(parent) {
    gParametersWindow = this;
    setWindowIcon(LoadIcon("zorsoft"));
    SetCaption(this, Text::Parameters);
    tabs_ = Named<QTabWidget>("tabParameters");
    for (const GridInfo& info : kGrids) {
        auto* grid = Named<QTableWidget>(info.name, 0, static_cast<int>(info.widths.size()));
        grid->verticalHeader()->hide();
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        grid->setTabKeyNavigation(false);  // Tab goes on to the window's next control; the arrows move in the rows
        // The leading empty text shifts the headings by one, so that headers[column] and
        // widths[column] speak of the same column.
        QStringList headers{""};
        for (const int text : info.headers) headers << GetText(static_cast<Text>(text));
        grid->setHorizontalHeaderLabels(headers);
        grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The designed widths, widened where a language's heading needs more room.
        const int character = grid->fontMetrics().averageCharWidth();
        const QFontMetrics heading = grid->horizontalHeader()->fontMetrics();
        for (int column = 0; column < std::ssize(info.widths); ++column) {
            const int needed = heading.horizontalAdvance(headers[column]) + kHeadingPadding;
            // With characters 7 pixels wide, a width of 12 gives 84 pixels; a heading of 90 pixels
            // needs 90 + 12 = 102, so the column gets 102.
            grid->setColumnWidth(column, std::max(info.widths[column] * character, needed));
        }
        grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
        const BlockKind kind = info.kind;
        // The signal brings only the row, so the captured kind tells OpenRow which grid was
        // clicked.
        connect(grid, &QTableWidget::cellDoubleClicked, this, [this, kind](int row) { OpenRow(kind, row); });
        grids_[static_cast<int>(kind)] = grid;
        tabs_->addTab(grid, GetText(info.tab));
    }
    auto* closeButton = Captioned<QPushButton>(Text::Close, "CloseButton");
    // Keeps Enter, pressed in a grid, from triggering Close as the dialog's automatic default
    // button.
    closeButton->setAutoDefault(false);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);
    tabs_->setMinimumSize(600, 260);
    // The five tabs stand in one row, whole in every language; the window widens for them.
    tabs_->tabBar()->setUsesScrollButtons(false);
    SwitchTabsByKeys(this, tabs_->tabBar());
    ApplyLanguage(this);
    FinishDialog(this, "run_parameters", HelpTopic::Parameters);
    ShowCheckMark(true);
    // Has to wait until the loop above has stored every grid, since it reaches each one through
    // grids_.
    FillGrids();
}

ParametersWindow::~ParametersWindow() {
    ShowCheckMark(false);
    // The error list shows at once what the dialogs opened from here changed.
    CheckProgram();
}

bool ParametersWindow::event(QEvent* event) {
    // Coming back to this window refreshes the grids, so edits made elsewhere appear; the event
    // still goes on to QDialog.
    if (event->type() == QEvent::WindowActivate) FillGrids();
    return QDialog::event(event);
}

void ParametersWindow::FillGrids() {
    UpdateBlockUsage();
    for (const GridInfo& info : kGrids) {
        QTableWidget* grid = Grid(info.kind);
        // A reference, so the assignment below is what ShowRunParameters later reads.
        std::vector<int>& blocks = rowBlocks_[static_cast<int>(info.kind)];
        blocks = ListedBlocks(info.kind);
        grid->setRowCount(static_cast<int>(blocks.size()));
        for (int row = 0; row < std::ssize(blocks); ++row) {
            const QStringList cells = StoredCells(info.kind, blocks[row]);
            for (int column = 0; column < cells.size(); ++column) {
                // The table owns its items: setItem deletes the one it replaces, and a smaller row
                // count deletes those of the dropped rows.
                grid->setItem(row, column, new QTableWidgetItem(cells[column]));
            }
        }
    }
}

bool ParametersWindow::ShowRunParameters() {
    // The tabs were added in the order of kGrids, so the tab index finds the kind; the clamp
    // covers the -1 of a tab widget without a current page.
    const BlockKind kind = kGrids[std::clamp(tabs_->currentIndex(), 0, kBlockKindCount - 1)].kind;
    QTableWidget* grid = Grid(kind);
    const std::vector<int>& blocks = rowBlocks_[static_cast<int>(kind)];
    for (int row = 0; row < std::ssize(blocks) && row < grid->rowCount(); ++row) {
        // Reusing the member vector spares a new allocation for each row at every scan.
        LiveCells(kind, blocks[row], scratch_);
        for (const LiveCell& cell : scratch_) {
            QTableWidgetItem* item = grid->item(row, cell.column);
            // A live column may have no item yet; the new one starts with empty text, so the
            // comparison below writes only if there is something to show.
            if (!item) grid->setItem(row, cell.column, item = new QTableWidgetItem);
            if (item->text() != cell.text) item->setText(cell.text);
        }
    }
    return true;
}

void ParametersWindow::OpenRow(BlockKind kind, int row) {
    // The block is found again from the name in column 0; an empty or unrecognised name opens
    // nothing.
    const QTableWidgetItem* name = Grid(kind)->item(row, 0);
    if (!name || name->text().isEmpty()) return;
    const auto block = BlockOfRowName(kind, name->text());
    if (!block) return;
    OpenBlockDialog(kind, *block);
    // During a simulation this refill is left out, which keeps the live values in the cells.
    if (!gblnSimRunning) FillGrids();
}
