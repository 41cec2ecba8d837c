#pragma once

#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Texture.h"

namespace platform {

/// A picture as a renderer wants it: quads in painting order, grouped into batches that each take one draw call.
/// Colours are premultiplied, so a quad whose alpha is 0 adds its light and needs no batch of its own.
class DrawList {
public:
    static constexpr std::size_t SHEETS_PER_BATCH = 4;
    /// As many as 16-bit indices can reach.
    static constexpr std::size_t QUADS_PER_BATCH = 16384;

    struct Vertex {
        float x = 0;
        float y = 0;
        float u = 0;
        float v = 0;
        std::array<std::uint8_t, 4> color{};
        /// Which of the batch's sheets to show, counted from 1; 0 is plain white.
        float sheet = 0;

        bool operator==(const Vertex&) const = default;
    };

    /// The corners in order around the quad. A triangle repeats its last one.
    using Corners = std::array<Vertex, 4>;

    struct State {
        std::optional<Rect> clip;
        std::optional<ColorMatrix> filter;
        bool erases = false;

        bool operator==(const State&) const = default;
    };

    struct Batch {
        State state;
        std::vector<TextureSheetPtr> sheets;
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;

        bool operator==(const Batch&) const = default;
    };

    /// The sheet is null for a quad of plain colour.
    void add(Corners corners, const TextureSheetPtr& sheet, const State& state);
    /// Keeps the memory for the next frame.
    void clear();

    const std::vector<Corners>& quads() const { return _quads; }
    const std::vector<Batch>& batches() const { return _batches; }

    bool operator==(const DrawList&) const = default;

private:
    bool lastBatchTakes(double area, const TextureSheetPtr& sheet, const State& state) const;

    std::vector<Corners> _quads;
    std::vector<Batch> _batches;
    /// What the last batch covers, and how much of that shows a sheet.
    double _area = 0;
    double _texturedArea = 0;
};

} // namespace platform
