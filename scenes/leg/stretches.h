#pragma once
// The leg surgery's stretches, each giving the rows of its steps to the level's table, and the
// leg's own way of writing a tool's row: a thumbnail on the panel, worked by the one tool in use.

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "scenes/common/step_kit.h"
#include "scenes/leg/leg_surgery.h"

namespace game::leg {

using Rows = steps::Rows<LegSurgery>;
using Frames = std::vector<engine::Node*>;
using Extra = steps::Extra<LegSurgery>;
/// The short names the stretches write the scene, its steps and its points by.
using L = LegSurgery;
using Step = LegStep;
using engine::Vec2;

/// Every row of the treatment, the stretches joined in playing order.
Rows table(LegSurgery& s);
/// The used thumbnails that leave the panel, by the step that comes next: a table of its own,
/// run before the step's arrival in `table`.
Rows departures(LegSurgery& s);

// One stretch a file, in playing order.
/// branch_to_ice.cpp: the branch cut and pulled, the hair shaved, the cream, the hammer and the
/// ice bag on the two bruises.
Rows branchToIce(LegSurgery& s);
/// scanner_to_screws.cpp: the scanner, the marker and the cut, the opener, the bone cut, the
/// wire, the holes and the screws.
Rows scannerToScrews(LegSurgery& s);
/// rashes_to_plaster.cpp: the rash pop-up, the wound closed, the stitches and the plaster.
Rows rashesToPlaster(LegSurgery& s);

/// The hint hand's two ways: along a drag from its start to its end, and tapping on its start.
using hintModes::dragHint;
using hintModes::tapHint;
/// The touch lock's two values.
using steps::locked;
using steps::unlocked;
/// A tap on a step's target, `p` in the target's parent's space. When it lands on the target,
/// `sound` plays, the touch lock closes until the step opens it again, the step code becomes
/// `busy` when given (a second quick tap then finds nothing) and the count of taps goes up.
/// The count, or nothing when the tap missed.
std::optional<int> countTap(LegSurgery& s, const engine::Node& target, engine::Vec2 p, const char* sound,
                            std::optional<LegStep> busy = std::nullopt);
/// One of the opener's first turns, spreading or closing the wound: the placed opener squeezes,
/// the hint hand blinks, every one of `parts` takes the width `k` in 0.5 s, the step code is
/// `again` once the wound opening has, and the touch lock opens 0.5 s later.
void openerTurn(LegSurgery& s, std::span<engine::Sprite* const> parts, float k, LegStep again);
/// The placed opener squeezes once.
void openerSqueezes(LegSurgery& s);
/// The hint row of the step at `waiting` shows, `wait` from now.
void hintAfter(LegSurgery& s, LegStep waiting, engine::Seconds wait);
/// The touch lock opens and the hint row of the step at `waiting` shows, `wait` from now.
void openAndHint(LegSurgery& s, LegStep waiting, engine::Seconds wait);
/// The touch lock opens and the hint shown last comes back, `wait` from now: after an early
/// release, or a tap that leaves the hint where it was.
void openAndReplay(LegSurgery& s, engine::Seconds wait);
/// The praise voice and the sparkle at `where`, `wait` later.
void praiseAt(LegSurgery& s, engine::Vec2 where, engine::Seconds wait);

// --- the leg's rows ------------------------------------------------------------------------------

/// A step's tool coming onto the panel, for the step's arrival row.
struct Arrival {
    LegStep waiting;
    engine::Sprite* thumb = nullptr;  ///< slides onto the panel; null: nothing comes
    engine::Vec2 to{};                ///< its panel place, a design point
    std::function<void()> also{};     ///< what the step's arrival sets up besides (its target hand)
    bool sounds = true;               ///< "tool_aayu.mp3" as it comes
    engine::Seconds wait{1};          ///< until the touch lock opens and the hint shows
};
/// The arrival of a step: the sound, its thumbnail sliding in 1 s onto the panel with a short
/// overshoot, `also`, and `wait` later the touch lock open and the step's hint row shown.
void comes(Rows& r, LegSurgery& s, const Arrival& a);
/// The departure before the step at `next` comes: "Pachhu_gayu.mp3", the used `thumbs` down below
/// the screen in `time`, each keeping its x, and the arrival of `next` 0.8 s later.
void leaves(Rows& r, LegSurgery& s, LegStep next, std::vector<engine::Sprite*> thumbs,
            engine::Seconds time = engine::Seconds{0.5});
/// The drag hint of the step at `waiting`, from `start` to `end` (design points); due while `when`
/// holds, when it is given.
void dragHintOf(Rows& r, LegStep waiting, engine::Vec2 start, engine::Vec2 end,
                std::function<bool()> when = {});
/// The tap hint of the step at `waiting` on `on`, a design point.
void tapHintOf(Rows& r, LegStep waiting, engine::Vec2 on);
/// The tap hint of the step at `waiting` on the point of the layer `on` gives as the hint shows
/// (beside a placed tool, on a node).
void tapHintAt(Rows& r, LegStep waiting, std::function<engine::Vec2()> on);
/// The design point of a point of the layer, for a hint that points at a node.
engine::Vec2 designOf(const LegSurgery& s, engine::Vec2 layer);
/// The target hand moves to `to`, a point of the layer: its bob stopped first when `stop`, and
/// started again there when `bob`.
void pointTargetHand(LegSurgery& s, engine::Vec2 to, bool stop, bool bob);

/// A tool of the leg, taken from its thumbnail on the panel: its frames are the tool in use unless
/// `t` gives others, and the tool in use is its home until the pick-up dresses it (`takeTool`);
/// let go early, it flies home and hides, the thumbnail shows 0.5 s later, and `t.letGo` runs, by
/// default opening the touch lock and bringing the hint back 0.5 s later.
void tool(Rows& r, LegSurgery& s, LegStep waiting, steps::ThumbTool<LegSurgery> t);
/// A tool that is its own thumbnail (the ring, the tied bag): taken where it lies, and let go early
/// it flies back there and stays in sight; `t.letGo` as for `tool`.
void own(Rows& r, LegStep waiting, steps::ThumbTool<LegSurgery> t);

/// The tool in use takes `picture` at the design scale, with `anchor`, turned `rotation`,
/// flipped or not, and waits at `at` (a design point), its home; its old moves end.
void takeTool(LegSurgery& s, const char* picture, engine::Vec2 at, engine::Vec2 anchor, float rotation = 0,
              bool flipped = false);
/// A hand that points down at a spot bobs from where it is: 20 down and back, 0.5 s each way.
engine::Action bobDown(const DesignUnits& u);
/// The target hand bobs again from where it is.
void bobAgain(LegSurgery& s);
/// Turns once and falls to the height `y` of its parent in 1 s, keeping its x.
engine::Action spinAndFall(const engine::Node& n, float y);
/// Stops the hint hand and hides it.
void stopHint(LegSurgery& s);
/// The tool in use back home in 0.5 s, easing in, then out of sight.
engine::Action toolHomeAndHide(const LegSurgery& s);
/// A point `by` points away from `node`'s position.
engine::Vec2 beside(const engine::Node& node, engine::Vec2 by);

}  // namespace game::leg
