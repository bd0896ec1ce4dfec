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
    // The body. This one runs the steps below in their order; a body that
    // blocks in one piece runs only where the thread is a thread of its own.
    virtual void Execute();

    // A body in steps, for a thread that paces its work: BeginSteps once,
    // then Step until the terminate request, then EndSteps. The platform's
    // half of this class schedules them: a thread of its own runs them one
    // after another, a host that owns the loop (a browser) one Step per
    // frame of its own.
    virtual void BeginSteps() {}
    virtual void Step() {}
    virtual void EndSteps() {}

    // The pause a step leaves the main thread between two hand-overs: a
    // sleep on a thread of its own, nothing where the host paces the steps.
    void Pause(unsigned milliseconds);

    // Queues Method for the main thread, wakes its loop and blocks until
    // Method has run there; an exception thrown by Method is rethrown here.
    // On the main thread itself Method runs at once.
    void Synchronize(TThreadMethod Method);

private:
    void Run();
    // Marks the body ended, for a Free that waits on it.
    void Finished();
    // Runs the calls the body queues until it has ended. Main thread only.
    void RunQueuedUntilFinished();

    std::thread thread_;
    std::atomic<bool> terminated_{false};
    bool finished_ = false;  // guarded by the synchronisation mutex
    bool started_ = false;
};

}  // namespace forms
