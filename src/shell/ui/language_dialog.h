// The language chooser `frmSelectLanguage`, shown at the first start: English or Portuguese. Polish is chosen by the
// value 1800 in Config.ini. The choice, and whether one was made, go into Config.ini at once.
#pragma once

#include <QDialog>

class QComboBox;

class LanguageDialog : public QDialog {
    Q_OBJECT

public:
    explicit LanguageDialog(QWidget* parent = nullptr);

    QComboBox* Choices() const { return choices_; }

protected:
    void done(int result) override;

private:
    QComboBox* choices_;
};

// At the first start the chooser, over the window, asks for the language that the window's texts are then shown in.
void InitLanguage(QWidget* window);
