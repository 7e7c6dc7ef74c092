#include "app/ProgramFolder.h"

#include "../platform_qt/TempFolder.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(ProgramFolder, TheExecutablesFolderWhenItCanBeWritten) {
    auto never = [] { return std::string("/not/used/"); };
    auto yes = [](const std::string&) { return true; };
    EXPECT_EQ(ChooseProgramFolder("/opt/proselyn", yes, never), "/opt/proselyn/");
    EXPECT_EQ(ChooseProgramFolder("/opt/proselyn/", yes, never), "/opt/proselyn/");
    EXPECT_EQ(ChooseProgramFolder("/", yes, never), "/");

    const std::string exeFolder = QCoreApplication::applicationDirPath().toStdString();
    EXPECT_EQ(LocateProgramFolder(), exeFolder + "/"); // the build folder is writable
}

TEST(ProgramFolder, ElseTheUsersApplicationDataFolderWhichIsCreated) {
    std::string asked;
    auto no = [&](const std::string& folder) {
        asked = folder;
        return false;
    };
    EXPECT_EQ(ChooseProgramFolder("/usr/bin", no, [] { return std::string("/home/u/data"); }),
              "/home/u/data/");
    EXPECT_EQ(asked, "/usr/bin/");

    // The real data folder, under a private data home.
    TempFolder home;
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home.path()));
    const std::string data = ChooseProgramFolder("/usr/bin", no, &AppDataFolder);
    qputenv("XDG_DATA_HOME", previous);
    EXPECT_EQ(data.rfind(home.path() + "/", 0), 0u) << data;
    EXPECT_EQ(data.back(), '/');
    EXPECT_TRUE(QDir(QString::fromStdString(data)).exists()) << data;
}

TEST(ProgramFolder, WritabilityIsTriedNotGuessed) {
    TempFolder folder;
    EXPECT_TRUE(IsFolderWritable(folder.path()));
    EXPECT_TRUE(IsFolderWritable(folder.path() + "/"));
    EXPECT_TRUE(QDir(QString::fromStdString(folder.path())).isEmpty()) << "the probe is removed";
    EXPECT_FALSE(IsFolderWritable(folder.file("missing")));
    EXPECT_FALSE(IsFolderWritable(""));

    // A folder nobody can create files in, root included: the permission bits would let root
    // in, so only the probe file tells.
    if (::access("/proc", F_OK) == 0) {
        EXPECT_FALSE(IsFolderWritable("/proc"));
    }
    if (::geteuid() != 0) {
        ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
        EXPECT_FALSE(IsFolderWritable(folder.path()));
        ::chmod(folder.path().c_str(), 0700);
    }
}

TEST(ProgramFolder, AReadOnlyExecutableFolderFallsBackToTheDataFolder) {
    if (::access("/proc", F_OK) != 0) {
        GTEST_SKIP() << "needs /proc as a folder where no file can be made";
    }
    TempFolder home;
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home.path()));
    const std::string chosen = ChooseProgramFolder("/proc", &IsFolderWritable, &AppDataFolder);
    qputenv("XDG_DATA_HOME", previous);
    EXPECT_EQ(chosen.rfind(home.path() + "/", 0), 0u) << chosen;
}

} // namespace
