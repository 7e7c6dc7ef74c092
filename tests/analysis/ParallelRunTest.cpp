// SPDX-License-Identifier: GPL-3.0-or-later
// The engine that measures many documents: reports in the order of the items with a bounded
// look-ahead, and cancelling from within a report while other workers wait for room.
#include "analysis/ParallelRun.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

TEST(ParallelRun, ByIndexReportsEveryItemOnceInOrderAndTakesAtMostTwiceTheWorkersAhead) {
    struct Case {
        std::size_t items;
        unsigned workers;
    };
    const Case cases[] = {{0, 2}, {1, 1}, {3, 8}, {40, 1}, {40, 2}, {40, 3}, {200, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.items) + " items, " + std::to_string(c.workers) + " workers");
        const std::size_t ahead = 2 * std::min<std::size_t>(c.workers, c.items);
        std::atomic<std::size_t> reportedCount = 0;
        std::atomic<std::size_t> tooFarAhead = 0;
        std::vector<std::size_t> reported;
        const auto run = measureInParallel<std::size_t>(
            c.items, c.workers, ReportOrder::ByIndex,
            [&](std::size_t index, std::stop_token) {
                if (index >= reportedCount + ahead) {
                    ++tooFarAhead;
                }
                // The even items take longer, so the odd ones after them are done first.
                if (index % 2 == 0) {
                    std::this_thread::sleep_for(std::chrono::microseconds(300));
                }
                return index * 10;
            },
            [&](std::size_t index, std::size_t result) {
                EXPECT_EQ(result, index * 10);
                reported.push_back(index);
                ++reportedCount;
            });
        run->wait();
        std::vector<std::size_t> expected(c.items);
        for (std::size_t i = 0; i < c.items; ++i) {
            expected[i] = i;
        }
        EXPECT_EQ(reported, expected);
        EXPECT_EQ(tooFarAhead.load(), 0U);
    }
}

// The first item is slow, so the others fill the look-ahead and their workers wait for room;
// its report cancels, and every worker still stops.
TEST(ParallelRun, ByIndexCancelledFromAReportStopsWorkersThatWaitForRoom) {
    std::atomic<int> reports = 0;
    std::atomic<int> measured = 0;
    ParallelRun* running = nullptr;
    std::atomic<bool> known = false;
    const auto run = measureInParallel<int>(
        100, 4, ReportOrder::ByIndex,
        [&](std::size_t index, std::stop_token) {
            ++measured;
            if (index == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            return 0;
        },
        [&](std::size_t, int) {
            while (!known) {
                std::this_thread::yield();
            }
            if (++reports == 1) {
                running->cancel();
            }
        });
    running = run.get();
    known = true;
    run->wait();
    EXPECT_EQ(reports.load(), 1) << "nothing is reported after the cancel";
    EXPECT_LE(measured.load(), 8) << "no item is started beyond the look-ahead";
}

} // namespace
