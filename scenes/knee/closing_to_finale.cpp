// The knee, last stretch: a tap on a retractor closes the wound, the stapler sweeps along the 23
// stitch marks, the plaster roll is laid and tapped four times round the knee, the calendar turns
// its days, the plaster scissors cut the cast open and the finale brings the next button.

#include <array>

#include "engine/director.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/staples.h"
#include "scenes/common/tool_drag.h"
#include "scenes/knee/stretches.h"

namespace game {
namespace {

using namespace knee;
using namespace std::chrono_literals;

// Most positions go through pt() before a sprite is placed, while helpers such as toolComes get
// them as written. The away spots of the stapler and roll thumbnails lie 1000 below their up
// spots: 79 - 1000 = -921 and 95 - 1000 = -905.
constexpr Vec2 staplerThumbUp{372, 79};
constexpr Vec2 staplerThumbAway{372, -921};
constexpr Vec2 staplerHome{379, 80};
constexpr Vec2 staplerTip{-40, 50};
constexpr float staplerTipScale = 0.8f;
// Compared for equality with staple_count, so it has to agree with the number of marks in
// stitch_marks: with fewer marks than this the stapler step would not end.
constexpr int stitchCount = 23;
constexpr Vec2 rollThumbUp{390, 95};
constexpr Vec2 rollThumbAway{390, -905};
constexpr Vec2 rollHome{393, 104};
constexpr std::array<Vec2, 2> rollTarget{{{577, 505}, {587, 363}}};
constexpr Vec2 rollLaid{496, 350};
constexpr Vec2 plasterScissorsHome{396.0f, 93.7f};
constexpr Vec2 plasterScissorsWait{396.0f, -406.3f};
constexpr Vec2 plasterScissorsAway{396.0f, -921};
constexpr std::array<Vec2, 2> castEdge{{{624, 259}, {565, 238}}};
constexpr Vec2 retractorHint{647, 637};
constexpr Vec2 firstRollTapHint{488, 336};

// Each of the first three taps on the roll: where the next tap is hinted, where the roll swings
// and where it comes to rest with which picture.
struct RollTap {
    Vec2 hint;
    Vec2 swing;
    const char* picture;
    Vec2 rest;
};
// Row k answers the tap made at step RollTaps + k. The first row swings the roll to {114, 378},
// rests it at {189, 459} and hints the second tap at {234, 450}. The fourth tap has no row,
// because it sends the roll home.
constexpr std::array<RollTap, 3> rollTaps{{
    {{234, 450}, {114, 378}, "Patto_Use_01KS.png", {189, 459}},
    {{590, 556}, {664, 536}, "Patto_Use_02KS.png", {619, 581}},
    {{267, 666}, {97, 659}, "Patto_Use_01KS.png", {214, 698}},
}};

}  // namespace

// Returns false, leaving the scene as it was, while the pop-up is shut or the tap misses both
// retractors. A hit clears the open wound, plays it closed, sends the retractors off and calls the
// stapler.
bool KneeSurgery::tapRetractor(Vec2 p) {
    const float k = bone_popup->scaleX();
    // A shut pop-up has scale 0, and the division below needs another value.
    if (k == 0) return false;
    // Undoes the pop-up's scale, since the retractors' boxes are compared in its own units: at
    // scale 0.5 a tap at (300, 200) becomes (600, 400).
    const Vec2 inWound = p * (1 / k);
    if (!retractors[0]->boundingBox().contains(inWound) && !retractors[1]->boundingBox().contains(inWound)) {
        return false;
    }
    play("Pluck.mp3");
    for (engine::Sprite* n : {redWound, bone_top_1, bone_top_2, cutPieces[0], cutPieces[1], bonesUnderCuts[0],
                              bonesUnderCuts[1], plate2_zone, plate1_zone}) {
        n->setVisible(false);
    }
    for (engine::Sprite* n : plate3_zones_1) n->setVisible(false);
    for (engine::Sprite* n : plate3_zones_2) n->setVisible(false);
    for (engine::Sprite* n : screws_1) n->setVisible(false);
    for (engine::Sprite* n : screws_2) n->setVisible(false);
    woundClosing->setVisible(true);
    woundClosing->run(engine::sequence(
        engine::animate({"Fame_Animation_P_3.png", "Fame_Animation_P_2.png", "Fame_Animation_P_1.png"}, 0.2s),
        engine::hide()));
    nextHint(pt(393, 35), pt(553, 766), 2.5s);
    retractors[0]->run(engine::sequence(engine::moveTo(0.5s, pt(601, -1323)), engine::hide()));
    retractors[1]->run(engine::sequence(engine::moveTo(0.5s, pt(196, -1448)), engine::hide()));
    closedCutLine->run(showAfter(0.4s));
    toolComes(*this, *gun_thumb, staplerThumbUp, *gun, staplerHome, 2s);
    // The stapler starts to come at 2 s and touch_manage follows 0.6 s later. The other steps keep
    // a similar gap, so change both times together.
    arm("touch_manage", 2.6s);
    // The tap sets no lock of its own.
    step = code(Step::Stapler);
    return true;
}

// Called for the moves of the stapler. The tip probe, not the gun's picture, decides which marks
// are met, so it is scaled and placed before staplesUnderTip reads it. Returns true once, on the
// move that completes the row.
bool KneeSurgery::staple(Vec2 p) {
    gun->setPosition(p);
    tipProbe->setScale(staplerTipScale * units.scale());
    tipProbe->setPosition(p + pt(staplerTip.x, staplerTip.y));
    // Strictly in order: each mark stapled lets the next one be stapled in the same move.
    staple_count += static_cast<int>(staplesUnderTip({.gun = std::span(&gun, 1),
                                                      .tip = *tipProbe,
                                                      .marks = stitch_marks,
                                                      .loop = stapler_loop_id,
                                                      .firing = 0.25s,
                                                      .once = true,
                                                      .firingPictures = {"Gun_use2KS.png", "Gun_use1KS.png"},
                                                      .inOrder = true,
                                                      .marksScale = bone_popup->scaleX()}));
    if (staple_count != stitchCount) return false;
    auto& audio = engine::Director::get().audio();
    nextHint(pt(372, 70), pt(589, 360), 3s);
    audio.stop(stapler_loop_id);
    // One past the full count, so the equality test above cannot pass a second time: any later
    // call starts from 24, not 23.
    staple_count = stitchCount + 1;
    gun->run(homeAndHide(*this, staplerHome));
    after(*this, 1s, [] { play("tool_fly_back.mp3"); });
    gun_thumb->run(thumbLeaves(*this, 0.5s, staplerThumbAway));
    toolComes(*this, *roll_thumb, rollThumbUp, *roll, rollHome, 2.5s);
    arm("touch_manage", 3.1s);
    step = code(Step::Roll);
    return true;
}

// The roll follows the finger until it covers one of the two target points. It then snaps to
// rollLaid, so the taps start from the same spot wherever it was dropped.
bool KneeSurgery::layRoll(Vec2 p) {
    roll->setPosition(p);
    if (!holdsAny(*this, *roll, rollTarget)) return false;
    hintAt(code(Step::RollTaps), 0.4s);
    roll->setPosition(pt(rollLaid.x, rollLaid.y));
    arm("touch_manage", 0.5s);
    step = code(Step::RollTaps);
    return true;
}

// One method serves four consecutive steps, RollTaps to RollTaps + 3, and tells them apart by
// their distance from RollTaps. The step codes must stay consecutive, and plasterStrips needs an
// entry for each of the four taps.
bool KneeSurgery::tapRoll(Vec2 p) {
    if (!roll->boundingBox().contains(p)) return false;
    const auto tapNo = static_cast<std::size_t>(step - code(Step::RollTaps));
    hint.stop();
    play("paper-rip.mp3");
    plasterStrips[tapNo]->run(showAfter(0.5s));
    if (tapNo < rollTaps.size()) {
        const RollTap& t = rollTaps[tapNo];
        // Uses step + 1 because step is raised only further down; by the time the hint is due, 0.5
        // s later, the scene is already at that step.
        hintAt(step + 1, 0.5s);
        // The callback keeps a reference to the table row. That holds because rollTaps has static
        // storage; a reference to a local copy would be dead when the swing ends. Picture and rest
        // position change together after the 0.5 s swing.
        roll->run(engine::sequence(engine::moveTo(0.5s, pt(t.swing.x, t.swing.y)), engine::call([this, &t] {
                                       roll->setPicture(t.picture);
                                       roll->setPosition(pt(t.rest.x, t.rest.y));
                                   })));
        // Comes 0.1 s after the swing, so the roll already lies at its rest position when its
        // bounding box is tested for the next tap.
        arm("touch_manage", 0.6s);
        ++step;
        touch_lock = 1;
        return true;
    }
    // The fourth tap wraps the knee: the stitches go under the cast and the calendar turns.
    nextHint(pt(405, 51), pt(612, 249), 7.6s);
    for (engine::Sprite* mark : stitch_marks) mark->run(hideAfter(0.5s));
    closedCutLine->run(hideAfter(0.5s));
    roll->run(engine::sequence(engine::moveTo(0.5s, pt(732, 686)), homeAndHide(*this, rollHome)));
    roll_thumb->run(thumbLeaves(*this, 1s, rollThumbAway));
    after(*this, 1.5s, [] { play("tool_fly_back.mp3"); });
    // Builds a fresh sequence for each sprite it is run on. The calendar shows from 2 s to 7 s,
    // and the plaster scissors start to come at 7 s, just as it goes.
    auto days = [] {
        return engine::sequence(engine::delay(2s), engine::show(), engine::delay(5s), engine::hide());
    };
    darkBackdrop->run(days());
    calendarBack->run(days());
    for (engine::Sprite* page : calendarPages) page->run(days());
    for (engine::Sprite* day : dayNumbers) day->run(days());
    arm("FLIPPING", 2s);
    plaster_scissors_thumb->setPosition(pt(plasterScissorsWait.x, plasterScissorsWait.y));
    toolComes(*this, *plaster_scissors_thumb, plasterScissorsHome, *plaster_scissors, plasterScissorsHome,
              7s);
    arm("touch_manage", 7.7s);
    step = code(Step::PlasterScissors);
    touch_lock = 1;
    return true;
}

// The scissors follow the finger until they hold a point of the cast's edge. From there the cut
// runs by itself: 3 s of cutting, the halves fall at 3.5 s, the thumbnail leaves at 4 s, and the
// pop-up shuts from 5 s to 5.5 s.
bool KneeSurgery::cutPlaster(Vec2 p) {
    plaster_scissors->setPosition(p);
    if (!holdsAny(*this, *plaster_scissors, castEdge)) return false;
    woundOpening->setVisible(false);
    auto& audio = engine::Director::get().audio();
    audio.resume(plaster_loop_id);
    // The loop id is copied into the callback, so the sound stopped after 3 s is the one resumed
    // here, even if plaster_loop_id has changed by then.
    after(*this, 3s, [loop = plaster_loop_id] { engine::Director::get().audio().stop(loop); });
    plasterDust->run(engine::sequence(engine::show(), engine::delay(3s), engine::hide()));
    plaster_scissors->setPosition(pt(663, 147));
    // The ride and the snipping are two separate runs on the same sprite, so they play side by
    // side. The trip home further down waits 3.5 s so that it does not pull against this 3 s ride.
    plaster_scissors->run(engine::moveTo(3s, pt(263, 726)));
    plaster_scissors->run(
        engine::repeat(6, engine::animate({"plaster_scissor_01.png", "plaster_scissor_02.png"}, 0.25s)));
    for (engine::Sprite* strip : plasterStrips) strip->run(hideAfter(3s));
    for (engine::Sprite* half : cutPlasterHalves) {
        // The resting place is read now, while the half still stands there, and the fall ends 1000
        // design units below it, scaled by units.fy.
        const Vec2 at = half->position();
        half->run(engine::sequence(engine::delay(3s), engine::show(), engine::delay(0.5s),
                                   engine::moveTo(0.5s, {at.x, at.y - 1000 * units.fy})));
    }
    plaster_scissors->run(engine::sequence(engine::delay(3.5s), homeAndHide(*this, plasterScissorsHome)));
    plaster_scissors_thumb->run(thumbLeaves(*this, 4s, plasterScissorsAway));
    after(*this, 4.5s, [] { play("tool_fly_back.mp3"); });
    after(*this, 5s, [] { play("pop_up_open.mp3"); });
    bone_popup->run(
        engine::sequence(engine::delay(5s), engine::scaleTo(0.5s, 0).eased(engine::Ease::BackOut)));
    cutMark->setVisible(false);
    for (engine::Sprite* piece : bonePieces) piece->setVisible(false);
    for (engine::Sprite* opener : {opener_a, opener_b}) opener->setVisible(false);
    // Timed for the moment the pop-up has shrunk to 0, which is 5 s of waiting plus 0.5 s of
    // scaling.
    arm("FullScreenParticle", 5.5s);
    step = code(Step::Finished);
    return true;
}

knee::Rows knee::closingToFinale(KneeSurgery& s) {
    Rows r;
    // The taps: a retractor, then the roll four times, each tap's hint where the roll lies next.
    r.hints.push_back(
        {.waiting = code(Step::Retractor), .start = retractorHint, .kind = steps::HintKind::Tap});
    r.hints.push_back(
        {.waiting = code(Step::RollTaps), .start = firstRollTapHint, .kind = steps::HintKind::Tap});
    // Row k holds the hint for the tap after it, hence the + 1: k = 0 fills step RollTaps + 1,
    // while RollTaps itself got firstRollTapHint above.
    for (std::size_t k = 0; k < rollTaps.size(); ++k) {
        r.hints.push_back({.waiting = code(Step::RollTaps) + static_cast<int>(k) + 1,
                           .start = rollTaps[k].hint,
                           .kind = steps::HintKind::Tap});
    }
    tap(r, Step::Retractor, &K::tapRetractor);
    // The loop is named by a pointer to member, so the row refers to the scene's field and not to
    // the value the id has while the rows are built.
    r.pickUps.push_back({.waiting = code(Step::Stapler),
                         .inHand = inHand(Step::Stapler),
                         .tool = {.touched = s.gun_thumb,
                                  .thumb = s.gun_thumb,
                                  .shown = {s.gun},
                                  .frames = {s.gun},
                                  .loop = &K::stapler_loop_id,
                                  .loopFile = "Stapler.mp3"}});
    drag(r, Step::Stapler, &K::staple, steps::Walk::StopAtStep);
    // The two points passed to released are those of the hint that tapRetractor gave for this
    // step; move them together. The last argument is true only until the first mark is stapled.
    letGo(r, s,
          {.waiting = Step::Stapler,
           .frames = {s.gun},
           .home = staplerHome,
           .hidesAtHome = true,
           .thumb = s.gun_thumb,
           .loop = &K::stapler_loop_id,
           .also = [](K& k) { k.released(k.pt(393, 35), k.pt(553, 766), k.staple_count == 0); }});
    thumbTool(r, Step::Roll, s.roll_thumb, s.roll);
    drag(r, Step::Roll, &K::layRoll, steps::Walk::StopAtStep);
    letGo(r, s,
          {.waiting = Step::Roll,
           .frames = {s.roll},
           .home = rollHome,
           .hidesAtHome = true,
           .thumb = s.roll_thumb,
           .also = [](K& k) { k.released(k.pt(372, 70), k.pt(589, 360)); }});
    // One row for each code from RollTaps up to, but not including, PlasterScissors. A step
    // inserted between them would also be answered by tapRoll.
    for (int tapAt = code(Step::RollTaps); tapAt < code(Step::PlasterScissors); ++tapAt) {
        r.pickUps.push_back({.waiting = tapAt, .take = &K::tapRoll});
    }
    r.pickUps.push_back({.waiting = code(Step::PlasterScissors),
                         .inHand = inHand(Step::PlasterScissors),
                         .tool = {.touched = s.plaster_scissors_thumb,
                                  .thumb = s.plaster_scissors_thumb,
                                  .shown = {s.plaster_scissors},
                                  .frames = {s.plaster_scissors},
                                  .loop = &K::plaster_loop_id,
                                  .loopFile = "A_Scissor_Loop.mp3",
                                  .loopBeforeClick = true}});
    drag(r, Step::PlasterScissors, &K::cutPlaster, steps::Walk::StopAtStep);
    letGo(r, s,
          {.waiting = Step::PlasterScissors,
           .frames = {s.plaster_scissors},
           .home = plasterScissorsHome,
           .hidesAtHome = true,
           .thumb = s.plaster_scissors_thumb,
           .loop = &K::plaster_loop_id,
           .also = [](K& k) { k.released(k.pt(405, 51), k.pt(612, 249)); }});
    return r;
}

}  // namespace game
