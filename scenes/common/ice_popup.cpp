/*
 * Builds the timed actions of the ice pop-up and starts them together on separate nodes. Nothing
 * here waits for anything else: the cube's flight, the bag's sway and the cube shown in the bag
 * keep step only because their durations agree. A change to one time therefore needs the matching
 * change in the others.
 */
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
// Stretch is a factor on the bag's resting height, tilt is in degrees. At a height of 0.5 the
// stages reach 0.55, 0.6, 0.55 and 0.5, so the last one puts the bag back at rest.
constexpr std::array<Sway, 4> sways{{{1.1f, -2}, {1.2f, 0}, {1.1f, 2}, {1, 0}}};

}  // namespace

// Taps 0 and 1 give no bounce and 1 s, taps 2 to 4 a bounce and 1.5 s. Tap 5, the last, bounces
// too but its cube shows after 1 s, as no further tap has to wait for it.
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
    // The caller's steps start once the flying cube is hidden, 1 s after the throw, or 1.5 s with
    // a bounce.
    way.insert(way.end(), then.begin(), then.end());
    return engine::sequence(std::move(way));
}

engine::Action bagSways(float width, float height) {
    // This delay equals the cube's 1 s throw, so the bag first moves as the cube lands.
    std::vector<engine::Action> steps{engine::delay(1s)};
    for (const Sway& sway : sways) {
        steps.push_back(engine::together(engine::scaleTo(0.2s, width, sway.stretch * height),
                                         engine::rotateTo(0.2s, sway.tilt)));
    }
    return engine::sequence(std::move(steps));
}

engine::Action popupOpens(float scale) {
    return engine::together(engine::moveTo(0.5s, {0, 0}).eased(engine::Ease::BackInOut),
                            engine::scaleTo(0.5s, scale));
}

engine::Action popupCloses(engine::Seconds wait) {
    return engine::sequence(engine::delay(wait), soundAfter(0s, "popup_close.mp3"),
                            engine::together(engine::moveTo(0.5s, {0, 0}).eased(engine::Ease::BackInOut),
                                             engine::scaleTo(0.5s, 0)));
}

TrayTap throwCube(const CubeThrow& t, std::size_t k, std::vector<engine::Action> then) {
    const TrayTap tap = trayTap(k);
    // The same sprite can be thrown again: its last flight left it hidden at the bag, so picture,
    // visibility and position are all set anew before it flies.
    t.cube.setPicture(t.picture);
    t.cube.setScale(t.scale);
    t.cube.setAnchor({0.5f, 0.5f});
    t.cube.setVisible(true);
    t.cube.setPosition(t.from);
    t.bag.run(bagSways(t.width, t.height));
    t.cube.run(cubeFlight(t.to, tap.bounces, t.heights, std::move(then)));
    t.bagCube.run(showAfter(tap.cubeShows));
    return tap;
}

void tieBag(engine::Sprite& bag, const char* tied, std::span<engine::Sprite* const> cubes, float hop,
            engine::Node& popup) {
    bag.setPicture(tied);
    for (engine::Sprite* cube : cubes) cube->setVisible(false);
    // The hops end at 2 s on the spot where they began, half a second before the pop-up starts to
    // close.
    bag.run(engine::sequence(engine::delay(0.5s), engine::jumpBy(1.5s, {0, 0}, hop, 3)));
    popup.run(popupCloses(2.5s));
}

}  // namespace game
