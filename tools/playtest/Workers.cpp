/*
 * Runs jobs in forked processes and gathers what they leave behind. run() keeps up to _count
 * children busy; start() gives each an unnamed temporary file, in which work() leaves the job's
 * text or its error. The parent then waits for whichever child ends next, and resultOf() reads the
 * exit status to tell whether the file holds output or a crash. Since the children end in no fixed
 * order, the job index travels with the worker.
 */
#include "playtest/Workers.h"

#include "playtest/Arguments.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <system_error>
#include <thread>

namespace playtest {
namespace {

constexpr int MAX_WORKERS = 256;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

/// It answers through a file, which unlike a pipe never fills up while nobody reads.
struct Worker {
    int jobIndex;
    std::unique_ptr<std::FILE, FileCloser> answer;
};

[[noreturn]] void throwSystemError(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

// SIGALRM isn't handled here, so its default action ends a process that runs out of time, even one
// caught in an endless loop.
[[noreturn]] void work(const Worker& worker, const Workers::Job& job) {
    alarm(Workers::TIME_LIMIT_SECONDS);
    int status = EXIT_SUCCESS;
    try {
        fmt::print(worker.answer.get(), "{}", job(worker.jobIndex));
    } catch (const std::exception& error) {
        fmt::print(worker.answer.get(), "{}", error.what());
        status = EXIT_FAILURE;
    }
    // _exit() doesn't flush stdio buffers, so without this the answer would be lost.
    std::fflush(worker.answer.get());
    // All else in this process is a copy, which its owner cleans up.
    _exit(status);
}

std::pair<pid_t, Worker> start(int jobIndex, const Workers::Job& job) {
    // The file must be opened before the fork, so that both processes hold the same one.
    Worker worker{jobIndex, {std::tmpfile(), {}}};
    if (!worker.answer)
        throwSystemError("no temporary file");
    const pid_t process = fork();
    if (process < 0)
        throwSystemError("no worker process");
    if (process == 0)
        work(worker, job);
    return {process, std::move(worker)};
}

std::string contentsOf(std::FILE* file) {
    // The file offset is shared with the child, whose writing left it at the end.
    std::rewind(file);
    std::string text;
    for (int character = std::fgetc(file); character != EOF; character = std::fgetc(file))
        text += static_cast<char>(character);
    return text;
}

// The signal is checked first, as an exit status means something only after a normal exit. A job
// that calls exit(3) without an answer gives "It left with the status 3."
JobResult resultOf(const Worker& worker, int status) {
    if (WIFSIGNALED(status))
        return {"", WTERMSIG(status) == SIGALRM ? "It hung." : strsignal(WTERMSIG(status))};
    const std::string answer = contentsOf(worker.answer.get());
    if (WEXITSTATUS(status) == EXIT_SUCCESS)
        return {answer, ""};
    return {"", answer.empty() ? fmt::format("It left with the status {}.", WEXITSTATUS(status)) : answer};
}

void showProgress(int done, int total) {
    if (isatty(STDERR_FILENO))
        fmt::print(stderr, "\r{} of {} runs{}", done, total, done == total ? "\n" : "");
}

} // namespace

Workers::Workers(Arguments& arguments)
    : _count(arguments.number("--jobs", 1, MAX_WORKERS).value_or(std::max(std::thread::hardware_concurrency(), 1u))) {}

void Workers::showSignOfLife() {
    alarm(TIME_LIMIT_SECONDS);
}

std::vector<JobResult> Workers::run(int jobCount, const Job& job) const {
    std::vector<JobResult> results(jobCount);
    std::map<pid_t, Worker> busy;
    for (int started = 0, done = 0; done < jobCount;) {
        while (started < jobCount && std::ssize(busy) < _count)
            busy.insert(start(started++, job));

        int status = 0;
        const pid_t process = wait(&status);
        if (process < 0)
            throwSystemError("lost the workers");
        // A child that was not started here is not in the map and is passed over. Extracting the
        // worker frees its place for the next job, and closes its file at the end of this block.
        if (const auto ended = busy.extract(process)) {
            results[ended.mapped().jobIndex] = resultOf(ended.mapped(), status);
            showProgress(++done, jobCount);
        }
    }
    return results;
}

} // namespace playtest
