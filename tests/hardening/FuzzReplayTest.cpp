// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz targets' properties over every input they were ever seeded with or found: their
// seeds, the documents of the tests and the samples, and the inputs that once broke them (kept
// as fixtures). A finding fixed once stays fixed in the regular tests.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "HardeningFolder.h"

using FuzzEntry = int (*)(const std::uint8_t*, std::size_t);

// Replays kept inputs through the entry functions of the fuzz targets, as ordinary tests. Each
// Target row ties an entry function to the name of its folders; inputsOf collects the files for
// it, and the parameterized test feeds them to the function one by one. An exception from an entry
// function is reported as a failure of that input, and the replay goes on with the next.
extern "C" int ReplayRtfReader(const std::uint8_t*, std::size_t);
extern "C" int ReplayStripHtml(const std::uint8_t*, std::size_t);
extern "C" int ReplayDocumentLines(const std::uint8_t*, std::size_t);
extern "C" int ReplayStatistics(const std::uint8_t*, std::size_t);
extern "C" int ReplayWordLists(const std::uint8_t*, std::size_t);
extern "C" int ReplaySettings(const std::uint8_t*, std::size_t);
extern "C" int ReplayHandOver(const std::uint8_t*, std::size_t);
extern "C" int ReplayDocxReader(const std::uint8_t*, std::size_t);
extern "C" int ReplayOdtReader(const std::uint8_t*, std::size_t);
extern "C" int ReplayStandard(const std::uint8_t*, std::size_t);

namespace {

namespace fs = std::filesystem;

// Set by the build, so the inputs are found whatever folder the tests are started from.
const fs::path Source = PROSELYN_SOURCE_ROOT;

// A new target needs its function declared above and a row in the list at the end. Its name also
// ends the test's name, where GoogleTest accepts only letters, digits and underscores.
struct Target {
    const char* name; // as the fuzz target and its folders are named, without "fuzz_"
    FuzzEntry entry;
    // When true, the fixtures of the other tests and the samples are replayed too. When false, at
    // least one file must lie in the target's own folders, or its test fails.
    bool readsDocuments;
};

// Test names and messages show the target by its name.
void PrintTo(const Target& target, std::ostream* os) {
    *os << target.name;
}

// Appends the regular files at any depth. A folder that does not exist adds nothing, so a target
// without findings needs no empty folder.
void addFiles(const fs::path& folder, std::vector<fs::path>& files) {
    if (!fs::is_directory(folder)) {
        return;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
}

std::vector<fs::path> inputsOf(const Target& target) {
    std::vector<fs::path> files;
    addFiles(Source / "fuzz" / "corpus" / target.name, files);
    addFiles(Source / "tests" / "hardening" / "fixtures" / "findings" / target.name, files);
    if (target.readsDocuments) {
        for (const auto& layer : fs::directory_iterator(Source / "tests")) {
            // The findings under hardening are sorted by target and the target's own are already
            // in the list. Without this test it would get those twice, and the other targets' as
            // well.
            if (layer.path().filename() != "hardening") {
                addFiles(layer.path() / "fixtures", files);
            }
        }
        addFiles(Source / "samples", files);
    }
    return files;
}

class FuzzReplayTest : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzReplayTest, EveryKeptInputHoldsTheProperties) {
    const Target& target = GetParam();
    const std::vector<fs::path> inputs = inputsOf(target);
    // With no inputs the loop below would pass without having checked anything.
    ASSERT_FALSE(inputs.empty()) << "no inputs for " << target.name;
    for (const fs::path& input : inputs) {
        const std::string bytes = readBytes(input.string());
        // Caught inside the loop, so one bad input does not hide the ones after it.
        try {
            target.entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        } catch (const std::exception& e) {
            ADD_FAILURE() << input.lexically_relative(Source).string() << ": " << e.what();
        }
    }
}

// The last argument names each test after its target, such as
// Targets/FuzzReplayTest.EveryKeptInputHoldsTheProperties/settings, so a single target can be
// picked with a filter.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplayTest,
                         ::testing::Values(Target{"rtf_reader", ReplayRtfReader, true},
                                           Target{"strip_html", ReplayStripHtml, true},
                                           Target{"document_lines", ReplayDocumentLines, true},
                                           Target{"statistics", ReplayStatistics, true},
                                           Target{"word_lists", ReplayWordLists, true},
                                           Target{"settings", ReplaySettings, false},
                                           Target{"hand_over", ReplayHandOver, false},
                                           Target{"docx_reader", ReplayDocxReader, false},
                                           Target{"odt_reader", ReplayOdtReader, false},
                                           Target{"standard", ReplayStandard, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
