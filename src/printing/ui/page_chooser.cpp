/*
 * A modal dialog that shows a fixed set of page boxes and lets the page count decide which of them
 * can be ticked. The constructor ends by ticking every page of the program, so pressing OK at once
 * prints it all. The choice is read from the boxes after the dialog closes, as ascending 0-based
 * indexes. Cancelling gives no result, which differs from OK with nothing ticked, an empty list.
 */
#include "printing/ui/page_chooser.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QMainWindow>
#include <QPushButton>

#include "shell/ui/controls.h"
#include "shell/ui/windows.h"

namespace {

constexpr int kLeftColumnBoxes = 13;

}  // namespace

QString PageCaption(int page) {
    // The fifth box has always been captioned with one blank before the parenthesis.
    const QString gap = page == 4 ? QStringLiteral(" ") : QStringLiteral("  ");
    return QString("Page -%1%2(Lines %3 to %4)").arg(page + 1).arg(gap).arg(10 * page + 1).arg(10 * page + 10);
}

PageChooser::PageChooser(int pageCount, QWidget* parent) : QDialog(parent), pageCount_(pageCount) {
    SetCaption(this, Text::PrintPages);
    auto* frame = new QGroupBox;
    auto* grid = new QGridLayout(frame);
    for (int page = 0; page < kMostDetailPages; ++page) {
        auto* box = Named<QCheckBox>(Indexed("Check1", page), PageCaption(page));
        // Fills column by column: page index 12 ends the left column, and 13 starts the right one
        // at row 0.
        grid->addWidget(box, page % kLeftColumnBoxes, page / kLeftColumnBoxes);
        boxes_[page] = box;
    }
    auto* buttons = new QHBoxLayout;
    auto* all = Captioned<QPushButton>(Text::SelectAll, "Command1");
    auto* none = Captioned<QPushButton>(Text::DeselectAll, "Command4");
    auto* ok = Captioned<QPushButton>(Text::Ok, "Command3");
    auto* cancel = Captioned<QPushButton>(Text::Cancel, "Command2");
    for (QPushButton* button : {all, none, ok, cancel}) {
        // An auto-default button would become the default when focused, and Enter would then press
        // it instead of OK.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    ok->setDefault(true);
    connect(all, &QPushButton::clicked, this, &PageChooser::SelectAll);
    connect(none, &QPushButton::clicked, this, &PageChooser::DeselectAll);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    // Has to follow the loop that fills boxes_, since SetAll uses every entry.
    SelectAll();
    FinishDialog(this, "print_pages_form", HelpTopic::Printing);
}

void PageChooser::SetAll(bool checked) {
    for (int page = 0; page < kMostDetailPages; ++page) {
        // With three pages, boxes 0 to 2 follow the argument; the others stay disabled and
        // unticked even on Select All.
        const bool ofProgram = page < pageCount_;
        boxes_[page]->setEnabled(ofProgram);
        boxes_[page]->setChecked(ofProgram && checked);
    }
}

void PageChooser::SelectAll() {
    SetAll(true);
}

void PageChooser::DeselectAll() {
    SetAll(false);
}

std::vector<int> PageChooser::ChosenPages() const {
    std::vector<int> pages;
    // The page count must not exceed kMostDetailPages, the size of boxes_.
    for (int page = 0; page < pageCount_; ++page) {
        if (boxes_[page]->isChecked()) pages.push_back(page);
    }
    return pages;
}

std::optional<std::vector<int>> ChooseDetailPages(int pageCount) {
    PageChooser chooser(pageCount, FindMainWindow());
    if (chooser.exec() != QDialog::Accepted) return std::nullopt;
    return chooser.ChosenPages();
}
