// The window "Program Errors", `error_form`: the findings of the last check, one row each, under the editor. It shows
// the rows of gErrorRows and changes none of them; clicking a row changes nothing in the editor.
#pragma once

#include <QWidget>

class QTableWidget;

class ErrorListWindow : public QWidget {
    Q_OBJECT

public:
    explicit ErrorListWindow(QWidget* parent = nullptr);

    // Shows the rows of the last check, in the current language.
    void ShowErrorRows();

    // The column titles, in the current language.
    void ShowHeaders();

    QTableWidget* Grid() const { return grid_; }

    QSize sizeHint() const override;

private:
    QTableWidget* grid_;
};
