// The example programs hold only comments that a user could have typed: each one, typed into the box that edits it,
// comes out as the file has it.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QTest>

#include "core/ladder_file.h"
#include "core/ladder_program.h"
#include "editor/ui/line_comment_box.h"
#include "platform/code_page.h"
#include "shell/ui/text_filters.h"

namespace {

// Types the text key by key, so the box's own filter decides what stays. "A\r\nB" becomes A,
// Return, B, and a text edit's "\n" is turned back to "\r\n" for the comparison. The box must be a
// QLineEdit or a QPlainTextEdit, as anything else would be cast wrongly.
QString Typed(QWidget& box, const QString& text) {
    const QStringList lines = text.split("\r\n");
    for (int line = 0; line < lines.size(); ++line) {
        if (line > 0) QTest::keyClick(&box, Qt::Key_Return);
        QTest::keyClicks(&box, lines[line]);
    }
    if (auto* single = qobject_cast<QLineEdit*>(&box)) return single->text();
    return static_cast<QPlainTextEdit&>(box).toPlainText().replace("\n", "\r\n");
}

TEST(ExamplePrograms, HoldOnlyCommentsThatCanBeTyped) {
    const QStringList examples = QDir(ZORSOFT_EXAMPLES).entryList({"*.k47"});
    // Without this an empty directory would let the test pass with nothing checked.
    ASSERT_FALSE(examples.isEmpty());
    for (const QString& example : examples) {
        SCOPED_TRACE(example.toStdString());
        // Reading fills the global comment arrays that the loops below walk.
        ASSERT_TRUE(ReadLadderFile(ZORSOFT_EXAMPLES "/" + example));
        for (const auto& comments : gstrElementComments) {
            for (const std::string& comment : comments) {
                if (comment.empty()) continue;
                QLineEdit box;
                // A new box with the filter for every comment, so no text carries over.
                FilterComment(&box);
                EXPECT_EQ(Typed(box, FromCodePage(comment)).toStdString(), FromCodePage(comment).toStdString());
            }
        }
        for (const std::string& comment : gstrLineComments) {
            if (comment.empty()) continue;
            LineCommentBox box;
            EXPECT_EQ(Typed(box, FromCodePage(comment)).toStdString(), FromCodePage(comment).toStdString());
        }
    }
}

}  // namespace
