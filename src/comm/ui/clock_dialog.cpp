#include "comm/ui/clock_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "comm/device_probe.h"
#include "comm/device_services.h"
#include "comm/modbus_link.h"
#include "comm/port_check.h"
#include "comm/ui/port_settings_dialog.h"
#include "platform/clock.h"
#include "platform/ui/title_bar.h"
#include "platform/user.h"
#include "shell/run_flags.h"
#include "shell/ui/controls.h"
#include "shell/ui/windows.h"

namespace {

constexpr std::array kWeeks{Text::First, Text::Second, Text::Third, Text::Fourth, Text::Last};
constexpr std::array kWeekdays{Text::Sunday,   Text::Monday, Text::Tuesday, Text::Wednesday,
                               Text::Thursday, Text::Friday, Text::Saturday};
constexpr std::array kMonths{Text::January,   Text::February, Text::March,    Text::April,
                             Text::May,       Text::June,     Text::July,     Text::August,
                             Text::September, Text::October,  Text::November, Text::December};
constexpr std::array kListLabels{Text::BeginWeek, Text::BeginDay, Text::BeginMonth,
                                 Text::EndWeek,   Text::EndDay,   Text::EndMonth};

template <std::size_t Count>
void Fill(QComboBox* list, const std::array<Text, Count>& texts) {
    for (const Text text : texts) list->addItem(GetText(text));
}

QTimeEdit* TimePicker(const QString& name, const QString& format) {
    auto* picker = Named<QTimeEdit>(name);
    picker->setDisplayFormat(format);
    return picker;
}

// The daylight-saving box: a click ticks or clears it. Its third, grey state comes only from a read of the device or
// from the dialog's memory, and a click on it then ticks the box, as the user means to switch the rules on.
class DstCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }
};

// The box shows the state as the device holds it in its daylight-saving register: 0 cleared, 1 ticked, 2 grey.
constexpr std::array kBoxStates{Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};

Qt::CheckState BoxStateOf(int state) {
    return kBoxStates[std::clamp(state, 0, static_cast<int>(kBoxStates.size()) - 1)];
}

int StateOfBox(Qt::CheckState box) {
    return static_cast<int>(std::ranges::find(kBoxStates, box) - kBoxStates.begin());
}

void Inform(Text text) {
    ShowMessage(GetText(text), Icon::Information);
}

}  // namespace

