#include "core/ui/error_list_window.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QTableWidget>

#include "core/error_list.h"
#include "core/program_events.h"
#include "shell/texts.h"
#include "shell/ui/controls.h"
#include "shell/ui/windows.h"

namespace {

// Column 0 is kept, hidden, so that the columns keep the numbers that the rest of the program knows.
enum Column { Hidden = 0, Kind = 1, Line = 2, Place = 3, Description = 4, ColumnCount };

// The widths of the fixed columns, in characters of the grid's font.
constexpr int kKindChars = 9;
constexpr int kLineChars = 10;
constexpr int kPlaceChars = 18;

// 480 twips: the smallest height the window can be given.
constexpr int kSmallestSide = 32;

QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

ErrorListWindow::ErrorListWindow(QWidget* parent) : QWidget(parent), grid_(Named<QTableWidget>("gd1", 0, ColumnCount)) {
    setObjectName("error_form");
    SetCaption(this, Text::ProgramErrors);
    SetHelpTopic(this, HelpTopic::ErrorList);
    setMinimumSize(kSmallestSide, kSmallestSide);

    grid_->setColumnHidden(Hidden, true);
    grid_->verticalHeader()->hide();
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setWordWrap(false);
    // The list is one stop of Tab and Shift+Tab, however many rows it has; the arrow keys move within it.
    grid_->setTabKeyNavigation(false);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);

    ShowHeaders();
    ShowErrorRows();
    connect(&TheProgramEvents(), &ProgramEvents::ProgramChecked, this, &ErrorListWindow::ShowErrorRows);
}

void ErrorListWindow::ShowHeaders() {
    grid_->setHorizontalHeaderLabels(
        {QString(), " ", GetText(Text::LineNo), GetText(Text::Location), GetText(Text::Description)});
    grid_->horizontalHeaderItem(Kind)->setTextAlignment(Qt::AlignCenter);
    // A title may be longer than the column's usual content in another language.
    const int padding = 3 * grid_->fontMetrics().averageCharWidth();
    const int character = grid_->fontMetrics().averageCharWidth();
    const std::array<std::pair<Column, int>, 3> fixed{{{Kind, kKindChars}, {Line, kLineChars}, {Place, kPlaceChars}}};
    for (const auto& [column, characters] : fixed) {
        const int title = grid_->fontMetrics().horizontalAdvance(grid_->horizontalHeaderItem(column)->text());
        grid_->setColumnWidth(column, std::max(characters * character, title + padding));
    }
}

void ErrorListWindow::ShowErrorRows() {
    grid_->setRowCount(static_cast<int>(gErrorRows.size()));
    for (int row = 0; row < grid_->rowCount(); ++row) {
        const ErrorRow& error = gErrorRows[row];
        grid_->setItem(row, Kind, Cell(KindText(error), Qt::AlignHCenter));
        grid_->setItem(row, Line, Cell(LineText(error)));
        grid_->setItem(row, Place, Cell(PlaceText(error)));
        grid_->setItem(row, Description, Cell(error.report.text));
    }
}

QSize ErrorListWindow::sizeHint() const {
    // The header and five rows show under the editor at first.
    constexpr int kShownRows = 5;
    const int height = grid_->horizontalHeader()->sizeHint().height() +
                       kShownRows * grid_->verticalHeader()->defaultSectionSize() + 2 * grid_->frameWidth();
    return {QWidget::sizeHint().width(), height};
}
