#pragma once
// The knee surgery's stretches, each giving the rows of its steps to the level's table, and the
// knee's ways of writing a tool's rows: a pick-up that locks the touch, and a fly-back to a home
// of the step's own that writes the step's next hint.

#include <functional>
#include <span>
#include <vector>

#include "scenes/common/scene_kit.h"
#include "scenes/common/step_kit.h"
#include "scenes/common/tool_moves.h"
#include "scenes/knee/knee_surgery.h"

namespace game::knee {

using Rows = steps::Rows<KneeSurgery>;
using Frames = std::vector<engine::Node*>;
using Handler = steps::Handler<KneeSurgery>;
using Extra = steps::Extra<KneeSurgery>;
using Check = steps::Check<KneeSurgery>;
/// The short names the stretches write the scene, its steps and its points by.
using K = KneeSurgery;
using Step = KneeStep;
using engine::Vec2;

/// Every row of the treatment, the stretches joined in playing order.
Rows table(KneeSurgery& s);

// One stretch a file, in playing order.
/// debris_and_cracks.cpp: the plucker's debris and stones, the swab's cracks and its dip.
Rows debrisAndCracks(KneeSurgery& s);
/// covers_to_cutter.cpp: the covers and their clock, the x-ray, the gel, the marker and the cutter.
Rows coversToCutter(KneeSurgery& s);
/// openers_to_flap.cpp: the openers, the flap, the bone saw, the plates and the screws.
Rows openersToFlap(KneeSurgery& s);
/// closing_to_finale.cpp: the wound closed, the stitches, the plaster, the calendar and the cut.
Rows closingToFinale(KneeSurgery& s);

/// The pick-up of a tool in use from its own thumbnail, which hides while the tool shows.
void thumbTool(Rows& r, KneeStep waiting, engine::Sprite* thumb, engine::Sprite* tool);

/// A tool let go early: where it flies, what comes back, and the step's hint.
struct LetGo {
    KneeStep waiting;
    Frames frames;                               ///< fly home in 0.5 s
    engine::Vec2 home;                           ///< a design point
    bool hidesAtHome = false;                    ///< the frames hide as they land
    engine::Sprite* thumb = nullptr;             ///< shows again 0.5 s after the release
    std::uint32_t KneeSurgery::*loop = nullptr;  ///< stopped by its play id
    Extra also = nullptr;                        ///< the step's own: hint points, the bar put back, a texture
};
/// The fly-back row of `g`'s in-hand code.
void letGo(Rows& r, KneeSurgery& s, const LetGo& g);

// --- the moves and tests every stretch shares (points are design points) ---------------------------

/// After `wait`, onto `to` in 0.5 s with a little overshoot: a tool arriving on the panel.
inline engine::Action backOutTo(const KneeSurgery& s, engine::Vec2 to, engine::Seconds wait) {
    return engine::sequence(
        engine::delay(wait),
        engine::moveTo(engine::Seconds{0.5}, s.pt(to.x, to.y)).eased(engine::Ease::BackOut));
}

/// The next tool comes onto the panel `wait` from now, with "panel_come.mp3": its thumbnail onto
/// `thumbAt` and its tool in use onto `toolAt`, each a little overshooting.
void toolComes(KneeSurgery& s, engine::Sprite& thumb, engine::Vec2 thumbAt, engine::Sprite& tool,
               engine::Vec2 toolAt, engine::Seconds wait);

/// To `to` in 0.5 s, speeding away: a used tool or thumbnail leaving.
inline engine::Action backInTo(const KneeSurgery& s, engine::Vec2 to) {
    return engine::moveTo(engine::Seconds{0.5}, s.pt(to.x, to.y)).eased(engine::Ease::BackIn);
}

/// A used thumbnail shows again on the panel after `wait`, then leaves below it for `away`.
inline engine::Action thumbLeaves(const KneeSurgery& s, engine::Seconds wait, engine::Vec2 away) {
    return engine::sequence(engine::delay(wait), engine::show(), engine::delay(engine::Seconds{0.5}),
                            backInTo(s, away));
}

/// Back to `home` in 0.5 s, easing in and out, and out of sight.
inline engine::Action homeAndHide(const KneeSurgery& s, engine::Vec2 home) {
    return engine::sequence(flyHome(s.pt(home.x, home.y)), engine::hide());
}

/// Whether `n`'s box contains any of `points`.
inline bool holdsAny(const KneeSurgery& s, const engine::Node& n, std::span<const engine::Vec2> points) {
    const engine::Rect box = n.boundingBox();
    for (const engine::Vec2 q : points) {
        if (box.contains(s.pt(q.x, q.y))) return true;
    }
    return false;
}

/// A tool taken by hand where it lies: false, and nothing happens, unless the finger is on
/// `tool`; else the hint stops and, when `clicks`, the pick-up clicks.
inline bool takenWhereItLies(KneeSurgery& s, const engine::Node& tool, engine::Vec2 p, bool clicks = true) {
    if (!tool.boundingBox().contains(p)) return false;
    s.hint.stop();
    if (clicks) play("button_touch.mp3");
    return true;
}

/// The tool is in the hand at the step's in-hand code, and nothing else can be taken.
inline bool nowInHand(KneeSurgery& s, KneeStep inHand) {
    s.step = code(inHand);
    s.touch_lock = 1;
    return true;
}

/// Where a release puts the progress frame back, beside the screen.
inline constexpr engine::Vec2 barHome{-256, 647};

/// The progress frame stops where it is going and waits beside the screen again; the bar keeps
/// its value.
inline void barBack(KneeSurgery& s) {
    s.bar_frame->stopAllActions();
    s.bar_frame->setPosition(s.pt(barHome.x, barHome.y));
}

}  // namespace game::knee
