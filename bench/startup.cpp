// Start-up benchmark: how long the game binary takes from being started to its first frame with
// the title up, cold (an empty data folder: every sound is synthesised) and warm (the sound
// cache the cold run wrote is read instead). Each run is a real process:
// `sunnyrooms --headless --frames 2 --data-dir DIR`, whose second frame is the first title
// frame; the time is taken here from the spawn to the moment the game prints its start-up
// line after drawing that frame, so it includes loading the program and its libraries but not
// the shutdown. The game's own figure (from the start of its Run) is printed beside it.
//
//   bench_startup                   5 cold and 5 warm runs
//   bench_startup --short           1 of each
//   bench_startup --binary PATH     another game binary (default: ../sunnyrooms beside this one)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct Run {
    double spawnToTitleMs = -1.0;  // measured here
    double gameMs = -1.0;          // the game's own "ms after start"
    bool ok = false;
};

// Starts the game on `dataDir` and reads its output until the start-up line, then reaps it.
Run StartOnce(const fs::path& binary, const fs::path& dataDir) {
    Run run;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    const std::string exe = binary.string(), dir = dataDir.string();
    std::vector<std::string> args{exe, "--headless", "--frames", "2", "--data-dir", dir};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        return run;
    }
    std::string output;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        output.append(buffer, static_cast<std::size_t>(n));
        const std::size_t at = output.find("Start-up: ");
        if (at != std::string::npos && output.find('\n', at) != std::string::npos && run.spawnToTitleMs < 0.0) {
            run.spawnToTitleMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
            const std::size_t drawn = output.find("drawn ", at);
            if (drawn != std::string::npos) run.gameMs = std::atof(output.c_str() + drawn + 6);
        }
    }
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.ok = run.spawnToTitleMs >= 0.0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!run.ok) std::fprintf(stderr, "bench_startup: the run did not reach the title cleanly:\n%s\n", output.c_str());
    return run;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

double Min(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()); }

struct Series {
    std::vector<double> spawn, game;
    void Add(const Run& r) {
        spawn.push_back(r.spawnToTitleMs);
        game.push_back(r.gameMs);
    }
    void Print(const char* what) const {
        std::printf("%-5s start to title: min %.0f ms, median %.0f ms (the game's own figure: min %.0f, median %.0f) over %zu runs\n",
                    what, Min(spawn), Median(spawn), Min(game), Median(game), spawn.size());
    }
};

}  // namespace

int main(int argc, char** argv) {
    bool shortRun = false;
    fs::path binary = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "sunnyrooms";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--short") == 0) shortRun = true;
        if (std::strcmp(argv[i], "--binary") == 0 && i + 1 < argc) binary = argv[++i];
    }
    if (!fs::exists(binary)) {
        std::fprintf(stderr, "bench_startup: no game binary at %s (build the sunnyrooms target)\n", binary.c_str());
        return 1;
    }
    const int runs = shortRun ? 1 : 5;
    const fs::path root = fs::temp_directory_path() / ("sunny-startup-" + std::to_string(::getpid()));
    Series cold, warm;
    bool ok = true;
    for (int i = 0; i < runs && ok; ++i) {
        // A new data folder: no settings, no sound cache. The run after it finds the cache.
        const fs::path dir = root / std::to_string(i);
        fs::remove_all(dir);
        const Run first = StartOnce(binary, dir);
        // A run this short may end before the music is made, and then writes no cache: the
        // warm run needs one, so uncounted runs make it first.
        for (int prime = 0; prime < 3 && first.ok && !fs::exists(dir / "sounds.cache"); ++prime) StartOnce(binary, dir);
        const Run second = StartOnce(binary, dir);
        ok = first.ok && second.ok && fs::exists(dir / "sounds.cache");
        cold.Add(first);
        warm.Add(second);
    }
    fs::remove_all(root);
    if (!ok) {
        std::fprintf(stderr, "bench_startup: a run failed or wrote no sound cache\n");
        return 1;
    }
    cold.Print("cold");
    warm.Print("warm");
    std::printf("FIGURE start_to_title_ms %.0f ms\n", Median(cold.spawn));
    std::printf("FIGURE start_to_title_warm_ms %.0f ms\n", Median(warm.spawn));
    std::printf("FIGURE start_to_title_warm_vs_cold %.3f ratio\n", Median(warm.spawn) / Median(cold.spawn));
    return 0;
}
