// SPDX-License-Identifier: MIT
// The main of the tests that make windows: the process set up as the
// program's main sets it up, before the first test.
#include <gmock/gmock.h>

#include "Process.h"

int main(int argc, char** argv) {
    forms::SetupProcess();
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
