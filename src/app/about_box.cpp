/*
 * Builds the About dialog and runs its hidden credits. The credits label is a child of the logo
 * label, so it is clipped to the picture as it moves. An event filter on both labels turns the
 * secret click into a toggle, which starts or stops the timer; each tick moves the label and now
 * and then recolours it.
 */
#include "app/about_box.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRandomGenerator>

#include "app/product_heading.h"
#include "shell/texts.h"
#include "shell/ui/artwork.h"
#include "shell/ui/controls.h"
#include "shell/ui/windows.h"

namespace {

constexpr Duration kScrollStep = 50ms;
constexpr int kTicksPerColour = 500;  // 25 seconds

// The sixteen standard colours from which the credits take a new one now and then.
constexpr std::array<Qt::GlobalColor, 16> kStandardColours{
    Qt::black, Qt::darkRed, Qt::darkGreen, Qt::darkYellow, Qt::darkBlue, Qt::darkMagenta, Qt::darkCyan, Qt::lightGray,
    Qt::gray,  Qt::red,     Qt::green,     Qt::yellow,     Qt::blue,     Qt::magenta,     Qt::cyan,     Qt::white};

constexpr auto kCreditsText =
    "With thanks to\n\n"
    "the electricians who tried every build on real machines,\n"
    "the team that designed the relay and its firmware,\n"
    "the team that wrote this programming software,\n"
    "the testers who broke it so that you would not,\n"
    "and the translators of its three languages.\n\n"
    "Happy programming!";

void SetColour(QLabel& label, const QColor& colour) {
    QPalette colours = label.palette();
    colours.setColor(QPalette::WindowText, colour);
    label.setPalette(colours);
}

bool IsShiftRightClick(const QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease) return false;
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    // The comparison is exact, so Ctrl+Shift with the right button does not count.
    return mouse->button() == Qt::RightButton && mouse->modifiers() == Qt::ShiftModifier;
}

}  // namespace

AboutBox::AboutBox(QWidget* owner)
    : QDialog(owner),
      picture_(Named<QLabel>("Picture1")),
      credits_(Named<QLabel>("lblEsterEgg", picture_)),
      scroller_([this] { ScrollCredits(); }) {
    SetCaption(this, Text::About);
    setWindowIcon(LoadIcon("zorsoft"));

    picture_->setPixmap(LoadPicture("logo", kLogoSize));
    picture_->setFixedSize(kLogoSize);
    picture_->installEventFilter(this);

    credits_->setText(kCreditsText);
    credits_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    credits_->setFont(QFont("Liberation Sans", 9, QFont::Bold));
    credits_->setFixedWidth(kLogoSize.width());
    // The height follows from the text at the fixed width; the scrolling needs it to know when the
    // text has passed.
    credits_->adjustSize();
    credits_->installEventFilter(this);
    // A child label would otherwise appear together with the dialog.
    credits_->hide();

    auto* ok = Captioned<QPushButton>(Text::Ok, "Command1");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ProductTitle());
    layout->addWidget(VersionLabel());
    layout->addWidget(picture_, 0, Qt::AlignCenter);
    layout->addWidget(buttons);
    FinishDialog(this, "about_form");
}

void AboutBox::ShowModal(QWidget* owner) {
    AboutBox box(owner);
    box.exec();
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == picture_ || watched == credits_) && IsShiftRightClick(event)) {
        // Once shown, the credits cover part of the logo and receive the clicks there, so they
        // must be able to hide themselves.
        if (watched == picture_ || credits_->isVisible()) ToggleCredits();
        // Consuming the event keeps a click on the credits from travelling on to the picture and
        // toggling a second time.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void AboutBox::ToggleCredits() {
    // Each showing starts in red, but the tick count carries on from the last one.
    SetColour(*credits_, Qt::red);
    if (credits_->isVisible()) {
        credits_->hide();
        scroller_.Stop();
        return;
    }
    credits_->move(0, picture_->height());  // just below the picture's bottom edge
    credits_->show();
    scroller_.StartRepeating(kScrollStep);
}

void AboutBox::ScrollCredits() {
    // The count restarts at 0 and is raised below in the same call, so colours change every 501
    // ticks, about 25 seconds. The draw may give the same colour again.
    if (ticks_ > kTicksPerColour) {
        SetColour(*credits_, kStandardColours[QRandomGenerator::global()->bounded(int(kStandardColours.size()))]);
        ticks_ = 0;
    }
    // A label 150 high moves up until y is -148; there -148 + 150 = 2 fails the test and it starts
    // again below the picture.
    if (credits_->y() + credits_->height() > 2) {
        credits_->move(0, credits_->y() - 1);
    } else {
        credits_->move(0, picture_->height());  // round again from the bottom
    }
    ++ticks_;
}
