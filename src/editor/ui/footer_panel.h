// The footer panel `Picture1` of the print-footer mode: the six fields that every printed page carries, the program's
// path, and the OK button that ends the mode.
#pragma once

#include <QWidget>

#include <array>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

class FooterPanel : public QWidget {
    Q_OBJECT

public:
    explicit FooterPanel(QWidget* parent = nullptr);

    // The boxes show the program's footer texts; StoreTexts writes them back, as the printout relies on.
    void ShowTexts();
    void StoreTexts();
    void ShowProgramPath(const QString& path);

signals:
    void OkPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool IsOkAccessKey(const QKeyEvent& key) const;

    std::array<QLineEdit*, 6> texts_{};
    QLabel* path_ = nullptr;
    QPushButton* ok_ = nullptr;
};
