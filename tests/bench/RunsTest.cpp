// SPDX-License-Identifier: MIT
// The bench's rounds with fake runs that fail: a failed run voids its own
// round and no other, and a start that shows no frame gives no time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "Runs.h"

namespace {

// A run that prints its figures as the real ones do and ends as told.
Runs::Run Fake(const char* fps, int exitCode) {
    return Runs::Child(
        {"/bin/sh", "-c",
         std::string("echo c32.fps ") + fps + "; echo windows 10x10+0+0; exit " + std::to_string(exitCode)});
}

TEST(Rounds, AFailedRunVoidsItsRoundAndLeavesTheOthersPaired) {
    const Runs::Run failed = Fake("55", 3);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.readings.at("c32.fps"), 55);  // printed, but not counted
    const std::vector<Runs::Run> program = {Fake("60", 0), failed, Fake("90", 0), Fake("40", 0)};
    const std::vector<Runs::Run> reference = {Fake("30", 0), Fake("50", 0), Fake("45", 0), Fake("0", 0)};
    EXPECT_TRUE(program[0].ok);
    EXPECT_EQ(program[0].windows, "10x10+0+0");

    const Runs::Column column = Runs::ColumnOf(program, "c32.fps");
    EXPECT_EQ(column, (Runs::Column{60, std::nullopt, 90, 40}));
    EXPECT_EQ(Runs::ColumnOf(program, "c127.fps"), Runs::Column(4, std::nullopt));

    // Rounds 1 and 3 are void (a failed run, a reference of no frames);
    // rounds 0 and 2 keep their own partners.
    const Runs::Pairs pairs = Runs::PairRatios(column, Runs::ColumnOf(reference, "c32.fps"));
    EXPECT_EQ(pairs.ratios, (std::vector<double>{2, 2}));
    EXPECT_EQ(pairs.voided, 2);
    EXPECT_EQ(Runs::Ratios(pairs), "median 2.000 (min 2.000, max 2.000), 2 round(s) void");
    EXPECT_EQ(Runs::Ratios(Runs::PairRatios({std::nullopt}, {1.0})), "no round counted, 1 void");
}

TEST(Rounds, AStartWithoutAFrameGivesNoTime) {
    // Ends at once without a frame; and one that outlasts the time allowed.
    EXPECT_EQ(Runs::StartUpMs("/bin/false", ""), std::nullopt);
    const std::string waits = testing::TempDir() + "dunrel-waits";
    std::ofstream(waits) << "#!/bin/sh\nexec sleep 30\n";
    std::filesystem::permissions(waits, std::filesystem::perms::owner_all);
    EXPECT_EQ(Runs::StartUpMs(waits, "", 0.2), std::nullopt);
    std::filesystem::remove(waits);
    const Runs::Column startUps = {120.0, std::nullopt, 130.0};
    EXPECT_EQ(Runs::Present(startUps), (std::vector<double>{120, 130}));
    EXPECT_EQ(Runs::PairRatios(startUps, {100.0, 100.0, 100.0}).ratios, (std::vector<double>{1.2, 1.3}));
}

}  // namespace
