#include "scenes/common/progress_bar.h"

namespace game {

using namespace std::chrono_literals;

std::unique_ptr<engine::ProgressBar> makeRubbingBar(const char* picture) {
    auto bar = engine::make<engine::ProgressBar>(picture);
    bar->setMidpoint({1, 0});
    bar->setPercentage(0);
    return bar;
}

std::unique_ptr<engine::ProgressBar> makeRisingBar(const char* picture) {
    auto bar = engine::make<engine::ProgressBar>(picture);
    bar->setMidpoint({0.5f, 0});
    bar->setBarChangeRate({0, 1});
    bar->setPercentage(0);
    return bar;
}

std::unique_ptr<engine::ProgressBar> makeLineReveal(const char* picture, bool fromRight) {
    auto bar = engine::make<engine::ProgressBar>(picture);
    bar->setMidpoint({fromRight ? 1.0f : 0.0f, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(0);
    return bar;
}

std::unique_ptr<engine::ProgressBar> makeDownwardReveal(const char* picture) {
    auto bar = engine::make<engine::ProgressBar>(picture);
    bar->setMidpoint({0.5f, 1});
    bar->setBarChangeRate({0, 1});
    bar->setPercentage(0);
    return bar;
}

namespace {

engine::Action slideBy(engine::Seconds wait, const Slide& slide, float sign) {
    engine::Action move =
        slide.to ? engine::moveTo(slide.time, *slide.to) : engine::moveBy(slide.time, {sign * slide.by, 0});
    if (slide.ease != engine::Ease::Linear) move = move.eased(slide.ease);
    return engine::sequence(engine::delay(wait), move);
}

}  // namespace

engine::Action barIn(engine::Seconds wait, Slide slide) { return slideBy(wait, slide, 1); }

engine::Action barOut(engine::Seconds wait, Slide slide) { return slideBy(wait, slide, -1); }

}  // namespace game
