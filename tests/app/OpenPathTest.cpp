// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a document or folder from outside the window: the path on the command line, a later
// start's hand-over and drag and drop.
#include "WindowTestSupport.h"

#include "app/CommandLineArguments.h"
#include "app/FileTypeFilter.h"
#include "gui/FileListBox.h"

#include <QDropEvent>
#include <QLabel>
#include <QMimeData>

namespace {

// Follows a path from text to an open document. Free functions pick it out of the arguments and
// make it absolute; the window tests write files, open the window and pass a path through
// openPath, openHandedOver or a simulated drop. The file list and its directory are checked
// straight after such a call, but figures come later, so waitForFigures stands before the checks
// that a new document has been measured. Failures are read from dialogs_.errors, except where a
// test puts its own showError in place.
TEST(CommandLineArguments, ThePathArgumentAndItsAbsoluteForm) {
    EXPECT_EQ(pathArgument({"proselyn", "--flag", "/docs/x.rtf"}), "/docs/x.rtf");
    EXPECT_EQ(pathArgument({"proselyn"}), std::nullopt);
    EXPECT_EQ(absolutePathArgument("/a/b"), "/a/b");
    // An argument that looks like an option comes back unchanged instead of being joined to the
    // current directory.
    EXPECT_EQ(absolutePathArgument("--flag"), "--flag");
    // A relative path is joined to the current directory and "sub/.." cancels out, leaving doc.txt
    // directly in it.
    EXPECT_EQ(absolutePathArgument("sub/../doc.txt"),
              (std::filesystem::current_path() / "doc.txt").string());
}

class OpenPathTest : public WindowTest {
protected:
    // Both events only point to the mime data, so it has to outlive them; sendEvent delivers each
    // one before it returns, which lets everything live on the stack.
    void drop(const std::string& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
        const QPoint at = form_->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(form_.get(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(form_.get(), &dropped);
    }
};

TEST_F(OpenPathTest, ADocumentIsListedSelectedAndScannedAndItsFolderKept) {
    write("start/first.txt", "Nothing here matters much.");
    write("other/notes.rtf", "{\\rtf1 Rich words here. More rich words there.}");
    write("other/plain.txt", "Plain words.");
    MainWindow& f = open();
    f.fileTypeFilter->setCurrentIndex(4); // ".txt" only: the rich-text document is not shown
    f.openPath(pathOf("other/notes.rtf"));
    EXPECT_EQ(f.fileList->directory(), pathOf("other"));
    EXPECT_EQ(f.fileList->fileName(), pathOf("other/notes.rtf"));
    EXPECT_EQ(f.fileTypeFilter->currentIndex(), 0) << "the first entry that shows it";
    waitForFigures();
    EXPECT_EQ(f.documentPath(), pathOf("other/notes.rtf"));
    EXPECT_TRUE(f.statisticsLabel->text().contains(QStringLiteral("Words: ")));
    // The stored folder ends in a slash, while the list's directory() has none.
    EXPECT_EQ(f.settings().openDir, pathOf("other") + "/");

    f.openPath(pathOf("start"));
    EXPECT_EQ(f.fileList->directory(), pathOf("start"));
    EXPECT_EQ(f.settings().openDir, pathOf("start") + "/");

    // A copy taken before the two failures, to show that neither a missing path nor an existing
    // file of the wrong kind changes the settings.
    const Settings before = f.settings();
    f.openPath(pathOf("missing.txt"));
    f.openPath(write("other/image.png", "not a document"));
    ASSERT_EQ(dialogs_.errors.size(), 2U);
    EXPECT_EQ(dialogs_.errors[0], pathOf("missing.txt") + " does not exist.");
    EXPECT_NE(dialogs_.errors[1].find("image.png"), std::string::npos);
    EXPECT_EQ(f.settings(), before);
    EXPECT_EQ(f.fileList->directory(), pathOf("start")) << "the list as it was";
}

TEST_F(OpenPathTest, AHandOverAndADropOpenThePathTheyName) {
    write("a/one.txt", "The first document has words. Some of them repeat words.");
    write("b/two.html", "<p>The second document. It is short.</p>");
    MainWindow& f = open();
    f.openHandedOver(pathOf("a/one.txt"));
    waitForFigures();
    EXPECT_EQ(f.documentPath(), pathOf("a/one.txt"));
    f.openHandedOver(""); // only to the front
    EXPECT_EQ(f.documentPath(), pathOf("a/one.txt"));
    drop(pathOf("b/two.html"));
    waitForFigures();
    EXPECT_EQ(f.documentPath(), pathOf("b/two.html"));
    EXPECT_EQ(f.fileList->fileName(), pathOf("b/two.html"));
    // A folder only changes what is listed, so there are no figures to wait for.
    drop(pathOf("a"));
    EXPECT_EQ(f.fileList->directory(), pathOf("a"));
    EXPECT_TRUE(dialogs_.errors.empty());
}

// Hand-overs keep coming while the box about a failed one is open (its event loop runs them):
// they wait, and their failures make one box after it, never a box inside a box.
TEST_F(OpenPathTest, HandOversThatFailWhileABoxIsOpenShareOneBoxAfterIt) {
    write("late/found.txt", "A document that exists. It opens after the box.");
    MainWindow& f = open();
    std::vector<std::string> boxes;
    // Counts the boxes open at this moment; deepest keeps the highest count, so a box inside a box
    // would make it 2. The name hides the fixture's open(), which therefore has to be called
    // before this line.
    int open = 0;
    int deepest = 0;
    userDialogs().showError = [&](QWidget*, const QString& text) {
        deepest = std::max(deepest, ++open);
        boxes.push_back(text.toStdString());
        // Only the first box hands over more paths; doing so in the second as well would queue the
        // same failures again.
        if (boxes.size() == 1) {
            for (int i = 1; i <= 25; ++i) {
                f.openHandedOver(pathOf("gone-" + std::to_string(i) + ".txt"));
            }
            f.openHandedOver(pathOf("late/found.txt"));
            EXPECT_NE(f.documentPath(), pathOf("late/found.txt")) << "not while the box is open";
        }
        --open;
    };
    // Both boxes have been shown by the time this call returns, so the checks below need no wait.
    f.openHandedOver(pathOf("first.txt"));

    EXPECT_EQ(deepest, 1);
    ASSERT_EQ(boxes.size(), 2U);
    EXPECT_EQ(boxes[0], pathOf("first.txt") + " does not exist.");
    std::string expected = "25 documents could not be opened:";
    // Of the 25 failures the first ten are named in order of arrival and the other 25 - 10 = 15
    // only counted; found.txt opens and is not among them.
    for (int i = 1; i <= 10; ++i) {
        expected += "\n" + pathOf("gone-" + std::to_string(i) + ".txt") + " does not exist.";
    }
    expected += "\nand 15 more.";
    EXPECT_EQ(boxes[1], expected);
    waitForFigures();
    EXPECT_EQ(f.documentPath(), pathOf("late/found.txt"));
}

TEST_F(OpenPathTest, OneRuleSaysWhichFilesAreDocuments) {
    // The rule that printing from the command line follows too (isDocumentPath).
    struct Case {
        std::string name;
        bool document;
    };
    // Case is ignored and only the last ending counts, so "archive.txt.gz" is no document; a
    // leading dot rules out ".hidden.txt" despite its ending.
    const Case cases[] = {
        {"notes.log", false},  {"Essay.TXT", true},       {".hidden.txt", false},
        {"report.docx", true}, {"archive.txt.gz", false}, {"page.Htm", true},
        {"no-ending", false},  {"letter.odt", true},
    };
    MainWindow& f = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.name, "Some words here. More words there.");
        EXPECT_EQ(isDocumentPath(pathOf(c.name)), c.document);
        // Cleared for each case, because the check below looks at the first message only.
        dialogs_.errors.clear();
        f.openPath(pathOf(c.name));
        // A refused file leaves the selection elsewhere, and as the names all differ, an earlier
        // case cannot match by chance.
        EXPECT_EQ(f.fileList->fileName() == pathOf(c.name), c.document);
        // (A .docx or .odt of plain text is then refused as damaged, which is another matter.)
        const bool refused = !dialogs_.errors.empty() &&
                             dialogs_.errors[0].ends_with("is not a kind of document the program "
                                                          "reads.");
        EXPECT_EQ(refused, !c.document);
    }
}

} // namespace
