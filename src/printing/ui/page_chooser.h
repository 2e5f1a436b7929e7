// The page chooser `print_pages_form` of the detailed printout: one check box for each of the 25 possible pages, of
// which the program's own pages can be chosen.
#pragma once

#include <QDialog>

#include <array>
#include <optional>
#include <vector>

class QCheckBox;

inline constexpr int kMostDetailPages = 25;

class PageChooser : public QDialog {
    Q_OBJECT

public:
    explicit PageChooser(int pageCount, QWidget* parent = nullptr);

    // The pages chosen, 0-based, when the user pressed OK.
    std::vector<int> ChosenPages() const;

    void SelectAll();
    void DeselectAll();

private:
    void SetAll(bool checked);

    int pageCount_;
    std::array<QCheckBox*, kMostDetailPages> boxes_{};
};

// "Page -3  (Lines 21 to 30)": the caption of the box of page index 2.
QString PageCaption(int page);

// Shows the chooser modally; nothing when the user cancelled or closed it.
std::optional<std::vector<int>> ChooseDetailPages(int pageCount);
