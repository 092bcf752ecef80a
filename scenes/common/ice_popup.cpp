#include "scenes/common/ice_popup.h"

#include <array>
#include <utility>

#include "scenes/common/tool_drag.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr float fullTurn = 360;

struct Sway {
    float stretch;
    float tilt;
};
constexpr std::array<Sway, 4> sways{{{1.1f, -2}, {1.2f, 0}, {1.1f, 2}, {1, 0}}};

}  // namespace

TrayTap trayTap(std::size_t k) {
    const bool bounces = k >= 2;
    return {bounces, bounces && k + 1 < trayCubes ? 1.5s : 1s};
}

engine::Action cubeFlight(engine::Vec2 to, bool bounces, const CubeHeights& heights,
                          std::vector<engine::Action> then) {
    std::vector<engine::Action> way{
        engine::together(engine::jumpTo(1s, to, heights.thrown, 1), engine::rotateBy(1s, fullTurn))};
    const engine::Action lands = soundAfter(0s, "ice-block-drop.mp3");
    if (bounces) {
        way.push_back(lands);
        way.push_back(
            engine::together(engine::jumpTo(0.5s, to, heights.bounce, 2), engine::rotateBy(0.5s, fullTurn)));
        way.push_back(engine::hide());
    } else {
        way.push_back(engine::hide());
        way.push_back(lands);
    }
    way.insert(way.end(), then.begin(), then.end());
    return engine::sequence(std::move(way));
}

engine::Action bagSways(float width, float height) {
    std::vector<engine::Action> steps{engine::delay(1s)};
    for (const Sway& sway : sways) {
        steps.push_back(engine::together(engine::scaleTo(0.2s, width, sway.stretch * height),
                                         engine::rotateTo(0.2s, sway.tilt)));
    }
    return engine::sequence(std::move(steps));
}

void tieBag(engine::Sprite& bag, const char* tied, std::span<engine::Sprite* const> cubes, float hop,
            engine::Node& popup) {
    bag.setPicture(tied);
    for (engine::Sprite* cube : cubes) cube->setVisible(false);
    bag.run(engine::sequence(engine::delay(0.5s), engine::jumpBy(1.5s, {0, 0}, hop, 3)));
    popup.run(engine::sequence(engine::delay(2.5s), soundAfter(0s, "popup_close.mp3"),
                               engine::together(engine::moveTo(0.5s, {0, 0}).eased(engine::Ease::BackInOut),
                                                engine::scaleTo(0.5s, 0))));
}

}  // namespace game
