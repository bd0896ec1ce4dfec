// The program's speed and memory figures, each printed beside its reference
// or target. Prints, asserts nothing. Run on a private 1920x1080 Xvfb:
//   dunrel_bench <path of dunrel> <path of the first-swap shim>
#include <FL/Fl.H>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "AllocationCounter.h"
#include "Forms.h"
#include "MyRenderer.h"
#include "OsServices.h"
#include "RenderForm.h"
#include "Thread.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(p * (values.size() - 1))];
}

void Figure(const char* what, double value, const char* unit, const std::string& against) {
    std::printf("%-58s %10.3f %-6s %s\n", what, value, unit, against.c_str());
    std::fflush(stdout);
}

std::string Text(const char* format, double value) {
    char text[96];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// ---- the render thread's synchronous call --------------------------------

class Pinger : public forms::TThread {
public:
    std::vector<double> micros;
    std::atomic<bool> done{false};

protected:
    void Execute() override {
        const auto empty = forms::TThreadMethod::Bind<&Pinger::Nothing>(this);
        micros.reserve(kCalls);
        for (int i = 0; i < kCalls; ++i) {
            const auto start = Clock::now();
            Synchronize(empty);
            micros.push_back(Seconds(Clock::now() - start) * 1e6);
        }
        done = true;
        Fl::awake();
    }

private:
    static constexpr int kCalls = 10000;
    void Nothing() {}
};

void RoundTrip() {
    auto* pinger = new Pinger;
    pinger->Resume();
    while (!pinger->done) Fl::wait(0.1);
    const auto micros = pinger->micros;
    pinger->Free();
    Figure("synchronous call round trip, median (10000 calls)", Percentile(micros, 0.5), "us",
           "target <= 20");
    Figure("synchronous call round trip, p99", Percentile(micros, 0.99), "us", "target <= 200");
}

// ---- where a frame's time goes -------------------------------------------

// Splits the frame period into the frame itself (from its glClear until the
// render thread is back from the hand-off and starts its sleep), the sleep,
// and the way back (from the end of the sleep to the next glClear: the
// render thread's tick readings, the hand-off and the main loop's wake-up).
// The hooks are the frame's glClear and the process's one-millisecond sleep,
// which still sleeps as before. In the bare loop the frame part includes its
// Fl::check and the way back is only its tick readings.
namespace phases {

struct Frame {
    Clock::time_point clear, sleepStart, sleepEnd;
};

constexpr size_t kFrames = 4096;
Frame frames[kFrames];
std::atomic<size_t> count{0};
std::atomic<bool> recording{false};
long faultsAtStart = 0;
decltype(gl::glClear) realClear = nullptr;

// Page faults of the calling thread, the main thread here: a heap that is
// given back to the system and taken again every frame shows as faults.
long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

void Clear(GLbitfield mask) {
    if (recording.load()) {
        const size_t n = count.load();
        if (n < kFrames) frames[n].clear = Clock::now();
    }
    realClear(mask);
}

void Sleep(os::DWORD ms) {
    const bool on = recording.load();
    const size_t n = count.load();
    if (on && n < kFrames) frames[n].sleepStart = Clock::now();
    timespec left{0, long(ms) * 1000000L};
    while (nanosleep(&left, &left) == -1 && errno == EINTR) {}
    if (on && n < kFrames) {
        frames[n].sleepEnd = Clock::now();
        count.store(n + 1);
    }
}

void Install() {
    realClear = gl::glClear;
    gl::glClear = Clear;
    os::SetClockForTesting(nullptr, Sleep);
}

void Start() {
    count = 0;
    faultsAtStart = MinorFaults();
    recording = true;
}

// Medians in milliseconds over the frames recorded since Start, and the main
// thread's page faults per frame.
void Print(const char* who) {
    recording = false;
    const long faults = MinorFaults() - faultsAtStart;
    const size_t n = count.load();
    std::vector<double> frame, sleep, back;
    // Frames whose clear fell before Start have no start time.
    for (size_t i = 1; i + 1 < n; ++i) {
        frame.push_back(Seconds(frames[i].sleepStart - frames[i].clear) * 1e3);
        sleep.push_back(Seconds(frames[i].sleepEnd - frames[i].sleepStart) * 1e3);
        back.push_back(Seconds(frames[i + 1].clear - frames[i].sleepEnd) * 1e3);
    }
    if (frame.empty()) return;
    std::printf(
        "  %-13s %4zu frames: frame %7.3f ms, sleep %6.3f ms, way back %6.3f ms (p90 %.3f); "
        "page faults %.1f per frame\n",
        who, frame.size(), Percentile(frame, 0.5), Percentile(sleep, 0.5), Percentile(back, 0.5),
        Percentile(back, 0.9), double(faults) / n);
    std::fflush(stdout);
}

}  // namespace phases

// ---- the same frames without the render thread ---------------------------

struct LoopFigures {
    double fps;
    double newsPerFrame;
    double mallocsPerFrame;
};

// Draws frames on the main thread as the render thread paces them, with the
// same one-millisecond sleep but no hand-off.
LoopFigures BareLoop(CmyRenderer& r, double seconds) {
    const auto counted = [&](auto&& body) {
        const auto news = AllocationCounter::News(), mallocs = AllocationCounter::Mallocs();
        const long frames = body();
        return LoopFigures{0, double(AllocationCounter::News() - news) / frames,
                           double(AllocationCounter::Mallocs() - mallocs) / frames};
    };
    const auto start = Clock::now();
    long frames = 0;
    LoopFigures figures = counted([&] {
        std::uint32_t previous = os::GetTickCount();
        while (Seconds(Clock::now() - start) < seconds) {
            r.FrameMs = os::GetTickCount() - previous;
            previous = os::GetTickCount();
            r.ElapsedMs = previous - r.StartTick;
            r.RenderFrame();
            Fl::check();
            os::Sleep(1);
            ++frames;
        }
        return frames;
    });
    figures.fps = frames / Seconds(Clock::now() - start);
    return figures;
}

// Scene_Draw at the given complexity, whole with real GL or with every GL
// call of the surface turned into nothing, leaving the heights and normals.
double SceneDrawMs(CmyRenderer& r, int complexity, bool realGL) {
    r.Scene_Complexity = complexity;
    const auto drawElements = gl::glDrawElements;
    const auto vertexPointer = gl::glVertexPointer;
    const auto normalPointer = gl::glNormalPointer;
    const auto polygonMode = gl::glPolygonMode;
    if (!realGL) {
        gl::glDrawElements = [](GLenum, GLsizei, GLenum, const void*) {};
        gl::glVertexPointer = [](GLint, GLenum, GLsizei, const void*) {};
        gl::glNormalPointer = [](GLenum, GLsizei, const void*) {};
        gl::glPolygonMode = [](GLenum, GLenum) {};
    }
    std::vector<double> ms;
    for (int i = 0; i < 300; ++i) {
        r.ElapsedMs += 7;
        const auto start = Clock::now();
        r.Scene_Draw();
        ms.push_back(Seconds(Clock::now() - start) * 1e3);
    }
    gl::glDrawElements = drawElements;
    gl::glVertexPointer = vertexPointer;
    gl::glNormalPointer = normalPointer;
    gl::glPolygonMode = polygonMode;
    return Percentile(ms, 0.5);
}

// ---- the real window and render thread -----------------------------------

struct RealRun {
    // Room for the readouts up front: the allocation count must not see the
    // benchmark's own bookkeeping.
    RealRun() {
        fps[0].reserve(5);
        fps[1].reserve(5);
    }
    std::vector<double> fps[2];
    double frames = 0;
    long news = 0, mallocs = 0;
    int phase = 0;
};

void PrintFrameFigures(const RealRun& run, const std::vector<LoopFigures>& bare) {
    const double real32 = Percentile(run.fps[0], 0.5), real127 = Percentile(run.fps[1], 0.5);
    Figure(
        "frame rate, program, C = 32 (median of 5 readouts)", real32, "fps",
        Text("bare loop %.1f fps; ", bare[0].fps) + Text("ratio %.3f, target >= 0.97", real32 / bare[0].fps));
    Figure("frame rate, program, C = 127", real127, "fps",
           Text("bare loop %.1f fps; ", bare[1].fps) +
               Text("ratio %.3f, target >= 0.97", real127 / bare[1].fps));
    // The window spans five seconds, so five readout updates fall in it too.
    Figure("operator new per frame, program, steady state", run.news / run.frames, "",
           Text("target 0; bare loop %.2f; ", bare[0].newsPerFrame) +
               Text("%.0f in all over 5 s with 5 readouts", double(run.news)));
    Figure("malloc per frame, program (Mesa and X included)", run.mallocs / run.frames, "",
           Text("bare loop %.2f", bare[0].mallocsPerFrame));
}

// With the render thread ended: the same renderer, window and panels, its
// frames drawn by the bare loop; then the surface's compute alone.
void BareTick(void* data) {
    auto& run = *static_cast<RealRun*>(data);
    CmyRenderer& r = *RenderForm->Renderer;
    r.MakeCurrent();
    std::vector<LoopFigures> bare;
    for (int complexity : {32, 127}) {
        r.Scene_Complexity = complexity;
        BareLoop(r, 2.0);  // settle
        phases::Start();
        bare.push_back(BareLoop(r, 5.0));
        phases::Print(complexity == 32 ? "bare C=32" : "bare C=127");
    }
    PrintFrameFigures(run, bare);
    Figure("Scene_Draw heights and normals at C = 127 (GL calls void)", SceneDrawMs(r, 127, false), "ms",
           "target <= 0.3");
    Figure("Scene_Draw whole at C = 127 with llvmpipe, no swap", SceneDrawMs(r, 127, true), "ms",
           "reference");
    // The figures are out; the window's teardown is no part of them.
    std::_Exit(0);
}

// Once a second on the main thread: settle 3 s, read the rate 5 times at
// C = 32 while counting allocations, switch to 127, settle, read 5 times.
void RealTick(void* data) {
    auto& run = *static_cast<RealRun*>(data);
    CmyRenderer* r = RenderForm->Renderer;
    const int step = run.phase++;
    const double fps = r->FPS.load();
    static long news, mallocs;

    if (step == 3) {
        news = AllocationCounter::News();
        mallocs = AllocationCounter::Mallocs();
    }
    if (step >= 4 && step <= 8) {
        run.fps[0].push_back(fps);
        run.frames += fps;  // one second at this rate
    }
    if (step == 8) {
        run.news = AllocationCounter::News() - news;
        run.mallocs = AllocationCounter::Mallocs() - mallocs;
        r->Scene_Complexity = 127;
    }
    if (step == 4 || step == 12) phases::Start();
    if (step == 8) phases::Print("program C=32");
    if (step >= 12) run.fps[1].push_back(fps);
    if (step == 16) {
        phases::Print("program C=127");
        // The render thread stops; its last steps run in the loop meanwhile.
        r->Terminate();
        Fl::add_timeout(1.0, BareTick, data);
        return;
    }
    Fl::repeat_timeout(1.0, RealTick, data);
}

// ---- the real program from outside ----------------------------------------

pid_t Spawn(const std::string& binary, const std::vector<std::string>& extraEnv) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string path = binary;
    char* argv[] = {path.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, envp.data()) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    return pid;
}

