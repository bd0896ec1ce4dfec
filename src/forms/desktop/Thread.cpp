// SPDX-License-Identifier: MIT
// The thread class where the platform has threads: the body runs on a thread
// of its own, which Free joins.
#include "Thread.h"
#include "OsServices.h"

namespace forms {

void TThread::Resume() {
    if (started_) return;
    // Started only once the system has made the thread: when it cannot,
    // std::system_error leaves and Free has nothing to wait for.
    thread_ = std::thread(&TThread::Run, this);
    started_ = true;
}

void TThread::Run() {
    try {
        Execute();
    } catch (...) {
        // A body that throws just ends; nobody is there to be told.
    }
    Finished();
}

void TThread::Free() {
    Terminate();
    if (started_) {
        RunQueuedUntilFinished();
        thread_.join();
    }
    delete this;
}

void TThread::Pause(unsigned milliseconds) { os::Sleep(milliseconds); }

}  // namespace forms
