// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "analysis/DocumentAnalysis.h"

#include <optional>

// Every test gets a folder of its own that stands in for the program's folder, and starts from
// the state of a fresh program start: an analysis of its own.
class AnalysisTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "proselyn-analysis-XXXXXX");
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        analysis_.emplace(folder_ + "/" + std::string(WorkingCopyName));
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    const std::string& folder() const { return folder_; }
    std::string pathOf(std::string_view name) const { return folder_ + "/" + std::string(name); }

    std::string writeFile(std::string_view name, std::string_view bytes) const {
        const std::string path = pathOf(name);
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        EXPECT_TRUE(out.good()) << path;
        return path;
    }

    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string workingCopyBytes() const { return readFile(analysis_->workingCopyPath()); }

    // The analysis under test, its working copy in the test's folder.
    DocumentAnalysis& analysis() { return *analysis_; }

private:
    std::string folder_;
    std::optional<DocumentAnalysis> analysis_;
};
