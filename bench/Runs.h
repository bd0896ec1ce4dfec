// SPDX-License-Identifier: MIT
// The bench's runs: processes spawned and read, and the rounds that pair a
// program's run with its reference's. A run that fails voids its round, and
// a start-up that shows no frame counts nowhere: a missing reading never
// shifts the pairs after it.
#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Runs {

// One child's "name value" lines. A run that ended abnormally keeps what it
// printed, but none of it counts.
struct Run {
    bool ok = false;
    std::map<std::string, double> readings;
    std::string windows;  // the one value that is no number
};

// An extra environment entry replaces the inherited one of its name.
pid_t Spawn(const std::vector<std::string>& command, const std::vector<std::string>& extraEnv,
            int outFd = -1);
void Stop(pid_t pid);

// Runs the command to its end and reads its lines.
Run Child(const std::vector<std::string>& command, const std::vector<std::string>& env = {});

// Spawn to the first frame presented, in ms, noted by the first-swap shim;
// none when the process showed no frame within the time or ended first.
std::optional<double> StartUpMs(const std::string& binary, const std::string& shim,
                                double timeoutSeconds = 10);

// One reading per round; none where the run failed or lacks it.
using Column = std::vector<std::optional<double>>;
Column ColumnOf(const std::vector<Run>& runs, const std::string& name);

// The readings there are.
std::vector<double> Present(const Column& column);
double Percentile(std::vector<double> values, double p);

// a / b of each round in which both have a reading and b is above 0; the
// other rounds are void.
struct Pairs {
    std::vector<double> ratios;
    int voided = 0;
};
Pairs PairRatios(const Column& a, const Column& b);

// "median r (min r, max r)", and how many rounds were void, if any.
std::string Ratios(const Pairs& pairs);

}  // namespace Runs
