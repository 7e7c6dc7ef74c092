// SPDX-License-Identifier: GPL-3.0-or-later
// The working copy written off the window's thread: the writes end in the order asked, the file
// holds the latest whole, a failure names the file, and nothing writes once finished.
#include "app/WorkingCopyWriter.h"

#include "../support/TempFolder.h"
#include "system/TextFile.h"

#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

std::shared_ptr<const std::string> shared(std::string text) {
    return std::make_shared<const std::string>(std::move(text));
}

// Long enough that the writes after it are asked for while it is still being written.
std::string longText(char letter) {
    std::string text;
    for (int line = 0; line < 100'000; ++line) {
        text += std::string(40, letter) + '\n';
    }
    return text;
}

bool ended(const WorkingCopyWriter& writer) {
    return QTest::qWaitFor([&] { return !writer.busy(); }, 20'000);
}

TEST(WorkingCopyWriter, WritesInARowLeaveTheLatestWholeAndEndInOrder) {
    const TempFolder folder;
    const std::string path = folder.file("rawdoc.txt");
    WorkingCopyWriter writer;
    std::vector<std::pair<int, std::string>> told;
    for (int i = 0; i < 4; ++i) {
        writer.write(path, shared(longText(static_cast<char>('a' + i))),
                     [&told, i](const std::string& error) { told.emplace_back(i, error); });
    }
    writer.write(path, shared("Caf\u00e9 \u03b1\nthe end"),
                 [&told](const std::string& error) { told.emplace_back(4, error); });
    EXPECT_TRUE(writer.busy());
    ASSERT_TRUE(ended(writer));
    // The one under way when the later ones came may have ended too, the ones waiting not.
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), (std::pair<int, std::string>{4, ""}));
    for (std::size_t i = 1; i < told.size(); ++i) {
        EXPECT_LT(told[i - 1].first, told[i].first);
    }
    EXPECT_EQ(platform::readFileBytes(path), "Caf\xE9 ?\r\nthe end\r\n");
}

TEST(WorkingCopyWriter, AFailureNamesTheFile) {
    const TempFolder folder;
    const std::string path = folder.file("gone/rawdoc.txt");
    WorkingCopyWriter writer;
    std::string error;
    writer.write(path, shared("Some text.\n"), [&error](const std::string& e) { error = e; });
    ASSERT_TRUE(ended(writer));
    EXPECT_EQ(error, "Cannot write \"" + path + "\": No such file or directory");
}

TEST(WorkingCopyWriter, NothingWritesOnceFinished) {
    const TempFolder folder;
    const std::string path = folder.file("rawdoc.txt");
    WorkingCopyWriter writer;
    writer.write(path, shared(longText('a')), [](const std::string&) {});
    writer.write(path, shared(longText('b')), [](const std::string&) {});
    writer.finish();
    EXPECT_FALSE(writer.busy());
    platform::deleteFile(path);
    EXPECT_FALSE(QTest::qWaitFor([&] { return platform::pathExists(path); }, 1'000))
        << "a write went on after finish";
    EXPECT_EQ(std::filesystem::directory_iterator(folder.path()),
              std::filesystem::directory_iterator())
        << "a temporary file was left behind";
}

} // namespace
