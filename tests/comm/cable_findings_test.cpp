// The findings of the cable check as the program says them: word for word the check's own sentences in English, and
// each in the user's words in Portuguese and Polish.
#include "comm/cable_findings.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QSet>

#include "platform/folders.h"
#include "shell/texts.h"

namespace {

// Every finding that the check can report; some stand for a family.
const QStringList kFindings{"cables 0",
                            "cables 1",
                            "cables 3",
                            "driver present",
                            "driver missing",
                            "port /dev/ttyUSB0",
                            "port /dev/ttyUSB0 /dev/ttyUSB3",
                            "port none",
                            "serial-ports allowed",
                            "serial-ports denied",
                            "ready"};

// The sentence that the check itself prints to a terminal for the finding.
QString SentenceOfTheCheck(const QString& finding) {
    QProcess bash;
    bash.start("bash", {"-c", R"(source "$1" && say "$2")", "bash", InstalledFile(kCableCheck), finding});
    if (!bash.waitForFinished()) return {};
    return QString::fromUtf8(bash.readAllStandardOutput()).trimmed();
}

class CableFindings : public testing::Test {
protected:
    void TearDown() override { SetLanguage(Language::English); }
};

TEST_F(CableFindings, InEnglishTheProgramSaysWhatTheCheckSaysToATerminal) {
    for (const QString& finding : kFindings) {
        const QString sentence = SentenceOfTheCheck(finding);
        ASSERT_FALSE(sentence.isEmpty()) << finding.toStdString();
        EXPECT_EQ(DescribeCableFindings(finding).toStdString(), sentence.toStdString());
    }
    EXPECT_EQ(DescribeCableFindings("cables 0\ndriver present\nserial-ports allowed\n").toStdString(),
              (SentenceOfTheCheck("cables 0") + "\n" + SentenceOfTheCheck("driver present") + "\n" +
               SentenceOfTheCheck("serial-ports allowed"))
                  .toStdString());
}

TEST_F(CableFindings, EachFindingHasASentenceOfItsOwnInPortugueseAndPolish) {
    for (const Language language : {Language::Portuguese, Language::Polish}) {
        QSet<QString> sentences;
        for (const QString& finding : kFindings) {
            SetLanguage(Language::English);
            const QString english = DescribeCableFindings(finding);
            SetLanguage(language);
            const QString sentence = DescribeCableFindings(finding);
            EXPECT_NE(sentence, english) << finding.toStdString();
            sentences.insert(sentence);
            // A number of cables or a port that the English sentence names, the others name too.
            const QString found = finding.section(' ', 1);
            if (!found.isEmpty() && (found[0].isDigit() || found[0] == '/') && english.contains(found)) {
                EXPECT_TRUE(sentence.contains(found)) << finding.toStdString();
            }
        }
        EXPECT_EQ(sentences.size(), kFindings.size());
        // The command to go on with is named as the menu bar shows it.
        EXPECT_TRUE(DescribeCableFindings("ready").contains(WithoutAccessKey(GetText(Text::MenuOptions))));
    }
}

// A fault of the check itself is no finding; it is shown as it stands rather than lost.
TEST_F(CableFindings, ALineThatIsNoFindingIsKept) {
    SetLanguage(Language::Portuguese);
    const QString fault = "check-usb-cable: line 30: modinfo: command not found";
    EXPECT_EQ(DescribeCableFindings(fault + "\ncables 1").split('\n').value(0).toStdString(), fault.toStdString());
}

}  // namespace
