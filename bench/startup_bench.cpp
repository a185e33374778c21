// Start-up of the game's window to its first frame, beside a bare Qt window with one label started
// the same way in the same run. Each is a probe program started as a child, in turn, many times;
// a start lasts from the fork to the probe's word that its first frame is out, and its peak
// memory is the child's maximum resident set. The bare label is as large as the game's client
// area unless --bare-size=natural, so that both frames cost about as much to fill. Budgets are
// checked on the medians after the run; a missed one exits non-zero.
#include "startup/first_frame.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrameFd = 3;       // where a probe finds the write end of the frame pipe
constexpr int kTimeoutMs = 60000; // a probe that shows nothing in a minute has hung
constexpr double kStartupBudget = 1.5;
constexpr double kMemoryBudget = 1.3;

struct Options {
    std::string platform = "offscreen";
    int starts = 100; // of each probe
    int warmups = 3;  // of each, not counted: caches and the page cache filled
    std::string game = OLMARA_GAME_PROBE;
    std::string bare = OLMARA_BARE_PROBE;
    std::string dir = OLMARA_PROBE_DIR; // holds Image/, as the game needs
    bool naturalBare = false;           // the bare label at its own size, not the game's
    std::string samples;                // where to write every start, when given
};
Options gOptions;

struct Probe {
    const char* name;
    const std::string* path;
    bool bare;
    std::vector<double> ms;
    std::vector<double> mib;
};
Probe gGame{"game window", &gOptions.game, false, {}, {}};
Probe gBare{"bare window", &gOptions.bare, true, {}, {}};
bool gFailed = false;

// The probe's stderr, kept to be shown only when a start fails.
int gLogFd = -1;

std::vector<std::string> ProbeEnvironment() {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view entry(*e);
        if (entry.starts_with("QT_QPA_PLATFORM=") ||
            entry.starts_with(std::string(olmara::bench::kFrameFdVariable) + "=")) {
            continue;
        }
        env.emplace_back(entry);
    }
    env.push_back("QT_QPA_PLATFORM=" + gOptions.platform);
    env.push_back(std::string(olmara::bench::kFrameFdVariable) + "=" + std::to_string(kFrameFd));
    return env;
}

void ShowLog(const char* name) {
    std::fprintf(stderr, "%s: what it said:\n", name);
    std::fflush(stderr);
    char buffer[4096];
    ::lseek(gLogFd, 0, SEEK_SET);
    for (ssize_t n; (n = ::read(gLogFd, buffer, sizeof buffer)) > 0;) {
        (void)!::write(STDERR_FILENO, buffer, static_cast<std::size_t>(n));
    }
}

// One start of a probe; false when it failed, with the reason on stderr.
bool StartOnce(Probe& probe, double& ms, double& mib) {
    static const std::vector<std::string> env = ProbeEnvironment();
    std::vector<char*> envp;
    for (const std::string& e : env) {
        envp.push_back(const_cast<char*>(e.c_str()));
    }
    envp.push_back(nullptr);
    static char natural[] = "--natural";
    char* argv[] = {const_cast<char*>(probe.path->c_str()),
                    probe.bare && gOptions.naturalBare ? natural : nullptr, nullptr};
    const char* dir = gOptions.dir.c_str();

    if (::ftruncate(gLogFd, 0) != 0) {
        std::perror("startup_bench: log");
        return false;
    }
    ::lseek(gLogFd, 0, SEEK_SET);
    int frame[2];
    if (::pipe2(frame, O_CLOEXEC) != 0) {
        std::perror("startup_bench: pipe");
        return false;
    }

    const Clock::time_point t0 = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only what is safe between fork and exec. The log first: it may sit where the frame
        // pipe goes.
        ::dup2(gLogFd, STDOUT_FILENO);
        ::dup2(gLogFd, STDERR_FILENO);
        if (frame[1] == kFrameFd) {
            ::fcntl(kFrameFd, F_SETFD, 0);
        } else {
            ::dup2(frame[1], kFrameFd);
        }
        if (::chdir(dir) == 0) {
            ::execve(argv[0], argv, envp.data());
        }
        ::_exit(127);
    }
    ::close(frame[1]);
    if (pid < 0) {
        ::close(frame[0]);
        std::perror("startup_bench: fork");
        return false;
    }

    pollfd wait{frame[0], POLLIN, 0};
    char shown = 0;
    const bool told = ::poll(&wait, 1, kTimeoutMs) == 1 && ::read(frame[0], &shown, 1) == 1;
    const Clock::time_point t1 = Clock::now();
    ::close(frame[0]);
    if (!told) {
        ::kill(pid, SIGKILL);
    }
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    if (!told || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "startup_bench: %s (%s in %s) %s, status %d\n", probe.name,
                     probe.path->c_str(), dir, told ? "failed after its frame" : "showed no frame",
                     status);
        ShowLog(probe.name);
        return false;
    }
    ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
    mib = static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    return true;
}

