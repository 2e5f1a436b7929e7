// The manual: every context number that a window, a menu or a message of the program can open shows its own topic,
// every link in a topic leads to a topic that is there, and the viewer shows each topic's markup as it was meant.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QListWidget>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>

#include <map>
#include <set>

#include "platform/ui/help_viewer.h"

namespace {

QString ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The context numbers by name, as the header of the manual's topics gives them.
std::map<QString, int> ContextNumbers() {
    std::map<QString, int> numbers;
    const QString header = ReadText(ZORSOFT_SOURCES "/platform/help_topic.h");
    for (const auto& found : QRegularExpression(R"((\w+) = (\d+),)").globalMatch(header)) {
        numbers[found.captured(1)] = found.captured(2).toInt();
    }
    return numbers;
}

// Every context number that the program's code names, wherever it does.
std::set<QString> TopicsNamedInTheProgram() {
    std::set<QString> names;
    const QRegularExpression use(R"(HelpTopic::(\w+))");
    for (QDirIterator file(ZORSOFT_SOURCES, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
         file.hasNext();) {
        for (const auto& found : use.globalMatch(ReadText(file.next()))) names.insert(found.captured(1));
    }
    names.erase("None");
    return names;
}

QTextBrowser* ShownPage() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "HelpViewer") return window->findChild<QTextBrowser*>();
    }
    return nullptr;
}

TEST(Manual, EveryContextNumberOfTheProgramOpensItsOwnTopic) {
    const auto numbers = ContextNumbers();
    const auto used = TopicsNamedInTheProgram();
    ASSERT_GT(used.size(), 20u);  // the scan has found the program's code
    for (const QString& name : used) {
        ASSERT_TRUE(numbers.contains(name)) << name.toStdString();
        const int number = numbers.at(name);
        HelpViewer::Open(HelpTopic{number}, nullptr);
        QTextBrowser* page = ShownPage();
        ASSERT_NE(page, nullptr);
        const QString prefix = QString("%1-").arg(number, 3, 10, QChar('0'));
        EXPECT_TRUE(page->source().fileName().startsWith(prefix))
            << name.toStdString() << " shows " << page->source().fileName().toStdString();
        EXPECT_FALSE(page->toPlainText().trimmed().isEmpty()) << name.toStdString();
    }
}

TEST(Manual, EveryLinkOfATopicLeadsToATopic) {
    const QRegularExpression link(R"(\]\(([^)\s]+)\))");
    int topics = 0;
    for (QDirIterator file(":/help", {"*.md"}, QDir::Files); file.hasNext();) {
        const QString path = file.next();
        ++topics;
        for (const auto& found : link.globalMatch(ReadText(path))) {
            const QUrl target(found.captured(1));
            if (!target.scheme().isEmpty()) continue;  // a page outside the manual
            EXPECT_TRUE(QFile::exists(":/help/" + target.path()))
                << path.toStdString() << " links to " << target.toString().toStdString();
        }
    }
    EXPECT_GT(topics, 20);
}

// The contents list has a heading for every topic, and choosing it shows that topic.
TEST(Manual, TheContentsListsEveryTopicByItsHeading) {
    HelpViewer::Open(HelpTopic::Introduction, nullptr);
    QTextBrowser* page = ShownPage();
    ASSERT_NE(page, nullptr);
    auto* contents = page->window()->findChild<QListWidget*>();
    ASSERT_NE(contents, nullptr);
    ASSERT_EQ(contents->count(), static_cast<int>(ContextNumbers().size()) - 1);  // all but None
    for (int row = 0; row < contents->count(); ++row) {
        contents->setCurrentRow(row);
        EXPECT_FALSE(contents->item(row)->text().isEmpty());
        EXPECT_TRUE(page->toPlainText().startsWith(contents->item(row)->text())) << row;
    }
}

// A line of a topic that the viewer takes for markup not meant shows as a quotation (a wrapped line that begins with
// ">"), or leaves the sign of an emphasis or code span that did not close ("*", "`", "_") in the text. The manual
// quotes nothing, and names with such signs stand in code spans.
TEST(Manual, EveryTopicShowsItsMarkupAsMeant) {
    HelpViewer::Open(HelpTopic::Introduction, nullptr);
    QTextBrowser* page = ShownPage();
    ASSERT_NE(page, nullptr);
    auto* contents = page->window()->findChild<QListWidget*>();
    ASSERT_NE(contents, nullptr);
    const QRegularExpression strayEmphasis(R"([*`]|\b_|_\b)");
    for (int row = 0; row < contents->count(); ++row) {
        contents->setCurrentRow(row);
        const std::string topic = page->source().fileName().toStdString();
        for (QTextBlock block = page->document()->begin(); block.isValid(); block = block.next()) {
            EXPECT_EQ(block.blockFormat().intProperty(QTextFormat::BlockQuoteLevel), 0)
                << topic << " quotes: " << block.text().toStdString();
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                if (fragment.fragment().charFormat().fontFixedPitch()) continue;
                EXPECT_FALSE(fragment.fragment().text().contains(strayEmphasis))
                    << topic << ": " << block.text().toStdString();
            }
        }
    }
}

}  // namespace
