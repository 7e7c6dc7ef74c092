// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "analysis/MeasureDocument.h"
#include "report/WordListText.h"

#include <vector>

// A word list as the window lists it, every line followed by CR LF.
inline std::string listLines(const std::vector<WordCount>& list) {
    std::string lines;
    for (const WordCount& entry : list) {
        lines += wordListLine(entry) + "\r\n";
    }
    return lines;
}

// Every test gets a folder of its own for the documents it measures.
class AnalysisTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "proselyn-analysis-XXXXXX");
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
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

    // The document at path measured with the word lists, as the window measures it.
    static DocumentMeasurement measure(const std::string& path,
                                       bool lineBreaksEndSentences = true) {
        return measureDocument(path, {.lineBreaksEndSentences = lineBreaksEndSentences});
    }

private:
    std::string folder_;
};
