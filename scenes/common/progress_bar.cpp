#include "scenes/common/progress_bar.h"

namespace game {

using namespace std::chrono_literals;

std::unique_ptr<engine::ProgressBar> makeRubbingBar(const char* picture) {
    auto bar = engine::make<engine::ProgressBar>(picture);
    bar->setMidpoint({1, 0});
    bar->setPercentage(0);
    return bar;
}

engine::Action barIn(engine::Seconds wait) {
    return engine::sequence(engine::delay(wait), engine::moveBy(1s, {barSlide, 0}));
}

engine::Action barOut(engine::Seconds wait) {
    return engine::sequence(engine::delay(wait), engine::moveBy(1s, {-barSlide, 0}));
}

}  // namespace game
