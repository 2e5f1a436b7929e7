// The Find window `frmFind`: a category and a number, and a button that selects their next occurrence in the
// editor. It stays open beside the editor until a simulation starts.
#pragma once

#include <QDialog>

#include "editor/find_element.h"

class QComboBox;
class QLineEdit;
class QPushButton;

class FindWindow : public QDialog {
    Q_OBJECT

public:
    explicit FindWindow(QWidget* parent = nullptr);

    void FindNext();
    // Shows the window in front of the others with the keys on its category list, as each Edit > Find does.
    void ComeForward();

private:
    void Restart();
    // Where the window stands over the cell just found, it moves off it, so that the selection is seen.
    void UncoverFoundCell();

    FindSearch search_;
    QComboBox* category_ = nullptr;
    QLineEdit* number_ = nullptr;
    QPushButton* find_ = nullptr;
    bool closedBySimulation_ = false;
};
