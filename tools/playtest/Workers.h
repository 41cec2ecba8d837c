#pragma once

#include <functional>
#include <string>
#include <vector>

namespace playtest {

class Arguments;

/// How a job ended.
struct JobResult {
    /// What the job returned.
    std::string output;
    /// Empty, unless the job threw, hung or had its process die.
    std::string crash;
};

/// Runs jobs side by side, each in a process of its own: there can be only one game in a process, and a crash must
/// end no more than its job. A job starts with a copy of all that the caller has set up, a running game included.
class Workers {
public:
    using Job = std::function<std::string(int index)>;

    /// A job that takes longer by the wall clock counts as hung.
    static constexpr unsigned TIME_LIMIT_SECONDS = 300;

    explicit Workers(int count) : _count(count) {}
    /// As many as --jobs asks for, or one for each core.
    explicit Workers(Arguments& arguments);

    /// The results are in the order of the jobs. A terminal is shown a progress line meanwhile.
    std::vector<JobResult> run(int jobCount, const Job& job) const;

    /// For a long job: starts its time limit anew.
    static void showSignOfLife();

private:
    int _count;
};

} // namespace playtest
