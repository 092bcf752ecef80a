// The leg surgery's table: its stretches in playing order, and the leg's own way of writing a tool.

#include <cassert>
#include <utility>

#include "scenes/common/scene_kit.h"
#include "scenes/common/step_rows.h"
#include "scenes/common/tool_moves.h"
#include "scenes/leg/stretches.h"

namespace game::leg {

using namespace std::chrono_literals;

Rows table(LegSurgery& s) {
    return steps::join<LegSurgery>({branchToIce(s), scannerToScrews(s), rashesToPlaster(s)});
}

Rows departures(LegSurgery& s) {
    Rows r;
    // Each row names the step being entered and the thumbnails of the step just finished. The
    // sprite pointers are copied while the table is built, so buildThumbnails must have run before
    // this.
    leaves(r, s, LegStep::Plucker, {s.machineCutterThumb});
    leaves(r, s, LegStep::Trimmer, {s.pluckerThumb});
    leaves(r, s, LegStep::Tube, {s.trimmerThumb});
    leaves(r, s, LegStep::Hammer, {s.tubeThumb});
    leaves(r, s, LegStep::IcePopup, {s.hammerThumb});
    leaves(r, s, LegStep::Scanner, {s.iceBagThumb});
    // The 1s is the length of the drop and replaces the default time.
    leaves(r, s, LegStep::Marker, {s.scannerThumb}, 1s);
    leaves(r, s, LegStep::Cutter, {s.markerThumb}, 1s);
    leaves(r, s, LegStep::Opener, {s.cutterThumb});
    leaves(r, s, LegStep::BoneCutter, {s.openerThumb});
    leaves(r, s, LegStep::Wire, {s.boneCutterThumb});
    // The driver goes too, after the first screw (before it, it is not yet on the panel).
    leaves(r, s, LegStep::Screw, {s.holerThumb, s.driverThumb});
    // On the first entry to Screw the driver was still at its waiting height, so that drop changed
    // nothing; here it leaves for good after the screws.
    leaves(r, s, LegStep::RashPopup, {s.driverThumb});
    leaves(r, s, LegStep::StitchGun, {s.secondOpenerThumb});
    leaves(r, s, LegStep::StitchSweep, {s.stitchGunThumb});
    return r;
}

// Adds the row that brings a tool in. The hint and the touch both use a.wait, so the player is
// shown the move at the moment it becomes possible.
void comes(Rows& r, LegSurgery& s, const Arrival& a) {
    steps::ArrivalRow row{.waiting = code(a.waiting), .hintAt = a.wait};
    // An arrival may have no thumbnail; then the row has no cue and only its follow-up runs.
    if (a.thumb) row.cues.push_back({a.thumb, thumbMove({.to = at(s, a.to)})});
    // The arrival is copied because this runs long after the caller's object may be gone. The
    // scene is held by reference and must outlive the table.
    row.then = [&s, a] {
        if (a.sounds) play("tool_aayu.mp3");
        if (a.also) a.also();
        s.arm("TouchMethod", a.wait);
    };
    r.arrivals.push_back(std::move(row));
}

void leaves(Rows& r, LegSurgery& s, LegStep next, std::vector<engine::Sprite*> thumbs, engine::Seconds time) {
    r.arrivals.push_back(
        {.waiting = code(next), .from = code(next), .then = [&s, thumbs = std::move(thumbs), time] {
             play("Pachhu_gayu.mp3");
             // Worked out when the row fires, at the same design height where the thumbnails were
             // built.
             const float down = s.units.at(0, -200).y;
             for (engine::Sprite* thumb : thumbs) {
                 thumb->run(thumbMove({.to = engine::Vec2{thumb->position().x, down}, .time = time}));
             }
             // This delay does not depend on the drop's time. With a drop of 1s the next tool is
             // called 0.2s before the old one has finished falling.
             s.arm("ToolCome", 0.8s);
         }});
}

void dragHintOf(Rows& r, LegStep waiting, engine::Vec2 start, engine::Vec2 end, std::function<bool()> when) {
    steps::dragHint(r, waiting, {start, end}, std::move(when));
}

void tapHintOf(Rows& r, LegStep waiting, engine::Vec2 on) {
    r.hints.push_back({.waiting = code(waiting), .start = on, .kind = steps::HintKind::Tap});
}

// Takes a function instead of a fixed point, for targets whose position is not known when the
// table is built.
void tapHintAt(Rows& r, LegStep waiting, std::function<engine::Vec2()> on) {
    r.hints.push_back({.waiting = code(waiting), .kind = steps::HintKind::Tap, .startAt = std::move(on)});
}

engine::Vec2 designOf(const LegSurgery& s, engine::Vec2 layer) {
    return {layer.x / s.units.fx, layer.y / s.units.fy};
}

// The target is in layer units and is used unscaled. Pass stop together with bob: the bob is a
// relative move, so a second one on top of a running one would add to it.
void pointTargetHand(LegSurgery& s, engine::Vec2 to, bool stop, bool bob) {
    engine::Sprite& hand = *s.targetHand;
    if (stop) hand.stopAllActions();
    hand.setPosition(to);
    if (bob) bobAgain(s);
}

// Fills in what a tool row leaves out: the shared tool sprite as frame and home, and afterRelease
// for letting go. Values already set are kept.
void tool(Rows& r, LegSurgery& s, LegStep waiting, steps::ThumbTool<LegSurgery> t) {
    if (t.frames.empty()) t.frames = {s.toolInUse};
    if (!t.home) t.home = s.toolInUse;
    if (!t.letGo) t.letGo = &LegSurgery::afterRelease;
    steps::tool(r, waiting, std::move(t));
}

// Only the release handler has a default here; frames and home stay as the caller gave them.
void own(Rows& r, LegStep waiting, steps::ThumbTool<LegSurgery> t) {
    if (!t.letGo) t.letGo = &LegSurgery::afterRelease;
    steps::own(r, waiting, std::move(t), false);
}

// A miss returns nothing and changes nothing. A hit locks touch and returns the new count, so from
// a counter of 0 the first hit gives 1. Neither the lock nor the counter is reset here; the caller
// has to see to both.
std::optional<int> countTap(LegSurgery& s, const engine::Node& target, engine::Vec2 p, const char* sound,
                            std::optional<LegStep> busy) {
    if (!target.boundingBox().contains(p)) return std::nullopt;
    play(sound);
    s.touchLock = locked;
    if (busy) s.stepCode = code(*busy);
    return ++s.itemCounter;
}

void openerSqueezes(LegSurgery& s) {
    s.placedOpener->run(engine::animate({"KVTJ_iopner_use_1.png", "KVTJ_iopner_use.png"}, 0.25s));
}

// Widens the parts to k, an absolute scale, so the caller must include the screen's scale in it.
// The step code becomes again only through woundOpening; a list without that part leaves the step
// unchanged.
void openerTurn(LegSurgery& s, std::span<engine::Sprite* const> parts, float k, LegStep again) {
    s.hintHand->run(engine::sequence(engine::hide(), engine::delay(0.5s), engine::show()));
    for (engine::Sprite* part : parts) {
        const engine::Action width = engine::scaleTo(0.5s, k, part->scaleY());
        if (part != s.woundOpening) {
            part->run(width);
            continue;
        }
        part->run(engine::sequence(width, engine::call([&s, again] { s.stepCode = code(again); })));
    }
    s.arm("TouchMethod", 0.5s);
}

void hintAfter(LegSurgery& s, LegStep waiting, engine::Seconds wait) {
    // The call stays outside the assert so that it still runs when asserts are compiled out; the
    // attribute silences the unused variable in that case.
    [[maybe_unused]] const bool has = s.kit.hintAfter(s.table, code(waiting), wait);
    assert(has && "a step whose hint a handler brings has a hint row");
}

void openAndHint(LegSurgery& s, LegStep waiting, engine::Seconds wait) {
    s.arm("TouchMethod", wait);
    hintAfter(s, waiting, wait);
}

void openAndReplay(LegSurgery& s, engine::Seconds wait) {
    s.arm("TouchMethod", wait);
    s.arm("HandMethod", wait);
}

void praiseAt(LegSurgery& s, engine::Vec2 where, engine::Seconds wait) {
    // Stored at once, while the sound and the particles wait. A second call within that time
    // replaces the point for both.
    s.sparklePoint = where;
    s.arm("Sound_Play", wait);
    s.arm("Particle_Method", wait);
}

void takeTool(LegSurgery& s, const char* picture, engine::Vec2 at, engine::Vec2 anchor, float rotation,
              bool flipped) {
    engine::Sprite& t = *s.toolInUse;
    // Comes first, so that a move left over from the previous tool cannot carry the new one away.
    t.stopAllActions();
    t.setPicture(picture);
    t.setScale(s.units.scale());
    t.setRotation(rotation);
    t.setFlippedX(flipped);
    t.setAnchor(anchor);
    t.setPosition(s.units.at(at.x, at.y));
    t.setVisible(true);
    // Recorded after the position is set, since toolHomeAndHide sends the tool back to this point.
    s.toolHome = t.position();
}

// Goes down 20 design units and up again in one second, ending where it began. With fy = 1.5 that
// is 30 layer units.
engine::Action bobDown(const DesignUnits& u) {
    const float down = 20 * u.fy;
    return engine::forever(
        engine::sequence(engine::moveBy(0.5s, {0, -down}), engine::moveBy(0.5s, {0, down})));
}

void bobAgain(LegSurgery& s) { s.targetHand->run(bobDown(s.units)); }

// The x is read when the action is made, not when it runs, so make it after the node has reached
// its place or it will slide sideways while falling.
engine::Action spinAndFall(const engine::Node& n, float y) {
    return engine::together(engine::rotateBy(1s, 360), engine::moveTo(1s, {n.position().x, y}));
}

void stopHint(LegSurgery& s) { s.hint.stop(); }

engine::Action toolHomeAndHide(const LegSurgery& s) { return backHome(s.toolHome); }

engine::Vec2 beside(const engine::Node& node, engine::Vec2 by) { return node.position() + by; }

}  // namespace game::leg
