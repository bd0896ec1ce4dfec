// SPDX-License-Identifier: MIT
// The program's speed and memory figures, each printed beside its reference
// from the same run: a bare loop that draws the same scene with the same
// renderer on one thread (dunrel_bare). Program and bare loop run in
// processes of their own, paired and interleaved, so that a busy machine
// slows both alike; the frames also side by side, when a second server is
// named. Prints, asserts nothing. Run on a private 1920x1080 Xvfb:
//   [DUNREL_BENCH_DISPLAY2=:n DUNREL_BENCH_XAUTHORITY2=file]
//   dunrel_bench <dunrel> <first-swap shim> <dunrel_bare>
//   dunrel_bench --program        (run by the bench: the program's frames)
#include <FL/Fl.H>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "ChildWindows.h"
#include "Forms.h"
#include "FrameProbe.h"
#include "MyRenderer.h"
#include "OsServices.h"
#include "RenderForm.h"
#include "Thread.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(p * (values.size() - 1))];
}

std::string Text(const char* format, double value) {
    char text[96];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

void Figure(const char* what, double value, const char* unit, const std::string& against) {
    std::printf("%-56s %9.3f %-4s %s\n", what, value, unit, against.c_str());
    std::fflush(stdout);
}

// The median of paired ratios with their range.
std::string Ratios(const std::vector<double>& ratios) {
    return Text("median %.3f", Percentile(ratios, 0.5)) + Text(" (min %.3f", Percentile(ratios, 0)) +
           Text(", max %.3f)", Percentile(ratios, 1));
}

// ==== in the child: the real window and render thread ======================

using FrameProbe::kMeasure;
using FrameProbe::kSettle;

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
    std::printf("sync.median %.3f\nsync.p99 %.3f\n", Percentile(micros, 0.5), Percentile(micros, 0.99));
}

// Each step a timeout on the main thread, between frames: settle at
// C = 32, measure, switch to 127, settle, measure.
void ProgramTick(void*) {
    static int step = 0;
    CmyRenderer* r = RenderForm->Renderer;
    switch (step++) {
    case 0:
        std::printf("windows %s\n", ChildWindows::Geometry(RenderForm->Handle()).c_str());
        FrameProbe::Start();
        Fl::add_timeout(kMeasure, ProgramTick);
        break;
    case 1:
        FrameProbe::Write(stdout, "c32", FrameProbe::Stop());
        r->Scene_Complexity = 127;
        Fl::add_timeout(kSettle, ProgramTick);
        break;
    case 2:
        FrameProbe::Start();
        Fl::add_timeout(kMeasure, ProgramTick);
        break;
    default:
        FrameProbe::Write(stdout, "c127", FrameProbe::Stop());
        std::_Exit(0);  // the window's teardown is no part of the figures
    }
}

int ProgramFigures() {
    os::SetupHeap();
    forms::Application->Initialize();
    os::PrepareWindowVisual(CGLR::PixelFormatRequest());
    RoundTrip();
    forms::Application->CreateForm(RenderForm);
    FrameProbe::Install();
    Fl::add_timeout(kSettle, ProgramTick);
    forms::Application->Run();
    return 0;
}

// ==== in the bench: processes ===============================================

pid_t Spawn(const std::vector<std::string>& command, const std::vector<std::string>& extraEnv,
            int outFd = -1) {
    // An extra entry replaces the inherited one of its name.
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
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = command;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outFd >= 0) posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) {
        std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(failed));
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

// Spawn to the first frame presented, in ms; 0 when none came in 10 s.
double StartUpMs(const std::string& binary, const std::string& shim) {
    const std::string log = "/tmp/dunrel-first-swap-" + std::to_string(getpid());
    std::remove(log.c_str());
    const long long start = MonotonicNs();
    const pid_t pid = Spawn({binary}, {"LD_PRELOAD=" + shim, "DUNREL_FIRST_SWAP_LOG=" + log});
    long long swapped = 0;
    while (!swapped && MonotonicNs() - start < 10'000'000'000LL) {
        std::ifstream in(log);
        if (!(in >> swapped)) swapped = 0;
        if (!swapped) usleep(500);
    }
    Stop(pid);
    std::remove(log.c_str());
    return swapped ? (swapped - start) / 1e6 : 0;
}

double ResidentMb(const std::string& binary, int seconds) {
    const pid_t pid = Spawn({binary}, {});
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    long kb = -1;
    while (status >> key)
        if (key == "VmRSS:" && status >> kb) break;
    Stop(pid);
    return kb / 1024.0;
}

using Readings = std::map<std::string, double>;

// Runs one child that prints "name value" lines and ends; its readings. A
// value that is no number is the geometry of the program's windows.
Readings Child(const std::vector<std::string>& command, std::string* windows = nullptr,
               const std::vector<std::string>& env = {}) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const pid_t pid = Spawn(command, env, pipeFds[1]);
    close(pipeFds[1]);
    Readings readings;
    FILE* in = fdopen(pipeFds[0], "r");
    char name[64], value[512];
    while (std::fscanf(in, "%63s %511s", name, value) == 2) {
        char* end = nullptr;
        const double number = std::strtod(value, &end);
        if (*end == '\0')
            readings[name] = number;
        else if (windows && std::strcmp(name, "windows") == 0)
            *windows = value;
    }
    std::fclose(in);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "%s ended abnormally (status %d)\n", command[0].c_str(), status);
    return readings;
}

