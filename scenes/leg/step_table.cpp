// The leg surgery's table: its stretches in playing order, and the leg's own way of writing a tool.

#include <utility>

#include "scenes/common/tool_moves.h"
#include "scenes/leg/stretches.h"

namespace game::leg {

using namespace std::chrono_literals;

Rows table(LegSurgery& s) {
    return steps::join<LegSurgery>({branchToIce(s), scannerToScrews(s), rashesToPlaster(s)});
}

void tool(Rows& r, LegSurgery& s, const ToolRow& row) {
    const Frames flying = row.flying.empty() ? Frames{s.toolInUse} : row.flying;
    r.pickUps.push_back({.waiting = code(row.waiting),
                         .inHand = inHand(row.waiting),
                         .tool = {.touched = row.touched ? row.touched : row.thumb,
                                  .thumb = row.thumbBack ? row.thumb : nullptr,
                                  .shown = row.shown,
                                  .frames = flying,
                                  .loop = row.loop ? &LegSurgery::loopId : nullptr,
                                  .loopFile = row.loopFile ? row.loopFile : "cutter_1.mp3"},
                         .then = row.then});
    r.flyBacks.push_back({.inHand = inHand(row.waiting),
                          .waiting = code(row.waiting),
                          .frames = flying,
                          .hidesAtHome = row.thumbBack,
                          .hideAtOnce = row.hideAtOnce,
                          .thumb = row.thumbBack ? row.thumb : nullptr,
                          .thumbBack = row.thumbBack ? steps::ThumbBack::AfterFlight : steps::ThumbBack::None,
                          .loop = row.loop ? &LegSurgery::loopId : nullptr,
                          .loopEnd = row.loopEnd,
                          .hintBack = steps::HintBack::None,
                          .also = row.also});
}

void praiseAt(LegSurgery& s, engine::Vec2 where, engine::Seconds wait) {
    s.sparklePoint = where;
    s.arm("Sound_Play", wait);
    s.arm("Particle_Method", wait);
}

void takeTool(LegSurgery& s, const char* picture, engine::Vec2 at, engine::Vec2 anchor, float rotation,
              bool flipped) {
    engine::Sprite& t = *s.toolInUse;
    t.stopAllActions();
    t.setPicture(picture);
    t.setScale(s.units.scale());
    t.setRotation(rotation);
    t.setFlippedX(flipped);
    t.setAnchor(anchor);
    t.setPosition(s.units.at(at.x, at.y));
    t.setVisible(true);
    s.toolHome = t.position();
}

engine::Action bobDown(const DesignUnits& u) {
    const float down = 20 * u.fy;
    return engine::forever(
        engine::sequence(engine::moveBy(0.5s, {0, -down}), engine::moveBy(0.5s, {0, down})));
}

void bobAgain(LegSurgery& s) { s.targetHand->run(bobDown(s.units)); }

engine::Action spinAndFall(const engine::Node& n, float y) {
    return engine::together(engine::rotateBy(1s, 360), engine::moveTo(1s, {n.position().x, y}));
}

void stopHint(LegSurgery& s) { s.hint.stop(); }

engine::Action toolHomeAndHide(const LegSurgery& s) { return backHome(s.toolHome); }

engine::Vec2 beside(const engine::Node& node, engine::Vec2 by) { return node.position() + by; }

}  // namespace game::leg
