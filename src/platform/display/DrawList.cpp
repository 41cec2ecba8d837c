#include "platform/display/DrawList.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// A software renderer reads all of a batch's sheets at each pixel, and keeps one at most. Once that many readings
/// are thrown away, another draw call is cheaper: small pictures share a batch, and a background gets its own.
constexpr double MOST_WASTED_SAMPLES = 100'000;

double areaOf(const DrawList::Corners& corners) {
    const auto& [a, b, c, d] = corners;
    return std::abs((c.x - a.x) * (d.y - b.y) - (c.y - a.y) * (d.x - b.x)) / 2;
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
    const double area = areaOf(corners);
    if (_batches.empty() || !lastBatchTakes(area, sheet, state)) {
        _batches.push_back({.state = state, .firstQuad = _quads.size()});
        _area = _texturedArea = 0;
    }
    const auto slot = static_cast<float>(claimSlot(_batches.back(), sheet));
    for (Vertex& vertex : corners)
        vertex.sheet = slot;
    _quads.push_back(corners);
    ++_batches.back().quadCount;
    _area += area;
    _texturedArea += sheet ? area : 0;
}

void DrawList::clear() {
    _quads.clear();
    _batches.clear();
    _area = _texturedArea = 0;
}

bool DrawList::lastBatchTakes(double area, const TextureSheetPtr& sheet, const State& state) const {
    const Batch& batch = _batches.back();
    const bool isNewSheet = sheet && std::ranges::find(batch.sheets, sheet) == batch.sheets.end();
    const std::size_t sheets = batch.sheets.size() + (isNewSheet ? 1 : 0);
    const double samples = (_area + area) * static_cast<double>(sheets);
    const double usefulSamples = _texturedArea + (sheet ? area : 0);
    return batch.state == state && batch.quadCount < QUADS_PER_BATCH && sheets <= SHEETS_PER_BATCH &&
           samples - usefulSamples <= MOST_WASTED_SAMPLES;
}

} // namespace platform
