#include "host/desktop/HeapKeeper.h"

#include <malloc.h>

#include <limits>

namespace host {
namespace {

/// More than any sheet of ours, and the most that the allocator accepts.
constexpr int LARGEST_HEAP_BLOCK_BYTES = 32 << 20;
constexpr double MILLISECONDS_BETWEEN_TRIMS = 1000;

} // namespace

HeapKeeper::HeapKeeper() {
    mallopt(M_MMAP_THRESHOLD, LARGEST_HEAP_BLOCK_BYTES);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
}

void HeapKeeper::tend(double nowMilliseconds) {
    if (nowMilliseconds - _lastTrim < MILLISECONDS_BETWEEN_TRIMS)
        return;
    _lastTrim = nowMilliseconds;
    malloc_trim(0);
}

} // namespace host
