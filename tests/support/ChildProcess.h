// SPDX-License-Identifier: MIT
// Runs one test of this same program in a child process with a changed
// environment, for what can only be seen from outside: the process's exit,
// or a library search path fixed at start-up.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

struct ChildResult {
    int exitCode = -1;   // -1 when it did not exit normally
    std::string output;  // stdout and stderr together
};

// The private-server runner, as a prefix: the child gets an X server of its
// own, made with `arguments` (with-xvfb.sh's options).
inline std::string OnOwnXServer(const std::string& arguments) {
    const auto script = std::filesystem::path(__FILE__).parent_path() / "../../scripts/with-xvfb.sh";
    return script.string() + " " + arguments + " --";
}

// True inside the child that RunTestInChild started.
inline bool InChild() { return std::getenv("DUNREL_TEST_CHILD") != nullptr; }

// `prefix` goes before the program (an `env` assignment list or a wrapper).
inline ChildResult RunTestInChild(const std::string& prefix) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    self[n > 0 ? n : 0] = '\0';
    const std::string command = "env DUNREL_TEST_CHILD=1 " + prefix + " '" + self + "' --gtest_filter='" +
                                test->test_suite_name() + "." + test->name() + "' 2>&1";
    ChildResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[4096];
    std::size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, got);
    int status = pclose(pipe);
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

// For a test whose body runs in the child: true in the child, which goes on
// with the body; in the parent, runs the child and checks that it passed.
inline bool RunsInChild(const std::string& prefix) {
    if (InChild()) return true;
    const ChildResult child = RunTestInChild(prefix);
    EXPECT_EQ(child.exitCode, 0) << child.output;
    EXPECT_THAT(child.output, testing::HasSubstr("[  PASSED  ] 1 test."));
    return false;
}
