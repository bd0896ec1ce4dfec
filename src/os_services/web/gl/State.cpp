// SPDX-License-Identifier: MIT
#include "State.h"

namespace webgl {

namespace {
State state;
}

State& Gl() { return state; }

void ResetState() { state = State{}; }

}  // namespace webgl
