// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramFolder.h"

#include "../support/TempFolder.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(programFolder, TheExecutablesFolderWhenItCanBeWritten) {
    auto never = [] { return std::string("/not/used/"); };
    auto yes = [](const std::string&) { return true; };
    EXPECT_EQ(chooseProgramFolder("/opt/proselyn", yes, never), "/opt/proselyn/");
    EXPECT_EQ(chooseProgramFolder("/opt/proselyn/", yes, never), "/opt/proselyn/");
    EXPECT_EQ(chooseProgramFolder("/", yes, never), "/");

    const std::string exeFolder = QCoreApplication::applicationDirPath().toStdString();
    EXPECT_EQ(locateProgramFolder(), exeFolder + "/"); // the build folder is writable
}

TEST(programFolder, ElseTheUsersApplicationDataFolderWhichIsCreated) {
    std::string asked;
    auto no = [&](const std::string& folder) {
        asked = folder;
        return false;
    };
    EXPECT_EQ(chooseProgramFolder("/usr/bin", no, [] { return std::string("/home/u/data"); }),
              "/home/u/data/");
    EXPECT_EQ(asked, "/usr/bin/");

    // The real data folder, under a private data home.
    TempFolder home;
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home.path()));
    const std::string data = chooseProgramFolder("/usr/bin", no, &appDataFolder);
    qputenv("XDG_DATA_HOME", previous);
    EXPECT_EQ(data.rfind(home.path() + "/", 0), 0u) << data;
    EXPECT_EQ(data.back(), '/');
    EXPECT_TRUE(QDir(QString::fromStdString(data)).exists()) << data;
}

TEST(programFolder, WritabilityIsTriedNotGuessed) {
    TempFolder folder;
    EXPECT_TRUE(isFolderWritable(folder.path()));
    EXPECT_TRUE(isFolderWritable(folder.path() + "/"));
    EXPECT_TRUE(QDir(QString::fromStdString(folder.path())).isEmpty()) << "the probe is removed";
    EXPECT_FALSE(isFolderWritable(folder.file("missing")));
    EXPECT_FALSE(isFolderWritable(""));

    // A folder nobody can create files in, root included: the permission bits would let root
    // in, so only the probe file tells.
    if (::access("/proc", F_OK) == 0) {
        EXPECT_FALSE(isFolderWritable("/proc"));
    }
    if (::geteuid() != 0) {
        ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
        EXPECT_FALSE(isFolderWritable(folder.path()));
        ::chmod(folder.path().c_str(), 0700);
    }
}

TEST(programFolder, AReadOnlyExecutableFolderFallsBackToTheDataFolder) {
    if (::access("/proc", F_OK) != 0) {
        GTEST_SKIP() << "needs /proc as a folder where no file can be made";
    }
    TempFolder home;
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home.path()));
    const std::string chosen = chooseProgramFolder("/proc", &isFolderWritable, &appDataFolder);
    qputenv("XDG_DATA_HOME", previous);
    EXPECT_EQ(chosen.rfind(home.path() + "/", 0), 0u) << chosen;
}

TEST(programFolder, ACopyThatKeepsItsSettingsElsewhereFirstListsTheSamples) {
    TempFolder prefix;
    std::filesystem::create_directories(prefix.file("bin"));
    std::filesystem::create_directories(prefix.file("share/proselyn/samples"));
    TempFolder bare;
    std::filesystem::create_directories(bare.file("bin"));
    TempFolder unpacked;
    std::ofstream(unpacked.file("proselyn")) << "program";
    std::ofstream(unpacked.file("Garden Journal.RTF")) << "{\\rtf1 Sample.}";
    TempFolder odd;
    std::ofstream(odd.file("proselyn")) << "program";
    std::filesystem::create_directories(odd.file("folder.txt"));
    const std::string data = "/home/ann/.local/share/proselyn/";
    struct Case {
        std::string executableFolder;
        std::string programFolder;
        std::string firstFolder;
    };
    const Case cases[] = {
        // a copy in a writable folder lists its own folder, samples beside it or not
        {prefix.file("bin"), prefix.file("bin") + "/", prefix.file("bin") + "/"},
        // an installed copy keeps its settings elsewhere and shows the samples
        {prefix.file("bin"), data, prefix.file("share/proselyn/samples") + "/"},
        {prefix.file("bin") + "/", data, prefix.file("share/proselyn/samples") + "/"},
        // no samples installed: the data folder, as before
        {bare.file("bin"), data, data},
        // an unpacked copy on read-only media: the samples beside the executable
        {unpacked.path(), data, unpacked.path() + "/"},
        {unpacked.path() + "/", data, unpacked.path() + "/"},
        // only things named like documents that are not files: the data folder
        {odd.path(), data, data},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.executableFolder + " " + c.programFolder);
        EXPECT_EQ(firstDocumentFolder(c.executableFolder, c.programFolder), c.firstFolder);
    }
}

} // namespace
