/*
 * Shows the two base units as grid rows and the extension modules as check boxes, both filled from
 * the program's current configuration. Nothing is written back while the user chooses; OkPressed
 * alone stores the model and modules, marks the program modified if they differ, checks it and
 * then signals the windows. Cancelling therefore needs no undo.
 */
#include "core/ui/model_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>

#include "core/checker.h"
#include "core/ladder_program.h"
#include "core/program_events.h"
#include "shell/texts.h"
#include "shell/ui/artwork.h"
#include "shell/ui/controls.h"
#include "shell/ui/windows.h"

namespace {

constexpr int kRows = 3;  // the header and the two base units
constexpr int kColumns = 5;
constexpr int kHeaderRow = 0;
// Rows are selected whole, so this column only says which cell is current; the choice is read from
// the row.
constexpr int kChosenColumn = 1;

// Rows 1 and 2 in every language, but for the model names of column 0.
struct ModelRow {
    Text name;
    const char* supply;
    const char* digitalInputs;
    const char* analogInputs;
};
constexpr std::array kModelRows{
    ModelRow{Text::AcModelName, "110-240 V AC", "8 : 110-240 V AC", "None"},
    ModelRow{Text::DcModelName, " 12-24  V DC", "6 :  12-24  V DC", "2 : 0-10 V DC"},
};
constexpr auto kProgramLines = "250";
// These title columns 1 to 4, so column c takes entry c - 1; the corner cell above the model names
// stays empty.
constexpr std::array kHeaders{Text::Supply, Text::DigitalInputs, Text::AnalogDigitalInputs, Text::ProgLines};
constexpr std::array kModuleNames{"A", "B", "C"};

// The new item has no owner until setItem hands it to the grid, which then deletes it. An item
// that is not selectable stays enabled, so the header row is drawn like the others but cannot be
// picked.
QTableWidgetItem* Item(const QString& text, bool bold = false, bool selectable = true) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    item->setFlags(selectable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled);
    if (bold) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
    }
    return item;
}

}  // namespace

ModelDialog::ModelDialog(QWidget* parent) : QDialog(parent), grid_(Named<QTableWidget>("gd1", kRows, kColumns)) {
    SetCaption(this, Text::ModelSelection);
    setWindowIcon(LoadIcon("zorsoft"));

    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The grid is one stop of Tab, as the error list: the arrow keys choose the model, Tab goes on to the modules.
    grid_->setTabKeyNavigation(false);
    FillGrid();

    auto* modules = Captioned<QGroupBox>(Text::ExtensionModules, "Frame2");
    auto* moduleRow = new QHBoxLayout(modules);
    for (int i = 0; i < std::ssize(moduleBoxes_); ++i) {
        moduleBoxes_[i] = Named<QCheckBox>(Indexed("Check1", i), kModuleNames[i]);
        // The box index is also the index into gintExtModules that OkPressed writes, so box 0,
        // captioned A, must stay first.
        moduleBoxes_[i]->setChecked(IsModuleFitted(i));
        moduleRow->addWidget(moduleBoxes_[i]);
    }
    moduleRow->addStretch();

    auto* buttons = new QDialogButtonBox;
    auto* ok = Captioned<QPushButton>(Text::Ok, "Command1");
    auto* cancel = Captioned<QPushButton>(Text::Cancel, "Command2");
    ok->setDefault(true);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    // The buttons are connected directly and the box's own accepted signal is not used, so OK
    // reaches accept() only through OkPressed, after the choice is stored.
    connect(ok, &QPushButton::clicked, this, &ModelDialog::OkPressed);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addWidget(modules);
    layout->addWidget(buttons);
    FinishDialog(this, "config_form", HelpTopic::ModelSelection);
    // The arrow keys can change the model at once, without a click or Tab first.
    grid_->setFocus();
}

void ModelDialog::FillGrid() {
    grid_->setItem(kHeaderRow, 0, Item({}, false, false));
    for (int column = 1; column < kColumns; ++column) {
        grid_->setItem(kHeaderRow, column, Item(GetText(kHeaders[column - 1]), false, false));
    }
    for (int model = 0; model < std::ssize(kModelRows); ++model) {
        const ModelRow& row = kModelRows[model];
        const int line = model + 1;
        grid_->setItem(line, 0, Item(GetText(row.name), true));
        grid_->setItem(line, 1, Item(row.supply, true));
        grid_->setItem(line, 2, Item(row.digitalInputs));
        grid_->setItem(line, 3, Item(row.analogInputs));
        grid_->setItem(line, 4, Item(kProgramLines));
    }
    // The columns are measured only now, when every cell has its text and bold font; the loop
    // below then widens each by three average characters.
    grid_->resizeColumnsToContents();
    grid_->resizeRowsToContents();
    for (int column = 0; column < kColumns; ++column) {
        grid_->setColumnWidth(column, grid_->columnWidth(column) + grid_->fontMetrics().averageCharWidth() * 3);
    }
    // The scroll bars are off, so the grid is fixed at the sum of its columns, rows and frame; a
    // smaller size would leave cells out of reach.
    int width = 2 * grid_->frameWidth();
    for (int column = 0; column < kColumns; ++column) width += grid_->columnWidth(column);
    int height = 2 * grid_->frameWidth();
    for (int row = 0; row < kRows; ++row) height += grid_->rowHeight(row);
    grid_->setFixedSize(width, height);
    // Row 1 is AC and row 2 is DC, the order of kModelRows; OkPressed reads the rows back by the
    // same numbers.
    grid_->setCurrentCell(IsAcModel() ? 1 : 2, kChosenColumn);
}

void ModelDialog::OkPressed() {
    const std::int16_t shownModel = IsAcModel() ? kAcModel : kDcModel;
    const int row = grid_->currentRow();
    // The header row, or -1 when there is no current row, keeps the model that was set before.
    const std::int16_t chosenModel = row == 1 ? kAcModel : row == 2 ? kDcModel : shownModel;
    bool changed = chosenModel != shownModel;
    for (int i = 0; i < std::ssize(moduleBoxes_); ++i) {
        const std::int16_t fitted = moduleBoxes_[i]->isChecked() ? 1 : 0;
        // The comparison must come before the assignment below, which overwrites the old value.
        changed = changed || fitted != gintExtModules[i];
        gintExtModules[i] = fitted;
    }
    gintPlcModel = chosenModel;
    // The mark is only ever set here: OK without a change leaves earlier unsaved changes marked.
    if (changed) gblnProgramModified = true;
    // Elements that the new configuration lacks are reported at once.
    CheckProgram();
    // Sent after the configuration is stored and checked, since the connected windows react at
    // once. Both signals go out even when nothing changed.
    emit TheProgramEvents().ModelChosen();
    emit TheProgramEvents().ModelShown();
    accept();
}

void ModelDialog::keyPressEvent(QKeyEvent* event) {
    // OK is also the dialog's cancel button.
    if (event->key() == Qt::Key_Escape) {
        // QDialog would treat Esc as a rejection and drop the choice, so the key must not reach
        // the base class.
        OkPressed();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ModelDialog::ShowModal(QWidget* owner) {
    ModelDialog dialog(owner);
    // Blocks until the dialog closes. The result is not needed, because OkPressed has already
    // stored an accepted choice.
    dialog.exec();
}