void Stop(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

long long MonotonicNs() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

void StartUp(const std::string& binary, const std::string& shim) {
    const std::string log = "/tmp/dunrel-first-swap-" + std::to_string(getpid());
    std::vector<double> ms;
    for (int run = 0; run < 7; ++run) {
        std::remove(log.c_str());
        const long long start = MonotonicNs();
        const pid_t pid = Spawn(binary, {"LD_PRELOAD=" + shim, "DUNREL_FIRST_SWAP_LOG=" + log});
        long long swapped = 0;
        for (int i = 0; i < 10000 && !swapped; ++i) {
            std::ifstream in(log);
            if (!(in >> swapped)) swapped = 0;
            if (!swapped) usleep(1000);
        }
        Stop(pid);
        if (swapped) ms.push_back((swapped - start) / 1e6);
    }
    std::remove(log.c_str());
    if (ms.empty()) {
        std::printf("start-up: no swapped frame seen\n");
        return;
    }
    Figure("process start to first swapped frame, median of 7", Percentile(ms, 0.5), "ms",
           "target <= 300; best " + Text("%.1f", Percentile(ms, 0)));
}

long ResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
    }
    return -1;
}

void Resident(const std::string& binary) {
    const pid_t pid = Spawn(binary, {});
    std::this_thread::sleep_for(std::chrono::seconds(10));
    Figure("resident memory of the program after 10 s", ResidentKb(pid) / 1024.0, "MB",
           "growth over minutes: make soak");
    Stop(pid);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <dunrel binary> <first-swap shim>\n", argv[0]);
        return 2;
    }
    std::printf("Dunrel figures on %s, screen %dx%d\n", std::getenv("DISPLAY"), 1920, 1080);
    StartUp(argv[1], argv[2]);
    Resident(argv[1]);

    os::SetupHeap();
    forms::Application->Initialize();
    os::PrepareWindowVisual(CGLR::PixelFormatRequest());
    RoundTrip();

    RealRun run;
    forms::Application->CreateForm(RenderForm);
    phases::Install();
    Fl::add_timeout(1.0, RealTick, &run);
    forms::Application->Run();
    return 0;
}
