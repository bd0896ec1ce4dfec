// SPDX-License-Identifier: MIT
// A thread object in the manner of the form library's thread class: created
// suspended, started by Resume, stopped by a polled terminate request, with a
// synchronous call into the main thread and a free that waits for the body.
#pragma once

#include "Classes.h"

#include <atomic>
#include <thread>

namespace forms {

class TThread : public TObject {
public:
    // Always created suspended: the body is a virtual of the derived class,
    // so it may only start once the derived object is complete.
    TThread();
    // The body must have ended or never started: a started thread is
    // released with Free().
    ~TThread() override;

    // Starts the body; only the first call that succeeds does anything.
    // Raises std::system_error when the system cannot make the thread.
    void Resume();
    void Terminate();  // sets the request and nothing else
    bool Terminated() const;

    // Sets the terminate request, waits for the body while running the calls
    // it queues for the main thread, then deletes the object. A thread that
    // was never resumed ends without running its body. Main thread only.
    void Free();

    // Runs the queued synchronous calls on the main thread, in the order they
    // were queued; returns whether any ran.
    static bool CheckSynchronize();

protected:
    virtual void Execute() = 0;

    // Queues Method for the main thread, wakes its loop and blocks until
    // Method has run there; an exception thrown by Method is rethrown here.
    // On the main thread itself Method runs at once.
    void Synchronize(TThreadMethod Method);

private:
    void Run();

    std::thread thread_;
    std::atomic<bool> terminated_{false};
    bool finished_ = false;  // guarded by the synchronisation mutex
    bool started_ = false;
};

}  // namespace forms
