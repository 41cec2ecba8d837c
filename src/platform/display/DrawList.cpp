#include "platform/display/DrawList.h"

#include <algorithm>

namespace platform {
namespace {

bool hasRoom(const DrawList::Batch& batch, const TextureSheetPtr& sheet) {
    if (batch.quadCount == DrawList::QUADS_PER_BATCH)
        return false;
    return !sheet || batch.sheets.size() < DrawList::SHEETS_PER_BATCH || std::ranges::count(batch.sheets, sheet) > 0;
}

std::size_t claimSlot(DrawList::Batch& batch, const TextureSheetPtr& sheet) {
    if (!sheet)
        return 0;
    for (std::size_t index = 0; index < batch.sheets.size(); ++index) {
        if (batch.sheets[index] == sheet)
            return index + 1;
    }
    batch.sheets.push_back(sheet);
    return batch.sheets.size();
}

} // namespace

void DrawList::add(Corners corners, const TextureSheetPtr& sheet, const State& state) {
    Batch& batch = batchFor(sheet, state);
    const auto slot = static_cast<float>(claimSlot(batch, sheet));
    for (Vertex& vertex : corners)
        vertex.sheet = slot;
    _quads.push_back(corners);
    ++batch.quadCount;
}

void DrawList::clear() {
    _quads.clear();
    _batches.clear();
}

DrawList::Batch& DrawList::batchFor(const TextureSheetPtr& sheet, const State& state) {
    if (_batches.empty() || _batches.back().state != state || !hasRoom(_batches.back(), sheet))
        _batches.push_back({.state = state, .firstQuad = _quads.size()});
    return _batches.back();
}

} // namespace platform
