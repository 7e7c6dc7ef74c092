// SPDX-License-Identifier: GPL-3.0-or-later
// The bad-input matrix where the user meets it: documents clicked in the main window's list, a
// program folder that turns read-only and a disk that fills up while the program runs. Each
// gives figures or one message box naming the file and the reason; the window goes on, and
// nothing that was written is lost.
#include "../app/WindowTestSupport.h"

#include "BinaryBytes.h"
#include "HardeningFolder.h"
#include "SmallDisk.h"
#include "gui/FileListBox.h"
#include "gui/LinkLabel.h"
#include "tests/support/RunAsUser.h"

#include <QLabel>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using WindowMatrixTest = WindowTest;

// The bytes as they stand: the program's own writer would change line ends and drop NULs.
void writeRaw(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

std::string document(std::size_t atLeast) {
    std::string text;
    while (text.size() < atLeast) {
        text += " A line of words for the disk. A line of words for the disk.\n";
    }
    return text;
}

TEST_F(WindowMatrixTest, BinaryDocumentsShowTheirFiguresWithoutAnError) {
    const std::string binary = binaryWithoutNul(100'000, 11);
    struct Case {
        std::string name;
        std::string bytes;
        bool measured; // a web page without a body has no text: its figures are zeros
    };
    const std::vector<Case> cases = {
        {"a.htm", binary, false}, {"b.html", "<body>" + binary + "</body>", true},
        {"c.rtf", binary, true},  {"d.rtf", "{\\rtf1 " + binary, true},
        {"e.txt", binary, true},
    };
    std::vector<std::string> names;
    for (const Case& c : cases) {
        writeRaw(pathOf(c.name), c.bytes);
        names.push_back(c.name);
    }
    MainWindow& f = open();
    ASSERT_EQ(listed(), names);
    for (const Case& c : cases) {
        pick(c.name);
        EXPECT_EQ(dialogs_.errors, std::vector<std::string>{}) << c.name;
        EXPECT_TRUE(f.statisticsLabel->text().startsWith(QStringLiteral("Chars: "))) << c.name;
        EXPECT_EQ(f.statisticsLabel->text().startsWith(QStringLiteral("Chars: 0\r\n")), !c.measured)
            << c.name;
        EXPECT_EQ(static_cast<std::size_t>(f.wordList->count()),
                  f.measurement().wordLists.aToZ.size())
            << c.name;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.name;
    }
}

TEST_F(WindowMatrixTest, AProgramFolderThatTurnsReadOnlyIsReportedAndLosesNothing) {
    const std::string program = pathOf("program");
    std::filesystem::create_directory(program);
    SmallDisk disk(program, 1 << 20);
    if (runsAsSuperuser() && !disk.available()) {
        GTEST_SKIP() << disk.skipReason();
    }
    write("program/first.txt", " The first one. The first one.\n");
    write("program/second.txt", " The second one. The second one.\n");
    MainWindow& f = open(program);
    pick("first.txt");
    ASSERT_EQ(dialogs_.errors, std::vector<std::string>{});
    const std::string copy = readBytes(f.workingCopyPath());
    const std::string settings = readBytes(settingsPath(f.programFolder()));
    if (disk.available()) {
        ASSERT_TRUE(disk.turnReadOnly());
    } else {
        ::chmod(program.c_str(), 0555);
    }
    const std::string reason = disk.available() ? "Read-only file system" : "Permission denied";

    pick("second.txt");
    ASSERT_EQ(dialogs_.errors.size(), 1u);
    EXPECT_EQ(dialogs_.errors[0], "Cannot write \"" + f.workingCopyPath() + "\": " + reason);
    EXPECT_EQ(f.statisticsLabel->text(), QString());
    EXPECT_FALSE(f.viewOccurrencesLink->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(readBytes(f.workingCopyPath()), copy);

    // Closing cannot tidy up or save; it says so, and the settings file stays as it was.
    f.close();
    ASSERT_EQ(dialogs_.errors.size(), 2u);
    EXPECT_NE(dialogs_.errors[1].find(f.workingCopyPath()), std::string::npos)
        << dialogs_.errors[1];
    EXPECT_EQ(readBytes(settingsPath(f.programFolder())), settings);
    ::chmod(program.c_str(), 0755);
}

TEST_F(WindowMatrixTest, AFullDiskIsReportedAndLosesNothing) {
    const std::string program = pathOf("program");
    std::filesystem::create_directory(program);
    SmallDisk disk(program, 1 << 20);
    if (!disk.available()) {
        GTEST_SKIP() << disk.skipReason();
    }
    write("program/big.txt", document(100'000));
    write("program/small.txt", " A small one. A small one.\n");
    MainWindow& f = open(program);
    pick("small.txt");
    ASSERT_EQ(dialogs_.errors, std::vector<std::string>{});
    const std::string copy = readBytes(f.workingCopyPath());
    ASSERT_TRUE(disk.fillLeaving(16 * 1024));

    pick("big.txt");
    ASSERT_EQ(dialogs_.errors.size(), 1u);
    EXPECT_EQ(dialogs_.errors[0],
              "Cannot write \"" + f.workingCopyPath() + "\": No space left on device");
    EXPECT_EQ(readBytes(f.workingCopyPath()), copy);
    EXPECT_EQ(namesIn(program),
              (std::vector<std::string>{"Proselyn.ini", "big.txt", "rawdoc.txt", "small.txt"}));

    // With the disk full at the end, each write of the settings file either happens whole or
    // not at all, and the user is told of any that did not: the file is never cut short.
    ASSERT_TRUE(disk.fillLeaving(0));
    f.close();
    const std::string after = readBytes(settingsPath(f.programFolder()));
    EXPECT_NE(after.find("\r\nPrintSize=10\r\n"), std::string::npos) << after;
    EXPECT_TRUE(after.ends_with("\r\n")) << after;
    for (std::size_t i = 1; i < dialogs_.errors.size(); ++i) {
        EXPECT_NE(dialogs_.errors[i].find(settingsPath(f.programFolder())), std::string::npos)
            << dialogs_.errors[i];
    }
}

} // namespace