std::vector<double> Column(const std::vector<Readings>& runs, const std::string& name) {
    std::vector<double> values;
    for (const auto& r : runs)
        if (r.count(name)) values.push_back(r.at(name));
    return values;
}

std::vector<double> PairRatios(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> ratios;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (b[i] > 0) ratios.push_back(a[i] / b[i]);
    return ratios;
}

void LoadAverage(const char* when) {
    std::ifstream in("/proc/loadavg");
    double one = 0, five = 0, fifteen = 0;
    in >> one >> five >> fifteen;
    std::printf("load average %s: %.2f %.2f %.2f (%u cores)\n", when, one, five, fifteen,
                std::thread::hardware_concurrency());
}

// n pairs, the program first in even pairs and the bare loop first in odd
// ones, so that a load that rises or falls during the run favours neither.
template <typename Program, typename Bare>
void InPairs(int n, Program&& program, Bare&& bare) {
    for (int i = 0; i < n; ++i) {
        if (i % 2 == 0) {
            program();
            bare();
        } else {
            bare();
            program();
        }
    }
}

void StartUpFigures(const std::string& program, const std::string& bare, const std::string& shim) {
    std::vector<double> p, b;
    InPairs(
        15, [&] { p.push_back(StartUpMs(program, shim)); }, [&] { b.push_back(StartUpMs(bare, shim)); });
    const auto ratios = PairRatios(p, b);
    Figure("start to first frame, program (median of 15)", Percentile(p, 0.5), "ms",
           Text("bare loop %.1f ms; ", Percentile(b, 0.5)) + "paired ratio " + Ratios(ratios) +
               ", target median <= 1.3");
}

void ResidentFigure(const std::string& program, const std::string& bare) {
    std::vector<double> p, b;
    InPairs(
        3, [&] { p.push_back(ResidentMb(program, 5)); }, [&] { b.push_back(ResidentMb(bare, 5)); });
    std::vector<double> diffs;
    for (size_t i = 0; i < p.size(); ++i) diffs.push_back(p[i] - b[i]);
    Figure("resident memory, program minus bare loop, after 5 s", Percentile(diffs, 0.5), "MB",
           Text("program %.1f MB, ", Percentile(p, 0.5)) + Text("bare loop %.1f MB; ", Percentile(b, 0.5)) +
               Text("range %.1f", Percentile(diffs, 0)) +
               Text(" to %.1f MB over 3 pairs", Percentile(diffs, 1)));
}

// A figure of the program's runs against the reference runs of the same
// rounds: their medians and the median of the rounds' ratios.
std::string Against(const std::vector<Readings>& p, const std::vector<Readings>& ref, const std::string& name,
                    const std::string& reference, const char* format) {
    return Text((reference + " " + format + ", ").c_str(), Percentile(Column(ref, name), 0.5)) +
           "paired ratio " + Ratios(PairRatios(Column(p, name), Column(ref, name)));
}

void FrameFigures(const std::string& self, const std::string& bare, std::string& windows) {
    constexpr int kRounds = 9;
    std::vector<Readings> p, b;
    InPairs(
        kRounds,
        [&] {
            p.push_back(Child({self, "--program"}, &windows));
        },
        [&] {
            b.push_back(Child({bare, "--figures"}));
        });
    const auto median = [](const std::vector<Readings>& runs, const std::string& name) {
        return Percentile(Column(runs, name), 0.5);
    };
    const std::string rounds = " (median of " + std::to_string(kRounds) + " rounds)";
    for (const char* c : {"c32", "c127"}) {
        const std::string k = c;
        const std::string label = k == "c32" ? "C = 32" : "C = 127";
        Figure(("frame rate, program, " + label + rounds).c_str(), median(p, k + ".fps"), "fps",
               Against(p, b, k + ".fps", "bare loop", "%.1f fps"));
        Figure(("main thread CPU per frame, program, " + label).c_str(), median(p, k + ".cpu"), "ms",
               Against(p, b, k + ".cpu", "bare loop", "%.3f ms"));
        Figure(("page faults per frame, whole process, program, " + label).c_str(), median(p, k + ".faults"),
               "", Text("bare loop %.2f", median(b, k + ".faults")));
        std::printf(
            "  %-6s split, median ms: program frame %.3f, sleep %.3f, way back %.3f; "
            "bare loop frame %.3f, sleep %.3f, way back %.3f\n",
            label.c_str(), median(p, k + ".frame"), median(p, k + ".sleep"), median(p, k + ".back"),
            median(b, k + ".frame"), median(b, k + ".sleep"), median(b, k + ".back"));
    }
    Figure("operator new per frame, program, C = 32", median(p, "c32.news"), "",
           Text("target 0; bare loop %.2f", median(b, "c32.news")));
    Figure("malloc per frame, program, C = 32 (Mesa and X too)", median(p, "c32.mallocs"), "",
           Text("bare loop %.2f", median(b, "c32.mallocs")));
    Figure("surface heights and normals, C = 127, CPU per frame", median(b, "surface.median"), "ms",
           Text("p10 %.3f", median(b, "surface.p10")) + Text(", p90 %.3f ms", median(b, "surface.p90")) +
               Text(" over %.0f frames, median of ", median(b, "surface.calls")) + std::to_string(kRounds) +
               " runs; target <= 0.3");
    Figure("synchronous call round trip, median (10000 calls)", median(p, "sync.median"), "us",
           "target <= 20");
    Figure("synchronous call round trip, p99", median(p, "sync.p99"), "us", "target <= 200");
}

