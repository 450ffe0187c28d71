#pragma once
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

/// The built game's command: its binary, behind the emulator that a cross build's tests run
/// under (`TIDEWAR_TEST_EMULATOR`, words split at spaces), since the machine cannot start a
/// foreign binary by itself.
inline std::vector<std::string> GameArgv() {
    std::vector<std::string> argv;
    if (const char* emulator = std::getenv("TIDEWAR_TEST_EMULATOR")) {
        std::istringstream words(emulator);
        for (std::string word; words >> word;) argv.push_back(word);
    }
    // Built in place: GCC 12 at -O3 misreads a copy of the literal's string as out of bounds.
    argv.emplace_back(TIDEWAR_BINARY_DIR "/tidewar");
    return argv;
}

/// `GameArgv()` as the start of a shell command line.
inline std::string GameCommand() {
    std::string command;
    for (const std::string& word : GameArgv()) command += word + " ";
    return command;
}

/// Starts the game with `arguments`, its standard output into a new pipe whose read end goes
/// to `out`, its standard error to /dev/null. Answers its pid, or -1. Spawned rather than
/// forked and exec'ed: a forked child of a test running under an emulator can hang before it
/// reaches the exec.
inline pid_t SpawnGame(const std::vector<std::string>& arguments, int& out) {
    std::vector<std::string> words = GameArgv();
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    int ends[2];
    if (pipe(ends) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addclose(&actions, ends[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const bool spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (!spawned) {
        close(ends[0]);
        return -1;
    }
    out = ends[0];
    return child;
}
