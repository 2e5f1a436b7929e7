// `dlgSoftMsgEmbeddedData`: the choice of one live value to embed in a soft text message, a used counter's or
// timer's set point or present value, an analog input of the fitted units, the date or the time. It gives the token
// that the message editor turns into an item, or nothing when cancelled.
#pragma once

#include <QDialog>

#include "messages/embedded_data_choice.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QRadioButton;

class EmbeddedDataDialog : public QDialog {
public:
    explicit EmbeddedDataDialog(QWidget* owner = nullptr);

    // Empty unless OK accepted a choice.
    const EmbeddedDataToken& Token() const { return token_; }

private:
    void ShowChoice();
    void OkClicked();

    EmbeddedDataChoice choice_;
    EmbeddedDataToken token_;
    std::array<QRadioButton*, 5> kinds_{};
    QComboBox* counters_ = nullptr;
    QComboBox* timers_ = nullptr;
    QComboBox* analogInputs_ = nullptr;
    QGroupBox* frame_ = nullptr;
    std::array<QRadioButton*, kDataOptionCount> options_{};
};