double Median(std::vector<double> v) {
    if (v.empty()) {
        return 0;
    }
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double Min(const std::vector<double>& v) {
    return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}

// One iteration starts each probe once, the order turning every time, so that a slow spell of
// the machine falls on both alike. Its time is the game's start.
void BM_Startup(benchmark::State& state) {
    double ms = 0;
    double mib = 0;
    for (int i = 0; i < gOptions.warmups; ++i) {
        if (!StartOnce(gGame, ms, mib) || !StartOnce(gBare, ms, mib)) {
            gFailed = true;
            state.SkipWithError("a probe failed");
            return;
        }
    }
    bool gameFirst = true;
    for (auto _ : state) {
        Probe* order[2] = {&gGame, &gBare};
        if (!gameFirst) {
            std::swap(order[0], order[1]);
        }
        gameFirst = !gameFirst;
        for (Probe* probe : order) {
            if (!StartOnce(*probe, ms, mib)) {
                gFailed = true;
                state.SkipWithError("a probe failed");
                return;
            }
            probe->ms.push_back(ms);
            probe->mib.push_back(mib);
            if (probe == &gGame) {
                state.SetIterationTime(ms / 1000.0);
            }
        }
    }
    state.counters["game_ms"] = Median(gGame.ms);
    state.counters["bare_ms"] = Median(gBare.ms);
    state.counters["game_MiB"] = Median(gGame.mib);
    state.counters["bare_MiB"] = Median(gBare.mib);
    state.SetLabel(gOptions.platform);
}

void WriteSamples() {
    if (gOptions.samples.empty()) {
        return;
    }
    std::FILE* out = std::fopen(gOptions.samples.c_str(), "w");
    if (out == nullptr) {
        std::perror(gOptions.samples.c_str());
        return;
    }
    std::fprintf(out, "start,probe,ms,MiB\n");
    for (const Probe* probe : {&gGame, &gBare}) {
        for (std::size_t i = 0; i < probe->ms.size(); ++i) {
            std::fprintf(out, "%zu,%s,%.3f,%.2f\n", i, probe == &gGame ? "game" : "bare",
                         probe->ms[i], probe->mib[i]);
        }
    }
    std::fclose(out);
}

int CheckBudgets() {
    if (gFailed) {
        std::printf("\nBudgets: not checked, a probe failed\n");
        return 1;
    }
    if (gGame.ms.empty() || gBare.ms.empty()) {
        return 0; // filtered out of this run
    }
    const double gameMs = Median(gGame.ms);
    const double bareMs = Median(gBare.ms);
    const double gameMib = Median(gGame.mib);
    const double bareMib = Median(gBare.mib);
    std::printf("\nStart-up to the first frame, QPA platform %s, bare label at %s size, %zu starts "
                "of each (median, fastest):\n",
                gOptions.platform.c_str(), gOptions.naturalBare ? "its own" : "the game's client",
                gGame.ms.size());
    std::printf("  %-12s %8.1f ms %8.1f ms %8.1f MiB peak\n", gGame.name, gameMs, Min(gGame.ms),
                gameMib);
    std::printf("  %-12s %8.1f ms %8.1f ms %8.1f MiB peak\n", gBare.name, bareMs, Min(gBare.ms),
                bareMib);
    const double timeRatio = gameMs / bareMs;
    const double memoryRatio = gameMib / bareMib;
    const bool timeOk = timeRatio <= kStartupBudget;
    const bool memoryOk = memoryRatio <= kMemoryBudget;
    std::printf("\nBudgets:\n");
    std::printf("  %-40s %6.2f (budget %.1f) %s\n", "start-up, game / bare window", timeRatio,
                kStartupBudget, timeOk ? "ok" : "MISSED");
    std::printf("  %-40s %6.2f (budget %.1f) %s\n", "peak memory, game / bare window", memoryRatio,
                kMemoryBudget, memoryOk ? "ok" : "MISSED");
    return timeOk && memoryOk ? 0 : 1;
}

const char* Value(std::string_view arg, std::string_view flag) {
    return arg.starts_with(flag) ? arg.data() + flag.size() : nullptr;
}

// Takes our own flags out of argv, leaving Google Benchmark's; false on a bad value.
bool ParseOptions(int& argc, char** argv) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (const char* v = Value(arg, "--platform=")) {
            gOptions.platform = v;
        } else if (const char* v = Value(arg, "--starts=")) {
            gOptions.starts = std::atoi(v);
        } else if (const char* v = Value(arg, "--warmups=")) {
            gOptions.warmups = std::atoi(v);
        } else if (const char* v = Value(arg, "--game=")) {
            gOptions.game = v;
        } else if (const char* v = Value(arg, "--bare=")) {
            gOptions.bare = v;
        } else if (const char* v = Value(arg, "--dir=")) {
            gOptions.dir = v;
        } else if (const char* v = Value(arg, "--bare-size=")) {
            const std::string_view size(v);
            if (size != "game" && size != "natural") {
                return false;
            }
            gOptions.naturalBare = size == "natural";
        } else if (const char* v = Value(arg, "--samples=")) {
            gOptions.samples = v;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    return gOptions.starts > 0 && gOptions.warmups >= 0 && !gOptions.platform.empty();
}

} // namespace

int main(int argc, char** argv) {
    if (!ParseOptions(argc, argv)) {
        std::fprintf(stderr, "usage: startup_bench [--platform=offscreen|xcb] [--starts=N>0]\n"
                             "  [--warmups=N>=0] [--bare-size=game|natural] [--samples=CSV]\n"
                             "  [--game=PROBE] [--bare=PROBE] [--dir=FOLDER HOLDING Image]\n"
                             "  [Google Benchmark flags]\n");
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    char logName[] = "/tmp/startup_bench.XXXXXX";
    gLogFd = ::mkostemp(logName, O_CLOEXEC);
    if (gLogFd < 0) {
        std::perror("startup_bench: log");
        return 1;
    }
    ::unlink(logName);
    benchmark::RegisterBenchmark("BM_Startup", BM_Startup)
        ->Iterations(gOptions.starts)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ::close(gLogFd);
    WriteSamples();
    return CheckBudgets();
}
