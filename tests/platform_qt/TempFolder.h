#pragma once

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

// A private temporary folder of a test, removed with it. Short paths (under /tmp), since local
// socket paths are limited to about 100 bytes.
class TempFolder {
public:
    TempFolder() : dir_(QStringLiteral("/tmp/proselyn-XXXXXX")) { EXPECT_TRUE(dir_.isValid()); }
    std::string path() const { return dir_.path().toStdString(); }
    std::string file(const std::string& name) const { return path() + "/" + name; }

private:
    QTemporaryDir dir_;
};
