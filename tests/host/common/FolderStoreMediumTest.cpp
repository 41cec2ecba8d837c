/*
 * Checks that a save which dies or fails partway leaves the earlier profile readable. Each save
 * runs in a forked child, where a seccomp filter or a resource limit breaks it at a chosen point.
 * The child reports through its exit code or its death, and the parent then reads the same folder.
 * Traps cannot be taken off again, which is why they are set in the child alone.
 */
#include "host/common/FolderStoreMedium.h"

#include "host/common/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

enum class Ending { Saved, Refused, Killed };

constexpr int SAVED = 10;
constexpr int REFUSED = 11;

const std::string OLD_PROFILE(3000, 'o');
const std::string NEW_PROFILE(9000, 'n');

/// Has the kernel answer these system calls of this process with the verdict.
void intercept(const std::vector<unsigned>& calls, unsigned verdict) {
    std::vector<sock_filter> filter{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (const unsigned call : calls) {
        // On a match the next instruction returns the verdict. Otherwise the jump skips that one
        // and goes on to the next call's test.
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 1));
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, verdict));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    // Without this flag the kernel refuses a filter from an unprivileged process, so it has to
    // come first.
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program);
}

void limit(int resource, rlim_t amount) {
    const rlimit both{amount, amount};
    setrlimit(resource, &both);
}

class InterruptedSave : public testing::Test {
protected:
    /// Saves in a process of its own, which the trap may kill.
    Ending saveAfter(const std::function<void()>& setTrap) {
        // The old profile is written by the parent, before any trap exists.
        EXPECT_TRUE(medium.write("profile", OLD_PROFILE));
        const pid_t saver = fork();
        if (saver == 0) {
            // The signals that these traps raise would otherwise dump core.
            limit(RLIMIT_CORE, 0);
            setTrap();
            // _exit skips the exit handlers and buffered output that the child has copied from the
            // test program.
            _exit(medium.write("profile", NEW_PROFILE) ? SAVED : REFUSED);
        }
        int status = 0;
        waitpid(saver, &status, 0);
        // An exit status means something only after a normal exit, so death by a signal is looked
        // for first.
        if (WIFSIGNALED(status))
            return Ending::Killed;
        EXPECT_TRUE(WEXITSTATUS(status) == SAVED || WEXITSTATUS(status) == REFUSED);
        return WEXITSTATUS(status) == SAVED ? Ending::Saved : Ending::Refused;
    }

    bool holds(const std::string& profile) const { return medium.read("profile") == profile; }

    host::TemporaryFolder folder;
    host::FolderStoreMedium medium{folder.path()};
};

TEST_F(InterruptedSave, AKillOrAFailureAtAnyStepLeavesTheOldProfile) {
    const std::pair<const char*, std::vector<unsigned>> steps[]{
        {"open", {SYS_openat}},   {"write", {SYS_write}}, {"sync", {SYS_fsync}}, {"close", {SYS_close}},
#ifdef SYS_rename
        {"rename", {SYS_rename}},
#else
        {"rename", {SYS_renameat, SYS_renameat2}},
#endif
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.first);
        EXPECT_EQ(saveAfter([&] { intercept(step.second, SECCOMP_RET_KILL_PROCESS); }), Ending::Killed);
        EXPECT_TRUE(holds(OLD_PROFILE));
        // The low bits of the verdict carry the error number: the call is not carried out and
        // fails with EIO.
        EXPECT_EQ(saveAfter([&] { intercept(step.second, SECCOMP_RET_ERRNO | EIO); }), Ending::Refused);
        EXPECT_TRUE(holds(OLD_PROFILE));
    }
}

TEST_F(InterruptedSave, HalfAWrittenProfileIsNeverRead) {
    // The limit of 4500 bytes has room for the old profile's 3000 but not for the new one's 9000,
    // so writing stops partway.
    const auto leaveHalfTheRoom = [] { limit(RLIMIT_FSIZE, NEW_PROFILE.size() / 2); };
    const auto fillTheDisk = [&] {
        // With the signal ignored, writing past the limit fails with an error, as on a full disk.
        // Without this line the signal kills the process, which is the second case below.
        std::signal(SIGXFSZ, SIG_IGN);
        leaveHalfTheRoom();
    };
    EXPECT_EQ(saveAfter(fillTheDisk), Ending::Refused);
    EXPECT_TRUE(holds(OLD_PROFILE));
    EXPECT_EQ(saveAfter(leaveHalfTheRoom), Ending::Killed);
    EXPECT_TRUE(holds(OLD_PROFILE));

    // What the killed save has left behind is longer than this, and must not show through.
    EXPECT_TRUE(medium.write("profile", "short"));
    EXPECT_TRUE(holds("short"));
}

} // namespace
