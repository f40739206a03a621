// Measures process start to the first paint of the welcome window. Each run spawns this binary again
// in its child role, which starts the program exactly as main() does, in a private settings,
// runtime and data folder under the offscreen platform, and prints the monotonic time of the first
// paint, and how many shared libraries it had loaded by then. The program waits 0.3 s after launch
// before it shows the welcome window; the time without that wait is reported beside its goal (under
// 150 ms).

#include "Shotmark/project/WelcomeView.h"
#include "Shotmark/shell/AppDelegate.h"
#include "Shotmark/shell/ShotmarkApp.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <link.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr const char* childRole = "--startup-child";

double monotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

int loadedLibraryCount() {
    int count = 0;
    dl_iterate_phdr([](dl_phdr_info*, std::size_t, void* counter) { return ++*static_cast<int*>(counter), 0; },
                    &count);
    return count;
}

// Prints the time of the welcome view's first paint and the libraries loaded, and ends the process.
class FirstPaintWatch final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && qobject_cast<Shotmark::WelcomeView*>(watched) != nullptr) {
            std::printf("%.9f %d\n", monotonicSeconds(), loadedLibraryCount());
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }
};

int runChild(char* program) {
    int qtArgumentCount = 1;
    char* arguments[] = {program, nullptr};
    QApplication app(qtArgumentCount, arguments);
    FirstPaintWatch watch;
    app.installEventFilter(&watch);
    Shotmark::ShotmarkApp::configure(app);
    Shotmark::ShotmarkApp shotmark(app);
    if (!shotmark.start({})) return 1;
    return QApplication::exec();
}

std::filesystem::path privateFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "shotmark-startup-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

struct FirstPaint {
    double seconds = -1; // from just before the spawn
    int libraries = 0;
};

// Spawns the child and reads when it first painted.
FirstPaint measureOnce(const std::string& self) {
    const auto folder = privateFolder();
    const std::vector<std::string> settings{
        "QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + (folder / "config").string(),
        "XDG_DATA_HOME=" + (folder / "data").string(), "XDG_RUNTIME_DIR=" + folder.string(),
        "XDG_CACHE_HOME=" + (folder / "cache").string()};
    std::vector<std::string> environment(settings);
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string entry(*variable);
        const bool replaced = std::any_of(settings.begin(), settings.end(), [&](const std::string& setting) {
            return entry.substr(0, entry.find('=')) == setting.substr(0, setting.find('='));
        });
        if (!replaced) environment.push_back(entry);
    }
    std::vector<char*> environmentPointers;
    for (auto& entry : environment)
        environmentPointers.push_back(entry.data());
    environmentPointers.push_back(nullptr);

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string role = childRole;
    std::string program = self;
    char* arguments[] = {program.data(), role.data(), nullptr};

    pid_t child = 0;
    const double start = monotonicSeconds();
    const int spawned =
        posix_spawn(&child, self.c_str(), &actions, nullptr, arguments, environmentPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string output;
    char buffer[128];
    for (ssize_t count; spawned == 0 && (count = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, count);
    close(pipeEnds[0]);
    int status = 0;
    if (spawned == 0) waitpid(child, &status, 0);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    if (spawned != 0 || output.empty()) return {};
    char* rest = nullptr;
    const double paintedAt = std::strtod(output.c_str(), &rest);
    return {paintedAt - start, static_cast<int>(std::strtol(rest, nullptr, 10))};
}

void startupToWelcomePaint(benchmark::State& state) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    double withoutSettle = 0;
    int libraries = 0;
    for (auto _ : state) {
        const auto painted = measureOnce(self);
        if (painted.seconds < 0) {
            state.SkipWithError("the program did not reach its first paint");
            return;
        }
        state.SetIterationTime(painted.seconds);
        withoutSettle += painted.seconds - Shotmark::AppDelegate::settleDelaySeconds;
        libraries = painted.libraries;
    }
    state.counters["ms_without_0.3s_settle"] =
        benchmark::Counter(1000.0 * withoutSettle / static_cast<double>(state.iterations()));
    state.counters["libraries_loaded"] = libraries;
    state.SetLabel("goal: under 150 ms without the settle");
}

BENCHMARK(startupToWelcomePaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], childRole) == 0) return runChild(argv[0]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
