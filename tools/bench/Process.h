#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace bench {

/// Another program from this one's folder, with its output thrown away. It does not outlive the object.
class Process {
public:
    Process(std::string_view program, std::vector<std::string> arguments);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Waits until the program has stopped itself with SIGSTOP; throws if it ends instead.
    void waitUntilStopped();
    /// What all its threads have used so far; throws if the program has ended.
    double cpuMilliseconds();

private:
    /// Throws if waitpid() with these options finds that the program has ended.
    void expectAlive(int waitOptions);

    std::string _program;
    pid_t _id = 0;
};

} // namespace bench
