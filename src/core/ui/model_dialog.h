// The dialog "Model selection", `config_form`: the base unit the program is written for and the extension modules
// fitted to it. Enter and Esc both accept the choice; Cancel and the close box leave everything as it was.
#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QTableWidget;

class ModelDialog : public QDialog {
    Q_OBJECT

public:
    explicit ModelDialog(QWidget* parent = nullptr);

    QTableWidget* Grid() const { return grid_; }

    // Configuration > PLC Model.
    static void ShowModal(QWidget* owner);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FillGrid();
    void OkPressed();

    QTableWidget* grid_;
    std::array<QCheckBox*, 3> moduleBoxes_{};
};
