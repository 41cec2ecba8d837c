/*
 * Starts a neighbouring executable, follows it with waitpid() and kills it at the end. An _id of
 * zero means that there is no child to signal or reap, which expectAlive() sets before it throws.
 */
#include "bench/Process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <filesystem>

namespace bench {

// The link names the running executable, so the working directory does not matter.
Process::Process(std::string_view program, std::vector<std::string> arguments)
    : _program(std::filesystem::read_symlink("/proc/self/exe").replace_filename(program)) {
    std::vector<char*> words{_program.data()};
    for (std::string& argument : arguments)
        words.push_back(argument.data());
    // The list must end with a null pointer. Its words point into _program and the arguments,
    // which both outlive the call.
    words.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const int error = posix_spawn(&_id, _program.c_str(), &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), fmt::format("cannot start {}", _program));
}

Process::~Process() {
    if (_id == 0)
        return;
    kill(_id, SIGKILL);
    // Reaps the killed child, which would otherwise stay behind as a zombie.
    waitpid(_id, nullptr, 0);
}

void Process::waitUntilStopped() {
    expectAlive(WUNTRACED);
}

double Process::cpuMilliseconds() {
    expectAlive(WNOHANG);
    clockid_t clock = 0;
    timespec used{};
    if (clock_getcpuclockid(_id, &clock) != 0 || clock_gettime(clock, &used) != 0)
        throw std::runtime_error(fmt::format("cannot read the CPU time of {}", _program));
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

void Process::expectAlive(int waitOptions) {
    int status = 0;
    // Zero comes only with WNOHANG, while the child has nothing new to report. WUNTRACED makes a
    // stop count as news.
    if (waitpid(_id, &status, waitOptions) == 0 || WIFSTOPPED(status))
        return;
    _id = 0;
    throw std::runtime_error(fmt::format("{} ended before its time", _program));
}

} // namespace bench
