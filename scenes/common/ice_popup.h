#pragma once
// The ice pop-up's job: each tap on the tray throws one ice cube into the bag, which sways under
// it; once the bag is full, a ring dropped on it ties it, and the pop-up closes. And the corner
// pop-ups' own ways of opening over the scene and closing again (the ice's, the rash's).

#include <cstddef>
#include <span>
#include <vector>

#include "engine/action.h"
#include "engine/node.h"

namespace game {

/// The cubes a tray holds, and so the taps that fill the bag.
inline constexpr std::size_t trayCubes = 6;

/// A tap on the tray: whether its cube bounces in the bag before it settles, and when the cube
/// shows in the bag (when the next tap is due).
struct TrayTap {
    bool bounces;
    engine::Seconds cubeShows;
};
/// Tap `k` on the tray, from 0: from the third on, the cube bounces, and the next tap waits for it.
TrayTap trayTap(std::size_t k);

/// How high a cube flies: thrown from the tray, and bouncing in the bag.
struct CubeHeights {
    float thrown = 400;
    float bounce = 50;
};
/// A cube's way from the tray into the bag at `to`: thrown in 1 s, turning once, it lands with
/// "ice-block-drop.mp3" and goes; one that bounces hops twice more in 0.5 s, turning once again,
/// before it goes. `then` follows.
engine::Action cubeFlight(engine::Vec2 to, bool bounces, const CubeHeights& heights,
                          std::vector<engine::Action> then = {});

/// A corner pop-up, waiting at scale 0, opens over the scene: to (0, 0) at `scale` in 0.5 s.
engine::Action popupOpens(float scale);
/// After `wait` the pop-up closes with "popup_close.mp3": back to (0, 0) at scale 0 in 0.5 s.
engine::Action popupCloses(engine::Seconds wait);

/// One tap's cube: `cube` takes `picture` at `scale`, centred, shows on the tray's spot `from`
/// and is thrown into the bag at `to` (by `trayTap(k)`'s plan for tap `k`, from 0), `then`
/// following; the bag sways under it (`width`, `height` as for `bagSways`) and `bagCube` shows
/// in the bag as the next tap becomes due.
struct CubeThrow {
    engine::Sprite& cube;
    const char* picture;
    float scale;
    engine::Vec2 from;
    engine::Vec2 to;
    CubeHeights heights{};
    engine::Node& bag;
    float width;
    float height;
    engine::Node& bagCube;
};
/// Throws tap `k`'s cube as `t` says; returns the tap's plan.
TrayTap throwCube(const CubeThrow& t, std::size_t k, std::vector<engine::Action> then = {});

/// The bag sways under a cube, 1 s after the tap: it stretches up and tilts either way, 0.2 s
/// a stage, keeping `width` as its horizontal scale; `height` is its vertical scale at rest.
engine::Action bagSways(float width, float height);

/// The ring ties the filled bag: it shows `tied`, the cubes in it go, from 0.5 s on it hops three
/// times `hop` high in 1.5 s, and at 2.5 s the pop-up closes to the corner with "popup_close.mp3".
void tieBag(engine::Sprite& bag, const char* tied, std::span<engine::Sprite* const> cubes, float hop,
            engine::Node& popup);

}  // namespace game
