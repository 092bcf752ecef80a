#pragma once
// A frame's draw list turned into the few steps a GPU needs: vertices in one array, runs of
// triangles that share a picture and a stencil state, and the stencil state changes between them.
// It knows nothing of GL, so the windowless renderer counts draw calls the same way.

#include <cstdint>
#include <vector>

#include "engine/services.h"

namespace engine {

/// How the stencil buffer is used while a run is drawn.
struct StencilState {
    enum class Write : std::uint8_t { Keep, Increment, Decrement };
    bool test = false;  ///< compare with `reference` at all
    int reference = 0;  ///< the level a pixel must hold to be drawn or marked
    Write write = Write::Keep;
    bool colour = true;        ///< false while marking: only the stencil changes
    float alphaThreshold = 1;  ///< marks only where the picture's alpha is above it (1: whole quads)
    bool operator==(const StencilState&) const = default;
};

/// One draw call: `count` vertices from `first`, with one picture (null: flat colour).
struct DrawRun {
    const Texture* texture = nullptr;
    StencilState stencil;
    int first = 0;
    int count = 0;
};

/// Everything to draw for one frame, in order.
struct FramePlan {
    static constexpr int floatsPerVertex = 8;  ///< x, y, u, v, r, g, b, a
    std::vector<float> vertices;
    std::vector<DrawRun> runs;
    /// The pictures the runs draw or mark the stencil with (as the draw list names them, before
    /// they are moved onto pages), each once for every time it is drawn.
    std::vector<const Texture*> pictures;
    /// The deepest clip nesting the stencil can hold (8 bits).
    static constexpr int maxClipDepth = 255;
};

/// Sorts the frame by global order (clips sort as one piece, at their own order, and sort their
/// content within), expands quads to triangles and merges neighbours that can share a draw call.
/// `area` is the design area, which full-screen stencil passes cover.
void planFrame(const DrawList& frame, Size area, FramePlan& plan);

}  // namespace engine