// Two runs at the same time, each on a server of its own, the servers
// swapped every round: a load that comes and goes meets both alike, which
// one-after-the-other rounds on a shared machine cannot promise. Each
// slows the other, so the frame rates are lower than alone.
void SideBySide(int rounds, const std::vector<std::string>& first, const std::vector<std::string>& second,
                const std::vector<std::string>& otherServer, std::vector<Readings>& a,
                std::vector<Readings>& b) {
    for (int i = 0; i < rounds; ++i) {
        const std::vector<std::string> none;
        const auto& envA = i % 2 ? otherServer : none;
        const auto& envB = i % 2 ? none : otherServer;
        Readings ra;
        std::thread t([&] { ra = Child(first, nullptr, envA); });
        Readings rb = Child(second, nullptr, envB);
        t.join();
        a.push_back(ra);
        b.push_back(rb);
    }
}

// Against the bare loop as it is, and against the bare loop paced as the
// design asks: a second thread hands every frame over, which costs two more
// thread wake-ups per frame that every program of this design pays. What
// the program costs beyond that is its own.
void SideBySideFigures(const std::string& self, const std::string& bare, const std::string& windows,
                       const std::vector<std::string>& otherServer) {
    constexpr int kRounds = 10, kWindowRounds = 6;
    std::vector<Readings> p, b, p2, q, w, b2;
    SideBySide(kRounds, {self, "--program"}, {bare, "--figures"}, otherServer, p, b);
    SideBySide(kRounds, {self, "--program"}, {bare, "--figures", "--paced"}, otherServer, p2, q);
    // Whether the panels' windows cost the picture anything: the bare loop
    // with plain windows where they lie, beside the bare loop.
    SideBySide(kWindowRounds, {bare, "--figures", "--windows", windows}, {bare, "--figures"}, otherServer, w,
               b2);
    const std::string rounds = " (" + std::to_string(kRounds) + " rounds)";
    for (const char* c : {"c32", "c127"}) {
        const std::string k = c;
        const std::string label = k == "c32" ? "C = 32" : "C = 127";
        for (const auto* ref : {&b, &q}) {
            const auto& mine = ref == &b ? p : p2;
            const std::string reference = ref == &b ? "bare loop" : "paced bare loop";
            Figure(("side by side, frame rate, program, " + label + rounds).c_str(),
                   Percentile(Column(mine, k + ".fps"), 0.5), "fps",
                   Against(mine, *ref, k + ".fps", reference, "%.1f fps") +
                       (ref == &q ? ", target median >= 0.97" : ""));
            Figure(("side by side, main thread CPU per frame, program, " + label).c_str(),
                   Percentile(Column(mine, k + ".cpu"), 0.5), "ms",
                   Against(mine, *ref, k + ".cpu", reference, "%.3f ms"));
        }
        Figure(("side by side, frame rate, bare loop + windows, " + label).c_str(),
               Percentile(Column(w, k + ".fps"), 0.5), "fps",
               Against(w, b2, k + ".fps", "bare loop", "%.1f fps") + " over " +
                   std::to_string(kWindowRounds) + " rounds");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--program") == 0) return ProgramFigures();
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <dunrel> <first-swap shim> <dunrel_bare>\n", argv[0]);
        return 2;
    }
    const std::string program = argv[1], shim = argv[2], bare = argv[3];
    std::printf("Dunrel figures on %s, screen %dx%d; reference: the bare loop, %s\n", std::getenv("DISPLAY"),
                1920, 1080, bare.c_str());
    LoadAverage("at start");
    StartUpFigures(program, bare, shim);
    ResidentFigure(program, bare);
    std::string windows = "none";
    FrameFigures(argv[0], bare, windows);
    std::printf("the program's windows over the picture: %s\n", windows.c_str());
    // The second server comes from the caller, as the first one does.
    const char* display2 = std::getenv("DUNREL_BENCH_DISPLAY2");
    const char* auth2 = std::getenv("DUNREL_BENCH_XAUTHORITY2");
    if (display2 && auth2)
        SideBySideFigures(argv[0], bare, windows,
                          {std::string("DISPLAY=") + display2, std::string("XAUTHORITY=") + auth2});
    else
        std::printf(
            "side by side: skipped, no second server (DUNREL_BENCH_DISPLAY2, DUNREL_BENCH_XAUTHORITY2)\n");
    LoadAverage("at end");
    return 0;
}
