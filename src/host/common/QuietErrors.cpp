/*
 * Points the standard error descriptor at /dev/null and restores it from a duplicate.
 */
#include "host/common/QuietErrors.h"

#include <fcntl.h>
#include <unistd.h>

namespace host {

QuietErrors::QuietErrors() : _original(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (_original < 0)
        return;
    if (const int sink = ::open("/dev/null", O_WRONLY | O_CLOEXEC); sink >= 0) {
        ::dup2(sink, STDERR_FILENO);
        ::close(sink);
    }
}

QuietErrors::~QuietErrors() {
    // Negative when no duplicate could be made; the constructor then left the stream alone.
    if (_original < 0)
        return;
    ::dup2(_original, STDERR_FILENO);
    ::close(_original);
}

} // namespace host
