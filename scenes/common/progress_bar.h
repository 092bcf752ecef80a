#pragma once
// The rubbing jobs' progress bar: a frame that waits beside the body and slides in over the job's
// bar at 0 %, and out again when the job is done. A level slides it with `barIn` and `barOut`:
// by a distance (500 unless told), or to a place of its own, in its own time and ease.

#include <optional>

#include "engine/action.h"
#include "engine/types.h"
#include "engine/widgets.h"

namespace game {

/// How far the frame and a finished bar travel.
inline constexpr float barSlide = 500;

/// A bar over `picture` that grows from its bottom-right corner on both axes, at 0 %.
std::unique_ptr<engine::ProgressBar> makeRubbingBar(const char* picture);
/// A bar over `picture` that fills upwards from its bottom edge, at 0 %.
std::unique_ptr<engine::ProgressBar> makeRisingBar(const char* picture);
/// A line reveal over `picture`: it shows from its left edge (or from its right) as it fills.
std::unique_ptr<engine::ProgressBar> makeLineReveal(const char* picture, bool fromRight = false);
/// A line reveal over `picture` that shows from its top edge down, over its full width.
std::unique_ptr<engine::ProgressBar> makeDownwardReveal(const char* picture);
/// How a frame slides in or out beside the body: how far (or to which point of its parent), how
/// long, and how it eases.
struct Slide {
    float by = barSlide;
    engine::Seconds time{1};
    engine::Ease ease = engine::Ease::Linear;
    /// The place it goes to, from wherever it is, instead of moving `by`.
    std::optional<engine::Vec2> to{};
};
/// After `wait`, slides in, to the right: by 500 in 1 s unless `slide` says otherwise.
engine::Action barIn(engine::Seconds wait = engine::Seconds{0}, Slide slide = {});
/// After `wait`, slides out, to the left: by 500 in 1 s unless `slide` says otherwise.
engine::Action barOut(engine::Seconds wait = engine::Seconds{0}, Slide slide = {});

}  // namespace game
