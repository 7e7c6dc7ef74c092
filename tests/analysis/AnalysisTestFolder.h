#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "analysis/Proselyn_Funcs01.h"

// Every test gets a folder of its own that stands in for the program's folder, and starts from
// the state of a fresh program start.
class AnalysisTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "proselyn-analysis-XXXXXX");
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        ProgramFolder = folder_ + "/";
        ResetAnalysisState();
        IsLBSentence = true;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    const std::string& Folder() const { return folder_; }
    std::string PathOf(std::string_view name) const { return folder_ + "/" + std::string(name); }

    std::string WriteFile(std::string_view name, std::string_view bytes) const {
        const std::string path = PathOf(name);
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        EXPECT_TRUE(out.good()) << path;
        return path;
    }

    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string WorkingCopyBytes() const { return ReadFile(WorkingCopyPath()); }

private:
    std::string folder_;
};
