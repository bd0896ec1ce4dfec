// SPDX-License-Identifier: MIT
#include "Runs.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

// Starts programs, collects what they report and compares their readings round by round. Child
// runs a command through Spawn with its output on a pipe and parses the lines into a Run;
// StartUpMs instead polls a log for the time of the first frame and stops the process. ColumnOf
// takes one reading out of a list of runs, PairRatios divides two such columns, and Ratios puts
// the result into words. Missing readings stay in a column as empty entries, so that the same
// index means the same round in both.
extern char** environ;

namespace Runs {

pid_t Spawn(const std::vector<std::string>& command, const std::vector<std::string>& extraEnv, int outFd) {
    // Compares up to and including the '=', so PATH=a matches PATH=b but not PATHS=b. An extra
    // entry must contain '=': without one, n + 1 wraps to 0 and it would match every inherited
    // entry.
    const auto named = [](const std::string& entry, const std::string& other) {
        const size_t n = entry.find('=');
        return other.compare(0, n + 1, entry, 0, n + 1) == 0;
    };
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (std::none_of(extraEnv.begin(), extraEnv.end(),
                         [&](const std::string& x) { return named(x, entry); }))
            env.push_back(entry);
    }
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> envp, argv;
    // The pointers lead into the strings of env, which must not change from here until the spawn.
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = command;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outFd >= 0) posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    pid_t pid = 0;
    // Takes argv[0] as a path, without a search through PATH, and returns the error number itself
    // instead of setting errno.
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) {
        std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(failed));
        std::exit(1);
    }
    return pid;
}

// Waiting after the kill reaps the process, so no zombie is left. The pid must not have been
// waited for already, since its number could then belong to another process.
void Stop(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

Run Child(const std::vector<std::string>& command, const std::vector<std::string>& env) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const pid_t pid = Spawn(command, env, pipeFds[1]);
    // While the parent holds a write end open, the reading loop would never meet the end of the
    // pipe.
    close(pipeFds[1]);
    Run run;
    FILE* in = fdopen(pipeFds[0], "r");
    char name[64], value[512];
    while (std::fscanf(in, "%63s %511s", name, value) == 2) {
        char* end = nullptr;
        const double number = std::strtod(value, &end);
        // Only a value that is a number to its last character becomes a reading: 59.9 does, 59.9x
        // does not.
        if (*end == '\0')
            run.readings[name] = number;
        else if (std::strcmp(name, "windows") == 0)
            run.windows = value;
    }
    std::fclose(in);
    int status = 0;
    // Waits after reading to the end; the other way round, a child that filled the pipe would
    // block for good.
    waitpid(pid, &status, 0);
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!run.ok)
        std::printf("  run void: %s ended abnormally (status %d); its round is not counted\n",
                    command[0].c_str(), status);
    return run;
}

namespace {

long long MonotonicNs() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

}  // namespace

std::optional<double> StartUpMs(const std::string& binary, const std::string& shim, double timeoutSeconds) {
    const std::string log = "/tmp/dunrel-first-swap-" + std::to_string(getpid());
    // A log left under the same name would be read as this run's first frame.
    std::remove(log.c_str());
    const long long start = MonotonicNs();
    const long long timeout = static_cast<long long>(timeoutSeconds * 1e9);
    const pid_t pid = Spawn({binary}, {"LD_PRELOAD=" + shim, "DUNREL_FIRST_SWAP_LOG=" + log});
    long long swapped = 0;
    bool ended = false;
    // The log is read once more after the process ended: its frame may
    // have come just before.
    for (;;) {
        std::ifstream in(log);
        if (!(in >> swapped)) swapped = 0;
        if (swapped || ended || MonotonicNs() - start >= timeout) break;
        ended = waitpid(pid, nullptr, WNOHANG) == pid;
        if (!ended) usleep(500);
    }
    // A process that ended has already been reaped by the waitpid above, so only a living one is
    // stopped.
    if (!ended) Stop(pid);
    std::remove(log.c_str());
    if (!swapped) return std::nullopt;
    // The logged time is read as nanoseconds on the clock of start: 250000000 later gives 250 ms.
    return (swapped - start) / 1e6;
}

Column ColumnOf(const std::vector<Run>& runs, const std::string& name) {
    Column column;
    for (const auto& r : runs) {
        const auto found = r.readings.find(name);
        // A failed run or missing reading still takes its place, which keeps the later rounds
        // aligned.
        column.push_back(r.ok && found != r.readings.end() ? std::optional(found->second) : std::nullopt);
    }
    return column;
}

std::vector<double> Present(const Column& column) {
    std::vector<double> values;
    for (const auto& v : column)
        if (v) values.push_back(*v);
    return values;
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // p runs from 0 to 1 and the index is rounded down: for four values, 0.5 gives 1.5 and so the
    // second smallest.
    return values[static_cast<size_t>(p * (values.size() - 1))];
}

Pairs PairRatios(const Column& a, const Column& b) {
    Pairs pairs;
    const size_t rounds = std::max(a.size(), b.size());
    for (size_t i = 0; i < rounds; ++i) {
        // Rounds beyond the end of the shorter column count as void, as does a b of zero, which
        // could not be divided by.
        const bool both = i < a.size() && i < b.size() && a[i] && b[i] && *b[i] > 0;
        if (both)
            pairs.ratios.push_back(*a[i] / *b[i]);
        else
            ++pairs.voided;
    }
    return pairs;
}

std::string Ratios(const Pairs& pairs) {
    if (pairs.ratios.empty()) return "no round counted, " + std::to_string(pairs.voided) + " void";
    char text[160];
    std::snprintf(text, sizeof text, "median %.3f (min %.3f, max %.3f)", Percentile(pairs.ratios, 0.5),
                  Percentile(pairs.ratios, 0), Percentile(pairs.ratios, 1));
    std::string result = text;
    if (pairs.voided) result += ", " + std::to_string(pairs.voided) + " round(s) void";
    return result;
}

}  // namespace Runs
