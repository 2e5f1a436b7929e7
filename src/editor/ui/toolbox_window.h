// The function toolbox `Form2`: a vertical bar of element categories and, beside it, the details panel with the
// module pictures, the rows of the category's elements with their used marks and comments, and a note.
#pragma once

#include <QWidget>

#include <array>

#include "editor/toolbox_model.h"

class QAction;
class QLabel;
class QLineEdit;
class QScrollBar;
class QToolBar;
class QToolButton;
class QWheelEvent;

class ToolboxWindow : public QWidget {
    Q_OBJECT

public:
    explicit ToolboxWindow(QWidget* parent = nullptr);

    // Opens the details on the inputs of the base unit, as at start-up and after New.
    void OpenToolBar();
    void ShowDetails(bool show);
    bool DetailsShown() const;
    // The list, its marks, comments and the chosen row, from the program.
    void Refresh();
    void ShowModelInfo();

    QAction* CategoryAction(ToolCategory category) const;

signals:
    // The details panel was opened or closed: the toolbox wants its new width.
    void DetailsToggled(bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ShowCategory(ToolCategory category);
    void BuildList(class QVBoxLayout* panel);
    void BuildModules(class QVBoxLayout* panel);
    bool TurnPagesByWheel(const QWheelEvent& event);

    QToolBar* bar_ = nullptr;
    QAction* details_ = nullptr;
    QWidget* panel_ = nullptr;
    std::array<QToolButton*, 4> modules_{};
    QWidget* modulePanel_ = nullptr;
    std::array<QWidget*, kToolRows> rows_{};
    std::array<QLabel*, kToolRows> marks_{};
    std::array<QLabel*, kToolRows> labels_{};
    std::array<QLineEdit*, kToolRows> comments_{};
    QWidget* list_ = nullptr;
    QScrollBar* pages_ = nullptr;
    QLabel* noteIcon_ = nullptr;
    QLabel* note_ = nullptr;
    QLabel* model_ = nullptr;
    bool filling_ = false;
};

ToolboxWindow* TheToolboxWindow();
