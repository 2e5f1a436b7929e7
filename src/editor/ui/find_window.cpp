/*
 * Builds a non-modal search dialog over a FindSearch object that keeps the state of the search
 * between presses of one button. Choosing a category or editing the number resets that state; each
 * press passes both fields to the search and then sets the button's caption from whether it is
 * still running. After a hit the dialog reads the editor's global selection and moves itself off
 * that cell. Closing restores the editor's selection, except when a simulation start closes it.
 */
#include "editor/ui/find_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <utility>

#include "core/run_state.h"
#include "editor/editor_view.h"
#include "editor/ui/editor_window.h"
#include "editor/ui/ladder_grid.h"
#include "shell/ui/artwork.h"
#include "shell/ui/controls.h"
#include "shell/ui/text_filters.h"
#include "shell/ui/windows.h"

FindWindow::FindWindow(QWidget* parent) : QDialog(parent) {
    SetCaption(this, Text::FindTitle);
    setModal(false);
    auto* frame = Captioned<QGroupBox>(Text::FindWhat);
    category_ = Named<QComboBox>("cmbFind");
    for (const FindCategory& category : FindCategories()) category_->addItem(category.name);
    // No category is selected at first, so the list's current text is empty until the user picks
    // one. The change signal is connected further down, so this does not call Restart.
    category_->setCurrentIndex(-1);
    category_->setMinimumWidth(category_->fontMetrics().horizontalAdvance("RTC") * 3);
    number_ = Named<QLineEdit>("txtFindVal");
    number_->setMaxLength(2);
    number_->setMaximumWidth(48);
    FilterDigitKey(number_);
    auto* categoryLabel = Captioned<QLabel>(Text::Category, "Label4");
    auto* numberLabel = Captioned<QLabel>(Text::Number, "Label5");
    categoryLabel->setBuddy(category_);
    numberLabel->setBuddy(number_);
    auto* fields = new QGridLayout(frame);
    fields->addWidget(categoryLabel, 0, 0);
    fields->addWidget(category_, 0, 1);
    fields->addWidget(numberLabel, 0, 2);
    fields->addWidget(number_, 0, 3);

    find_ = Captioned<QPushButton>(Text::FindButton, "btnFind");
    find_->setIcon(LoadIcon("find"));
    // Enter in the number field presses this button, so repeated Enter steps through the matches.
    find_->setDefault(true);
    auto* close = Captioned<QPushButton>(Text::Cancel, "btnClose");
    connect(find_, &QPushButton::clicked, this, &FindWindow::FindNext);
    connect(close, &QPushButton::clicked, this, &FindWindow::close);
    connect(category_, &QComboBox::currentIndexChanged, this, [this] {
        Restart();
        number_->setFocus();
    });
    connect(number_, &QLineEdit::textChanged, this, &FindWindow::Restart);
    // Closing, by Cancel, Esc or the close box, gives the editor its selected cell back.
    connect(this, &QDialog::finished, this, [this] {
        // Reading the flag also clears it, so the next close by the user restores the selection
        // again.
        if (std::exchange(closedBySimulation_, false)) return;
        SaveCellSelection();
        RestoreCellSelection();
    });
    // A simulation closes the window: the ladder then shows live states, not a search.
    connect(&TheSimulationEvents(), &SimulationEvents::SimulationStarted, this, [this] {
        // Closing a hidden dialog emits no finished signal; the flag would stay set and make the
        // next close by the user skip the restore.
        if (!isVisible()) return;
        closedBySimulation_ = true;
        this->close();
    });

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(find_);
    buttons->addWidget(close);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(frame, 1);
    layout->addLayout(buttons);
    FinishDialog(this, "frmFind", HelpTopic::Editor);
    category_->setFocus();
}

void FindWindow::UncoverFoundCell() {
    const EditorWindow* editor = TheEditorWindow();
    if (!editor || gintSelKind == CellKind::None || !screen()) return;
    const LadderGrid* grid = editor->Grid();
    const QRect inGrid = grid->CellRect({gintSelKind, gintSelSlot});
    // The cell's rectangle is in grid coordinates, while frameGeometry is in screen coordinates,
    // so it is mapped before the two are compared.
    const QRect cell(grid->mapToGlobal(inGrid.topLeft()), inGrid.size());
    const QRect frame = frameGeometry();
    if (!frame.intersects(cell)) return;
    // Above the cell where the screen has room, else below it; where neither has, the window stays.
    const QRect free = screen()->availableGeometry();
    // With the screen top at 0 and a frame 180 high, a cell at 300 puts the window at 120; a cell
    // at 100 would give -80, so the space below is tried.
    if (cell.top() - frame.height() >= free.top()) {
        move(frame.left(), cell.top() - frame.height());
    } else if (cell.bottom() + frame.height() <= free.bottom()) {
        move(frame.left(), cell.bottom() + 1);
    }
}

void FindWindow::ComeForward() {
    show();
    raise();
    activateWindow();
    category_->setFocus();
}

void FindWindow::Restart() {
    search_.Restart();
    SetCaption(find_, Text::FindButton);
}

void FindWindow::FindNext() {
    const FindSearch::Outcome outcome = search_.FindNext(category_->currentText(), number_->text());
    // Read after the search, because FindNext can change whether it is running.
    SetCaption(find_, search_.IsRunning() ? Text::FindNext : Text::FindButton);
    if (outcome == FindSearch::Outcome::Found || outcome == FindSearch::Outcome::WrappedToFirst) UncoverFoundCell();
    // A message box closing gives the keyboard to the main window; the user goes on searching here.
    if (outcome != FindSearch::Outcome::Found) activateWindow();
}
