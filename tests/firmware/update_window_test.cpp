// The firmware update window driven as the user drives it: Browse, Start, Stop, the close box and Esc, against the
// stand-in relay.
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include "comm/serial_port.h"
#include "comm/ui/port_settings_dialog.h"
#include "firmware/ui/update_firmware_window.h"
#include "shell/texts.h"
#include "update_fixture.h"

namespace {

// Puts the real window in place of the fixture's own Choose and Update: files arrive through
// Browse and the update starts with a click. The window is a member of this class, so it is
// destroyed before the relay, the user and the temporary folder in the base.
class UpdateWindow : public UpdateFixture {
protected:
    void SetUp() override {
        // The override hides the base version, which sets the COM port of the relay, so it has to
        // be called by hand.
        UpdateFixture::SetUp();
        window = std::make_unique<UpdateFirmwareWindow>();
        window->show();
        QObject::connect(Find<QProgressBar>("prgBar"), &QProgressBar::valueChanged,
                         [this](int value) { shownProgress.push_back(value); });
    }
    // The line settings are global and outlive the test. One test changes the speed to 4800, and
    // the next would be refused before its first request if this were not put back and applied.
    void TearDown() override {
        gstrBaudText = "9600";
        TheSerialPort().ApplySettings();
    }

    template <typename Control>
    Control* Find(const char* name) const {
        // EXPECT and not ASSERT, because ASSERT can be used only in functions that return void. A
        // wrong name is reported, and the null pointer still goes back to the caller.
        auto* control = window->findChild<Control*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    // The button's handler runs inside this call. A click on Start therefore returns when the
    // update is over, and the checks can follow at once.
    void Click(const char* button) const { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
    bool Enabled(const char* button) const { return Find<QPushButton>(button)->isEnabled(); }
    QString Shows(const char* control) const {
        // Looks for a label directly and not through Find, which would report a failure for each
        // name that belongs to a line edit.
        if (auto* label = window->findChild<QLabel*>(control)) return label->text();
        return Find<QLineEdit>(control)->text();
    }

    void Browse(const std::string& bytes) {
        const QString path = home.File("new.kvrt");
        WriteFile(path, bytes);
        // The answer to the file dialog has to be ready before the click, because the dialog is
        // asked for while the click is handled.
        user.ChooseFile(path);
        Click("BrowseBinFile");
    }

    // Start must be enabled too, so this holds only while an accepted file is chosen. A window
    // that has just opened is not idle in this sense.
    bool Idle() const {
        return Enabled("WriteHexFileButton") && !Enabled("StopButton") && Enabled("BrowseBinFile") &&
               Enabled("Command1") && Find<QProgressBar>("prgBar")->isHidden();
    }

    std::unique_ptr<UpdateFirmwareWindow> window;
    std::vector<int> shownProgress;
};

TEST_F(UpdateWindow, WholeUpdateThroughTheWindow) {
    Device(1);
    const std::string image = PatternImage(1024 + 240 * 30);
    // The date and time have parts of one digit to show that the window does not pad them: 9:5:30,
    // not 09:05:30.
    Browse(Type1File(image, {.date = {21, 6, 12}, .time = {9, 5, 30}, .version = "05.02.001"}));
    EXPECT_EQ(Shows("lblVersion"), "05.02.001");
    EXPECT_EQ(Shows("lblDateTime"), "21/6/12 9:5:30");
    // The extracted image is written whole, including the first 1024 bytes that the update does
    // not send.
    EXPECT_EQ(ReadFile(home.File("KVRT.bin")), image);
    ASSERT_TRUE(Enabled("WriteHexFileButton"));

    Click("WriteHexFileButton");
    EXPECT_EQ(user.Texts().back(), "Successful!");
    EXPECT_EQ(relay->Type1Flash(1024, std::ssize(image)), image.substr(1024));
    EXPECT_TRUE(Idle());
    // The bar moved block by block while the window was busy.
    EXPECT_GE(shownProgress.size(), 30u);
    // The first and last values are left out, so that setting the bar back at either end does not
    // count as a step backwards. The 30 blocks of the image account for the minimum above.
    EXPECT_TRUE(std::ranges::is_sorted(shownProgress.begin() + 1, shownProgress.end() - 1));
}

TEST_F(UpdateWindow, StopEndsTheUpdateAndTheWindowIsIdleAgain) {
    Device(2).Misbehave({Request::Write, 20, Fault::Stop});
    // Device installs a handler that stops the fixture's link, which is null here because the
    // window has its own. The handler has to be replaced after Device, as each call builds a new
    // relay. It runs while the click on Start is still being handled.
    relay->OnStop([this] { Click("StopButton"); });
    Browse(Type2File(Type2Payload()));
    Click("WriteHexFileButton");
    EXPECT_EQ(user.Texts().back(), "Unable to write into program memory. See help for more detail.");
    EXPECT_FALSE(user.Texts().contains("Successful!"));
    // No reboot follows the stopped write, so the device is left as it was at that moment.
    EXPECT_EQ(relay->Requests().back(), Request::Write);
    EXPECT_TRUE(Idle());
}

TEST_F(UpdateWindow, CloseBoxDuringAnUpdateActsAsStop) {
    Device(1).Misbehave({Request::Erase, 1, Fault::Stop});
    relay->OnStop([this] { window->close(); });
    Browse(Type1File(PatternImage(3000)));
    Click("WriteHexFileButton");
    // The close request must be turned into a stop and the window must stay open. Once it is idle
    // again, Esc closes it as usual.
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(user.Texts().back(), "Failed to erase program memory. Try again.\r\nSee help for more detail.");
    EXPECT_TRUE(Idle());
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(UpdateWindow, FileInTheProgramFolderIsNamedButNotYetAccepted) {
    WriteFile(home.File("b.kvrt"), Type1File(PatternImage(3000)));
    WriteFile(home.File("a.kvrt"), Type1File(PatternImage(3000)));
    // A second window, because the fixture's was built before the files existed. Writing b.kvrt
    // before a.kvrt shows that the name decides and not the order of creation.
    UpdateFirmwareWindow opened;
    EXPECT_EQ(opened.findChild<QLineEdit*>("txtBinFile")->text(), "a.kvrt");
    EXPECT_FALSE(opened.findChild<QPushButton*>("WriteHexFileButton")->isEnabled());
    EXPECT_EQ(opened.findChild<QLabel*>("lblVersion")->text(), "");
}

TEST_F(UpdateWindow, RefusedIdEmptiesTheChoice) {
    Device(1);
    Browse(Type1File(PatternImage(3000), {.id = {1, 0, 0, 0}}));
    // Asserted, because the checks below read the first message.
    ASSERT_EQ(user.Messages().size(), 1u);
    EXPECT_TRUE(user.Texts().front().startsWith("Selected .KVRT files's Firmware Version is 05.02.001."));
    EXPECT_EQ(user.Messages().front().help, HelpTopic::Compatibility);
    EXPECT_EQ(Shows("txtBinFile"), "");
    EXPECT_EQ(Shows("lblVersion"), "");
    EXPECT_FALSE(Enabled("WriteHexFileButton"));
}

// A damaged file is refused as soon as it is chosen, with what is wrong with it on the second line.
TEST_F(UpdateWindow, DamagedFileIsRefusedWhenChosen) {
    Device(1);
    const std::string type1 = Type1File(PatternImage(3000));
    std::string badCheckByte = Type2File(Type2Payload());
    // Block 201 for the user is index 200 here: 64 + 138 * 200 + 129 = 27793.
    badCheckByte[64 + 138 * 200 + 129] ^= 1;
    struct Case {
        const char* what;
        std::string bytes;
        QString reason;
    };
    // The bad record is appended to a good file, so the records before it are sound and a check
    // that stopped early would accept it.
    const Case cases[] = {
        {"cut short", type1.substr(0, type1.size() - 10), "The file is shorter than its contents announce."},
        {"a bad record", Type1File(PatternImage(3000)) + RecordOfLength(-32768, PatternImage(100)),
         "A record in the file is damaged."},
        {"a bad check byte", badCheckByte, "The check bytes of block 201 do not match its data."},
        {"no maker tag", Type1File(PatternImage(3000), {.tag = "ZZZ"}), "The file holds no firmware for this device."},
    };
    for (const Case& c : cases) {
        user.Clear();
        Browse(c.bytes);
        EXPECT_EQ(user.Texts(), QStringList{"Unable to update firmware.\r\n" + c.reason}) << c.what;
        EXPECT_EQ(user.Messages().front().icon, Icon::Critical) << c.what;
        EXPECT_EQ(Shows("txtBinFile"), "") << c.what;
        EXPECT_EQ(Shows("lblVersion"), "") << c.what;
        EXPECT_EQ(Shows("lblDateTime"), "") << c.what;
        EXPECT_FALSE(Enabled("WriteHexFileButton")) << c.what;
        // This can be checked because no good file has been chosen in this test so far; an
        // accepted one would have left its image there. For the same reason the good file comes
        // after the loop.
        EXPECT_FALSE(QFile::exists(home.File("KVRT.bin"))) << c.what;
    }
    // The language is global, so it is set back before the check. The expected text keeps its
    // first line in English and has the reason in Polish.
    gintLangOffset = Language::Polish;
    user.Clear();
    Browse(cases[0].bytes);
    gintLangOffset = Language::English;
    EXPECT_EQ(user.Texts(),
              QStringList{"Unable to update firmware.\r\nPlik jest krótszy, niż zapowiada jego zawartość."});

    Browse(type1);
    EXPECT_TRUE(Enabled("WriteHexFileButton"));
    // Asked of the window and not of the application, so the answer does not depend on whether the
    // window is the active one on the desktop.
    EXPECT_EQ(window->focusWidget(), Find<QPushButton>("WriteHexFileButton")) << "the next step is Start";
}

TEST_F(UpdateWindow, CancelledChoiceChangesNothing) {
    Device(1);
    Browse(Type1File(PatternImage(3000)));
    user.CancelFileChoice();
    Click("BrowseBinFile");
    // The earlier choice has to survive with its details and with Start enabled, unlike after a
    // refused file, which empties them.
    EXPECT_EQ(Shows("lblVersion"), "05.02.001");
    EXPECT_TRUE(Enabled("WriteHexFileButton"));
}

TEST_F(UpdateWindow, OtherLineSettingsSendNothing) {
    Device(1);
    Browse(Type1File(PatternImage(3000)));
    gstrBaudText = "4800";
    // Changing the text alone is not enough; the port takes the new speed when the settings are
    // applied. The click must then be refused before the device hears anything.
    TheSerialPort().ApplySettings();
    Click("WriteHexFileButton");
    EXPECT_TRUE(user.Texts().back().startsWith("Change Comm Port settings on both Device and Application Software"));
    EXPECT_TRUE(relay->Requests().empty());
    EXPECT_TRUE(Idle());
}

// The help below the window names the buttons and the settings as the user sees them in the chosen language: those of
// the window, of the port settings and of the question that confirms the update.
TEST_F(UpdateWindow, HelpNamesWhatTheUserSees) {
    for (const Language language : {Language::English, Language::Portuguese, Language::Polish}) {
        SCOPED_TRACE(static_cast<int>(language));
        SetLanguage(language);
        // Built after the language is set, so that its buttons and help text are made in that
        // language.
        UpdateFirmwareWindow shown;
        // Plain text, so that formatting within a name cannot keep it from being found.
        const QString help = shown.findChild<QTextBrowser*>("RichTextBox1")->toPlainText();
        QStringList seen;
        for (const char* button : {"BrowseBinFile", "WriteHexFileButton"}) {
            seen << WithoutAccessKey(shown.findChild<QPushButton*>(button)->text());
        }
        // Never shown. It is built to learn what Qt calls its Yes and No buttons in the current
        // language.
        const QMessageBox question(QMessageBox::Question, "ZOR-SOFT", "?", QMessageBox::Yes | QMessageBox::No);
        seen << WithoutAccessKey(question.button(QMessageBox::Yes)->text())
             << WithoutAccessKey(question.button(QMessageBox::No)->text());
        PortSettingsDialog port;
        auto* form = port.findChild<QFormLayout*>();
        ASSERT_NE(form, nullptr);
        for (const char* setting : {"CmbBaud", "cmbParity", "cmbStop"}) {
            auto* list = port.findChild<QComboBox*>(setting);
            const auto* label = qobject_cast<QLabel*>(form->labelForField(list));
            ASSERT_NE(label, nullptr) << setting;
            seen << label->text() + " " + list->itemText(0);  // the update's own settings come first in every list
        }
        for (const QString& text : seen) EXPECT_TRUE(help.contains(text)) << text.toStdString();
    }
    // Tests that run later in the same process compare English texts.
    SetLanguage(Language::English);
}

}  // namespace
