// Opening the shoulder: the marker draws the incision line, the cutter cuts along it, the two
// openers are set into the cut one after the other, and three taps on the wound spread it while
// the cracked bone comes into view.

#include <array>
#include <string>
#include <vector>

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/line_stroke.h"
#include "scenes/common/placing.h"
#include "scenes/common/progress_bar.h"
#include "scenes/common/tool_drag.h"
#include "scenes/shoulder/panel_moves.h"
#include "scenes/shoulder/shoulder_surgery.h"
#include "scenes/shoulder/stretches.h"

namespace game {
namespace {

using namespace shoulder;
using namespace std::chrono_literals;
namespace openers = shoulder::openers;

// Marker and cutter hang 50 above the finger; their tip, the probe, 70 left of and 30 below it.
constexpr Vec2 penGrip{0, 50};
constexpr Vec2 penTip{-70, -30};

// Once the tip meets the line, the tool draws it by itself from its lower end to its upper end;
// the offsets keep the picture's tip on the line and are added in points.
constexpr Vec2 markerFrom{447.6f, 921.2f};
constexpr Vec2 markerFromNudge{30, 50};
constexpr Vec2 markerTo{632.4f, 671.5f};
constexpr Vec2 markerToNudge{30, 0};
constexpr Vec2 cutterFrom{445.2f, 921.2f};
constexpr Vec2 cutterTo{633.6f, 670.6f};
constexpr Vec2 cutterNudge{10, 0};
constexpr engine::Seconds drawing = 1s;
using shoulder::homeFlight;
using shoulder::thumbBack;
constexpr engine::Seconds markerGone = 0.1s;

// A pen and the line it draws once its tip meets it, its loop sounding until it is home.
struct Pen {
    engine::Sprite* Shoulder_surgery::*tool;
    engine::ProgressBar* Shoulder_surgery::*line;
    engine::Sprite* Shoulder_surgery::*thumb;
    const char* loop;
    bool stopsTool;  // the marker's own moves end as it starts to draw
    S drawing;       // written at the hit
    Vec2 from;
    Vec2 fromNudge;
    Vec2 to;
    Vec2 toNudge;
};
using H = Shoulder_surgery;
constexpr Pen marker{.tool = &H::markerInUse,
                     .line = &H::markerLine,
                     .thumb = &H::markerThumb,
                     .loop = "water-glass-fill-1.mp3",
                     .stopsTool = true,
                     .drawing = S::MarkerDrawing,
                     .from = markerFrom,
                     .fromNudge = markerFromNudge,
                     .to = markerTo,
                     .toNudge = markerToNudge};
constexpr Pen cutter{.tool = &H::cutterInUse,
                     .line = &H::cutLine,
                     .thumb = &H::cutterThumb,
                     .loop = "maker_knife_cut.mp3",
                     .stopsTool = false,
                     .drawing = S::Cutting,
                     .from = cutterFrom,
                     .fromNudge = cutterNudge,
                     .to = cutterTo,
                     .toNudge = cutterNudge};

// The pen held by its end meets its line: it draws the line by itself from its lower end to its
// upper end and flies home, and its thumbnail comes back meanwhile.
bool drawsItsLine(Shoulder_surgery& s, Vec2 p, const Pen& pen) {
    if (!placeOnMark({.tool = std::span(&(s.*pen.tool), 1),
                      .mark = *(s.*pen.line),
                      .tip = s.tipProbe,
                      .tipOffset = penTip,
                      .grip = penGrip,
                      .stopsTool = pen.stopsTool,
                      .sound = pen.loop,
                      .soundLoops = true,
                      .markGoes = MarkGoes::Stays,
                      .code = &s.stepCode,
                      .placed = code(pen.drawing)},
                     p)) {
        return false;
    }
    after(s, 1.3s, [] { play("Pachhu_gayu.mp3"); });
    strokeLine(std::span(&(s.*pen.tool), 1), s.*pen.line,
               {.from = at(s, pen.from) + pen.fromNudge,
                .to = at(s, pen.to) + pen.toNudge,
                .along = drawing,
                .back = homeFlight,
                .silences = true},
               s.savedPosition);
    s.thumbReturns(*(s.*pen.thumb), thumbBack);
    return true;
}

// Red point 1 becomes the openers' drop zone in the cut.
constexpr Vec2 openerDropZone{465.6f, 748.2f};
constexpr int openerOrder = 5;
constexpr int openerFree = 255;
constexpr int openerSet = 254;
constexpr std::array openerSeats{Vec2{392.4f, 695.0f}, Vec2{552.0f, 806.8f}};
constexpr float settleHop = 10;
constexpr engine::Seconds settle = 0.5s;
constexpr engine::Seconds thumbAgain = 0.1s;

// Each tap on the wound opens it a little more: the crack's frames, and where both openers go.
struct WoundTap {
    std::vector<std::string> frames;
    Vec2 opener1;
    Vec2 opener2;
};
const std::array<WoundTap, 3>& woundTapStages() {
    static const std::array<WoundTap, 3> stages{
        WoundTap{{"crack_bone_frame_1.png"}, {358.8f, 683.3f}, {560.4f, 808.6f}},
        WoundTap{{"crack_bone_frame_2.png", "crack_bone_frame_3.png"}, {327.6f, 656.2f}, {592.8f, 830.2f}},
        WoundTap{{"crack_bone_frame_4.png", "crack_bone_frame_5.png"}, {291.6f, 649.9f}, {606.0f, 860.8f}},
    };
    return stages;
}
constexpr engine::Seconds crackFrame = 0.3s;
constexpr engine::Seconds spread = 0.5s;

}  // namespace

// --- its nodes ------------------------------------------------------------------------------------
namespace {

using shoulder::addBar;
using shoulder::belowPanel;
using shoulder::offRight;

constexpr Vec2 incisionPlace{468.0f, 740.1f};
constexpr Vec2 crackPlace{452.4f, 702.2f};

}  // namespace

void Shoulder_surgery::buildOpenersAndLines() {
    const DesignUnits& u = units;
    for (int k = 1; k <= 2; ++k) {
        openerInUse[k - 1] =
            hidden(addSprite(*this, numbered("Scissor_opener_youse_%d.png", k), parked, design(), u));
    }
    markerLine = addBar(*this, makeLineReveal("marker_mark.png"), incisionPlace, u);
    cutLine = addBar(*this, makeLineReveal("cutter_cut.png"), incisionPlace, u);
    crackPicture = hidden(addSprite(*this, "crack_bone_frame_1.png", {crackPlace}, design(), u));
}

void Shoulder_surgery::buildIncisionTools() {
    const DesignUnits& u = units;
    markerThumb = addSprite(*this, "marker_thumb.png", belowPanel, design(), u);
    markerInUse = addSprite(*this, "marker_youse.png", offRight, design(), u);
    cutterThumb = addSprite(*this, "Cutter_thumb.png", belowPanel, design(), u);
    cutterInUse = addSprite(*this, "Cutter_youse.png", offRight, design(), u);
    openerThumb = addSprite(*this, "Scissor_opener_thumb.png", belowPanel, design(), u);
}

shoulder::Rows shoulder::incision(Shoulder_surgery& s) {
    using H = Shoulder_surgery;
    Rows r;
    tool(r, S::MarkerWaiting, {.thumb = s.markerThumb, .tool = s.markerInUse});
    tool(r, S::CutterWaiting, {.thumb = s.cutterThumb, .tool = s.cutterInUse});
    // The opener of the side that is due, drawn over the body while it is in the hand.
    for (std::size_t k = 0; k < s.openerInUse.size(); ++k) {
        tool(r, S::OpenerWaiting,
             {.thumb = s.openerThumb,
              .tool = s.openerInUse[k],
              .then = [](H& h) { h.openerInUse[h.openerSide - 1]->setLocalZOrder(openerOrder); },
              .dueWhile = inTurn<&H::openerSide>[k]});
    }
    tap(r, S::WoundTaps, &H::tapWound);
    arrival(r, S::ToMarker, S::MarkerWaiting, oneThumb(s, *s.markerThumb));
    arrival(r, S::ToCutter, S::CutterWaiting, oneThumb(s, *s.cutterThumb));
    arrival(r, S::ToOpeners, S::OpenerWaiting, oneThumb(s, *s.openerThumb),
            [&s] { s.openerSide = openers::first; });
    dragHint(r, S::MarkerWaiting, {{402.0f, 49.6f}, {475.2f, 659.8f}});
    dragHint(r, S::CutterWaiting, {{402.0f, 49.6f}, {475.2f, 659.8f}});
    dragHint(r, S::OpenerWaiting, {{388.8f, 16.2f}, {434.4f, 651.7f}},
             [&s] { return s.openerSide == openers::first; });
    dragHint(r, S::OpenerWaiting, {{388.8f, 16.2f}, {561.6f, 718.4f}},
             [&s] { return s.openerSide == openers::second; });
    dragHint(r, S::WoundTaps, {{475.2f, 625.0f}, {466.8f, 640.3f}});
    drag(r, S::MarkerWaiting, &H::drawMarkerLine, steps::Walk::StopAtStep);
    drag(r, S::CutterWaiting, &H::cutAlongLine, steps::Walk::StopAtStep);
    drag(r, S::OpenerWaiting, &H::setOpener, steps::Walk::StopAtStep);
    end(r, S::MarkerDrawing, &H::markerDone);
    end(r, S::Cutting, &H::cutDone);
    end(r, S::OpenerSet, &H::openerDone);
    end(r, S::LastWoundTap, &H::openBonePopup);
    return r;
}

// --- the marker and the cutter ------------------------------------------------------------------

bool Shoulder_surgery::drawMarkerLine(engine::Vec2 p) { return drawsItsLine(*this, p, marker); }

void Shoulder_surgery::markerDone() {
    stepCode = code(S::ToCutter);
    stopSoundsNow();
    stepDoneChime(redPoints[2]->position());
    departureSound();
    thumbLeaves(*markerThumb);
}

bool Shoulder_surgery::cutAlongLine(engine::Vec2 p) {
    if (!drawsItsLine(*this, p, cutter)) return false;
    // The cut takes the drawn line's place.
    markerLine->run(engine::scaleTo(markerGone, 0));
    return true;
}

void Shoulder_surgery::cutDone() {
    redPoints[0]->setPosition(at(*this, openerDropZone));
    stepCode = code(S::ToOpeners);
    stopSoundsNow();
    stepDoneChime(redPoints[2]->position());
    departureSound();
    thumbLeaves(*cutterThumb);
}

// --- the openers ------------------------------------------------------------------------------------

bool Shoulder_surgery::setOpener(engine::Vec2 p) {
    if (openerSide != openers::first && openerSide != openers::second) return false;
    engine::Sprite& opener = *openerInUse[openerSide - 1];
    // The opener snaps into its seat and holds the cut open, its knife sounding until it settles;
    // the drop zone stays for the second opener.
    const MarkPlacing placing{.tool = std::span(&openerInUse[openerSide - 1], 1),
                              .mark = *redPoints[0],
                              .rest = at(*this, openerSeats[openerSide - 1]),
                              .hop = 0s,
                              .stopsTool = true,
                              .sound = "maker_knife_cut.mp3",
                              .soundLoops = true,
                              .markGoes = MarkGoes::Stays,
                              .code = &stepCode,
                              .placed = code(S::OpenerSet)};
    if (!reachesMark(placing, p) || opener.opacity() != openerFree) return false;
    placeOnMark(placing);
    opener.setOpacity(openerSet);
    if (openerSide == openers::second) openerSide = openers::bothSet;
    opener.run(engine::sequence(engine::jumpBy(settle, {0, 0}, settleHop, 1),
                                engine::call([this] { toolCompleted(0); })));
    return true;
}

void Shoulder_surgery::openerDone() {
    stopSoundsNow();
    stepDoneChime(redPoints[0]->position());
    if (openerSide == openers::first) {
        openerSide = openers::second;
        stepCode = code(S::OpenerWaiting);
        redPoints[0]->setPosition(at(*this, openerDropZone));
        openerThumb->run(engine::sequence(engine::delay(thumbAgain), engine::show()));
        HandIndicator(0);
        return;
    }
    // The thumbnail stays hidden: both openers are in.
    openerSide = openers::bothSet;
    stepCode = code(S::WoundTaps);
    HandIndicator(0);
}

// --- the wound taps ---------------------------------------------------------------------------------

bool Shoulder_surgery::tapWound(engine::Vec2 p) {
    // The cut's box still counts once the cut is hidden under the open wound.
    const auto& stages = woundTapStages();
    if (woundTaps < 0 || woundTaps >= static_cast<int>(stages.size()) ||
        !cutLine->boundingBox().contains(p)) {
        return false;
    }
    play("pop_up_open.mp3");
    cutLine->setVisible(false);
    hint.stop();
    const WoundTap& stage = stages[woundTaps];
    const bool first = woundTaps == 0;
    const bool last = woundTaps + 1 == static_cast<int>(stages.size());
    ++woundTaps;
    if (first) {
        crackPicture->stopAllActions();
        for (engine::Sprite* opener : openerInUse) opener->stopAllActions();
        crackPicture->setVisible(true);
    }
    if (last) stepCode = code(S::LastWoundTap);
    crackPicture->run(engine::animate(stage.frames, crackFrame));
    // The latest tap's moves replace the earlier ones from where the openers are, so that they
    // end on this tap's places however fast the taps come.
    for (std::size_t i = 0; i < openerInUse.size(); ++i) openerInUse[i]->stop(woundTapMoves[i]);
    woundTapMoves[0] = openerInUse[0]->run(engine::moveTo(spread, at(*this, stage.opener1)));
    woundTapMoves[1] = openerInUse[1]->run(engine::moveTo(spread, at(*this, stage.opener2)));
    // Every tap's praise and call still follow its spread.
    openerInUse[1]->run(engine::sequence(engine::delay(spread), engine::call([this, last] {
                                             setRandom_Soun();
                                             if (last) {
                                                 toolCompleted(0);
                                             } else {
                                                 HandIndicator(0);
                                             }
                                         })));
    return true;
}

}  // namespace game
