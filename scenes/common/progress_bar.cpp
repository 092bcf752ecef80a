/*
 * Builds the bars that show a job's progress and the actions that slide things in and out beside
 * it. The makers differ only in the midpoint and growth rate they give to one helper, and the two
 * slides share another, which they call with opposite signs.
 */
#include "scenes/common/progress_bar.h"

namespace game {

using namespace std::chrono_literals;

namespace {

// A bar over `picture` at 0 %, growing from `midpoint` at `rate` on each axis.
std::unique_ptr<engine::ProgressBar> emptyBar(const char* picture, engine::Vec2 midpoint, engine::Vec2 rate) {
    auto bar = engine::make<engine::ProgressBar>(picture);
    bar->setMidpoint(midpoint);
    bar->setBarChangeRate(rate);
    bar->setPercentage(0);
    return bar;
}

}  // namespace

std::unique_ptr<engine::ProgressBar> makeRubbingBar(const char* picture) {
    return emptyBar(picture, {1, 0}, {1, 1});
}

std::unique_ptr<engine::ProgressBar> makeRisingBar(const char* picture) {
    return emptyBar(picture, {0.5f, 0}, {0, 1});
}

std::unique_ptr<engine::ProgressBar> makeLineReveal(const char* picture, bool fromRight) {
    return emptyBar(picture, {fromRight ? 1.0f : 0.0f, 0.5f}, {1, 0});
}

std::unique_ptr<engine::ProgressBar> makeDownwardReveal(const char* picture) {
    return emptyBar(picture, {0.5f, 1}, {0, 1});
}

namespace {

engine::Action slideBy(engine::Seconds wait, const Slide& slide, float sign) {
    // A place in `slide.to` wins over `by`, and `sign` then plays no part: `barIn` and `barOut`
    // given the same `to` end at the same point. Without it, `by` 500 and sign -1 move x by -500
    // and leave y alone.
    engine::Action move =
        slide.to ? engine::moveTo(slide.time, *slide.to) : engine::moveBy(slide.time, {sign * slide.by, 0});
    if (slide.ease != engine::Ease::Linear) move = move.eased(slide.ease);
    return engine::sequence(engine::delay(wait), move);
}

}  // namespace

engine::Action barIn(engine::Seconds wait, Slide slide) { return slideBy(wait, slide, 1); }

engine::Action barOut(engine::Seconds wait, Slide slide) { return slideBy(wait, slide, -1); }

}  // namespace game