ClockDialog::ClockDialog(QWidget* parent) : QDialog(parent) {
    SetCaption(this, Text::DeviceClock);
    SetTitleBarOnly(this, Qt::Dialog, CloseBox::No);

    dtpDate = Named<QDateEdit>("dtpDate");
    dtpDate->setCalendarPopup(true);
    dtpDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpTime = TimePicker("dtpTime", QStringLiteral("HH:mm:ss"));
    auto* cmdSetClock = Captioned<QPushButton>(Text::SetDeviceClock, "cmdSetClock");
    auto* cmdReadClock = Captioned<QPushButton>(Text::ReadDeviceClock, "cmdReadClock");
    auto* cmdSysClock = Captioned<QPushButton>(Text::ReadSystemClock, "cmdSysClock");
    auto* cmdSetSystemClock = Captioned<QPushButton>(Text::TransferSystemClock, "cmdSetSystemClock");

    auto* clock = new QGroupBox;
    SetCaption(clock, Text::ClockSettings);
    auto* pickers = new QFormLayout;
    pickers->addRow(Captioned<QLabel>(Text::Date), dtpDate);
    pickers->addRow(Captioned<QLabel>(Text::Time), dtpTime);
    auto* clockButtons = new QGridLayout;
    clockButtons->addWidget(cmdReadClock, 0, 0);
    clockButtons->addWidget(cmdSetClock, 0, 1);
    clockButtons->addWidget(cmdSysClock, 1, 0);
    clockButtons->addWidget(cmdSetSystemClock, 1, 1);
    auto* clockLayout = new QHBoxLayout(clock);
    clockLayout->addLayout(pickers);
    clockLayout->addSpacing(12);
    clockLayout->addLayout(clockButtons);

    CheckDST = Captioned<DstCheckBox>(Text::DaylightSavingTime, "CheckDST");
    auto* frmDst = Captioned<QGroupBox>(Text::DstBeginEndAndOffset, "frmDst");
    auto* rules = new QGridLayout(frmDst);
    for (int i = 0; i < 6; ++i) {
        ComDSTDay[i] = Named<QComboBox>(Indexed("ComDSTDay", i));
        rules->addWidget(Captioned<QLabel>(kListLabels[i]), 2 * (i / 3), i % 3);
        rules->addWidget(ComDSTDay[i], 2 * (i / 3) + 1, i % 3);
    }
    for (int i = 0; i < 2; ++i) {
        DSTSelectByDay_Time[i] = TimePicker(Indexed("DSTSelectByDay_Time", i), QStringLiteral("HH:mm"));
        rules->addWidget(Captioned<QLabel>(i == 0 ? Text::BeginTime : Text::EndTime), 2 * i, 3);
        rules->addWidget(DSTSelectByDay_Time[i], 2 * i + 1, 3);
    }
    cmbDSTOffHr = Named<QComboBox>("cmbDSTOffHr");
    cmbDSTOffMin = Named<QComboBox>("cmbDSTOffMin");
    for (int hour = 0; hour <= 3; ++hour) cmbDSTOffHr->addItem(QString::number(hour));
    for (int minute = 0; minute <= 59; ++minute) cmbDSTOffMin->addItem(QString::number(minute));
    auto* offset = new QHBoxLayout;
    offset->addWidget(Captioned<QLabel>(Text::OffsetTime));
    offset->addWidget(cmbDSTOffHr);
    offset->addWidget(Captioned<QLabel>(Text::HoursShort));
    offset->addWidget(cmbDSTOffMin);
    offset->addWidget(Captioned<QLabel>(Text::MinutesShort));
    offset->addStretch();
    rules->addLayout(offset, 4, 0, 1, 4);
    Fill(ComDSTDay[0], kWeeks);
    Fill(ComDSTDay[3], kWeeks);
    Fill(ComDSTDay[1], kWeekdays);
    Fill(ComDSTDay[4], kWeekdays);
    Fill(ComDSTDay[2], kMonths);
    Fill(ComDSTDay[5], kMonths);
    CmdSetDst = Captioned<QPushButton>(Text::SetDst, "CmdSetDst");
    CmdReadDst = Captioned<QPushButton>(Text::ReadDst, "CmdReadDst");
    auto* dstButtons = new QHBoxLayout;
    dstButtons->addWidget(CheckDST);
    dstButtons->addStretch();
    dstButtons->addWidget(CmdReadDst);
    dstButtons->addWidget(CmdSetDst);

    auto* Command1 = Named<QPushButton>("Command1", QStringLiteral("Comm &Port Settings"));
    StopButton = Captioned<QPushButton>(Text::StopTransfer, "StopButton");
    StopButton->hide();
    cmdClose = Captioned<QPushButton>(Text::Close, "cmdClose");
    cmdClose->setDefault(true);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Command1);
    bottom->addStretch();
    bottom->addWidget(StopButton);
    bottom->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(clock);
    layout->addLayout(dstButtons);
    layout->addWidget(frmDst);
    layout->addLayout(bottom);

    clockControls_ = {dtpDate,     dtpTime,           cmdClose, cmdSetClock, cmdReadClock,
                      cmdSysClock, cmdSetSystemClock, Command1, CheckDST};
    connect(cmdReadClock, &QPushButton::clicked, this, [this] { RunOperation([this] { ReadClock(); }); });
    connect(cmdSetClock, &QPushButton::clicked, this, [this] { RunOperation([this] { SetClock(); }); });
    connect(cmdSysClock, &QPushButton::clicked, this, [this] { ReadSystemClock(); });
    connect(cmdSetSystemClock, &QPushButton::clicked, this, [this] {
        ReadSystemClock();
        RunOperation([this] { SetClock(); });
    });
    connect(CmdSetDst, &QPushButton::clicked, this, [this] { RunOperation([this] { SetDst(); }); });
    connect(CmdReadDst, &QPushButton::clicked, this, [this] { RunOperation([this] { ReadDst(); }); });
    // A read that ticks the box while its operation runs leaves the rules disabled until the operation has ended.
    connect(CheckDST, &QCheckBox::stateChanged, this,
            [this] { EnableDstControls(CheckDST->isEnabled() && CheckDST->checkState() == Qt::Checked); });
    connect(StopButton, &QPushButton::clicked, this, [] { StopDeviceExchange(); });
    connect(Command1, &QPushButton::clicked, this, [this] { PortSettingsDialog(this).exec(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    RestoreDstControls();
    EnableDstControls(CheckDST->checkState() == Qt::Checked);
    ReadSystemClock();
    FinishDialog(this, "frmClockSettings", HelpTopic::Transfer);
}

ClockDialog::~ClockDialog() {
    SaveDstControls();
    gblnCommAbort = true;
}

void ClockDialog::reject() {
    if (cmdClose->isEnabled()) QDialog::reject();
}

void ClockDialog::EnableClockControls(bool enable) {
    StopButton->setVisible(!enable);
    for (QWidget* control : clockControls_) control->setEnabled(enable);
    EnableDstControls(enable && CheckDST->checkState() == Qt::Checked);
    CmdSetDst->setEnabled(enable);
    CmdReadDst->setEnabled(enable);
    if (enable) {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    } else {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
}

void ClockDialog::EnableDstControls(bool enable) {
    for (QComboBox* list : ComDSTDay) list->setEnabled(enable);
    for (QTimeEdit* picker : DSTSelectByDay_Time) picker->setEnabled(enable);
    cmbDSTOffHr->setEnabled(enable);
    cmbDSTOffMin->setEnabled(enable);
}

void ClockDialog::RunOperation(const std::function<void()>& operation) {
    EnableClockControls(false);
    operation();
    CloseCommPort();
    EnableClockControls(true);
}

bool ClockDialog::IsClockDeviceConnected() {
    const QString product = ReadDeviceInfo();
    if (product.isEmpty()) return false;  // the link has told why
    if (IsServedDevice(product)) return true;
    ShowNotSupported();
    return false;
}

// The port opened for the operation's own requests, after the password when it asks for one.
bool ClockDialog::OpenForOperation(bool asksPassword) {
    if (!CheckCommPort()) return false;
    gblnCommAbort = false;
    if (asksPassword && !VerifyDevicePassword()) return false;
    return OpenCommPort();
}

void ClockDialog::ReadClock() {
    if (!ReachDevice() || !IsClockDeviceConnected() || !OpenForOperation(false)) return;
    QDateTime moment;
    switch (ReadDeviceClock(moment)) {
        case ClockRead::Done:
            dtpDate->setDate(moment.date());
            dtpTime->setTime(moment.time());
            Inform(Text::DataRead);
            break;
        case ClockRead::Invalid: break;  // told; "try again" would send the user round in a circle
        case ClockRead::Failed: Inform(Text::UnableToReadData); break;
    }
}

void ClockDialog::SetClock() {
    const QDateTime moment(dtpDate->date(), dtpTime->time());  // the time of the click
    if (!ReachDevice() || !IsClockDeviceConnected() || !OpenForOperation(true)) return;
    Inform(WriteDeviceClock(moment) ? Text::DataWritten : Text::UnableToWriteData);
}

void ClockDialog::ReadSystemClock() {
    const LocalTime now = CurrentLocalTime();
    dtpDate->setDate(now.Date());
    dtpTime->setTime(now.Time());
}

void ClockDialog::SetDst() {
    if (!CheckCommPort() || !IsClockDeviceConnected()) return;
    const DstRules rules = RulesOfControls();
    if (!OpenForOperation(true)) return;
    switch (WriteDstRules(rules)) {
        case DstResult::NotSupported: ShowMessage(GetText(Text::FeatureNotInFirmware), Icon::Warning); break;
        case DstResult::Done: Inform(Text::DataWritten); break;
        case DstResult::Failed: Inform(Text::UnableToWriteData); break;
    }
}

void ClockDialog::ReadDst() {
    if (!CheckCommPort() || !IsClockDeviceConnected() || !OpenForOperation(true)) return;
    DstRules rules;
    switch (ReadDstRules(rules)) {
        case DstResult::NotSupported: ShowMessage(GetText(Text::FeatureNotInFirmware), Icon::Warning); break;
        case DstResult::Done:
            ShowRules(rules);
            Inform(Text::DataRead);
            break;
        case DstResult::Failed: Inform(Text::UnableToReadData); break;
    }
}

DstRules ClockDialog::RulesOfControls() const {
    DstRules rules;
    rules.state = CheckDST->checkState() == Qt::Checked ? 1 : 0;
    for (int i = 0; i < 6; ++i) rules.lists[i] = ComDSTDay[i]->currentIndex();
    rules.beginHour = DSTSelectByDay_Time[0]->time().hour();
    rules.beginMinute = DSTSelectByDay_Time[0]->time().minute();
    rules.endHour = DSTSelectByDay_Time[1]->time().hour();
    rules.endMinute = DSTSelectByDay_Time[1]->time().minute();
    rules.offsetHours = cmbDSTOffHr->currentText().toInt();
    rules.offsetMinutes = cmbDSTOffMin->currentText().toInt();
    return rules;
}

void ClockDialog::ShowRules(const DstRules& rules) {
    CheckDST->setCheckState(BoxStateOf(rules.state));
    if (rules.state != 1) return;  // the other controls keep their values
    for (int i = 0; i < 6; ++i) ComDSTDay[i]->setCurrentIndex(rules.lists[i]);
    DSTSelectByDay_Time[0]->setTime(QTime(rules.beginHour, rules.beginMinute));
    DSTSelectByDay_Time[1]->setTime(QTime(rules.endHour, rules.endMinute));
    cmbDSTOffHr->setCurrentText(QString::number(rules.offsetHours));
    cmbDSTOffMin->setCurrentText(QString::number(rules.offsetMinutes));
}

void ClockDialog::SaveDstControls() {
    gstrDstCache[0] = QString::number(StateOfBox(CheckDST->checkState()));
    for (int i = 0; i < 6; ++i) gstrDstCache[1 + i] = QString::number(ComDSTDay[i]->currentIndex());
    gstrDstCache[7] = QString::number(DSTSelectByDay_Time[0]->time().hour());
    gstrDstCache[8] = QString::number(DSTSelectByDay_Time[0]->time().minute());
    gstrDstCache[9] = QString::number(DSTSelectByDay_Time[1]->time().hour());
    gstrDstCache[10] = QString::number(DSTSelectByDay_Time[1]->time().minute());
    gstrDstCache[11] = cmbDSTOffHr->currentText();
    gstrDstCache[12] = cmbDSTOffMin->currentText();
}

void ClockDialog::RestoreDstControls() {
    CheckDST->setCheckState(BoxStateOf(gstrDstCache[0].toInt()));
    for (int i = 0; i < 6; ++i) {
        ComDSTDay[i]->setCurrentIndex(std::clamp(gstrDstCache[1 + i].toInt(), 0, ComDSTDay[i]->count() - 1));
    }
    DSTSelectByDay_Time[0]->setTime(QTime(gstrDstCache[7].toInt(), gstrDstCache[8].toInt()));
    DSTSelectByDay_Time[1]->setTime(QTime(gstrDstCache[9].toInt(), gstrDstCache[10].toInt()));
    cmbDSTOffHr->setCurrentText(gstrDstCache[11]);
    cmbDSTOffMin->setCurrentText(gstrDstCache[12]);
}
