#include "app/status_panels.h"

#include <QLabel>
#include <QLocale>
#include <QStatusBar>

#include "core/program_events.h"
#include "editor/toolbox_model.h"
#include "shell/ui/controls.h"

StatusPanels::StatusPanels(QObject* parent)
    : QObject(parent),
      model_(Named<QLabel>("sbModel")),
      date_(Named<QLabel>("sbDate")),
      time_(Named<QLabel>("sbTime")),
      minute_([this] { ShowTime(); }) {
    for (QLabel* panel : {model_, date_, time_}) panel->setContentsMargins(8, 0, 8, 0);
    connect(&TheProgramEvents(), &ProgramEvents::ModelShown, this, &StatusPanels::ShowModel);
    ShowModel();
    ShowTime();
}

void StatusPanels::AddTo(QStatusBar& bar) {
    bar.addWidget(model_, 1);
    bar.addPermanentWidget(date_);
    bar.addPermanentWidget(time_);
}

void StatusPanels::ShowModel() {
    model_->setText(ModelInfoText());
}

void StatusPanels::ShowTime() {
    // One reading of the clock, so that the date and the time shown are of the same moment, also at midnight.
    const LocalTime now = CurrentLocalTime();
    date_->setText(QLocale().toString(now.Date(), QLocale::ShortFormat));
    time_->setText(QTime(now.hour, now.minute).toString("HH:mm"));
    // Waking once a minute keeps an idle program idle.
    minute_.StartOnce(std::chrono::seconds(60 - now.second));
}

QString StatusPanels::ModelText() const {
    return model_->text();
}

QString StatusPanels::DateText() const {
    return date_->text();
}

QString StatusPanels::TimeText() const {
    return time_->text();
}
