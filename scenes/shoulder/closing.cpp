// Closing the wound: the bone pop-up has shrunk away and the plates lie in the open shoulder;
// three taps on the wound draw its edges together frame by frame while the openers follow, and
// then the child drags both openers, one after the other, down onto the tool panel.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/director.h"
#include "scenes/shoulder/panel_moves.h"
#include "scenes/shoulder/shoulder_surgery.h"
#include "scenes/shoulder/stretches.h"

namespace game {
namespace {

using namespace shoulder;
using namespace std::chrono_literals;
namespace openers = shoulder::openers;

// What one closing tap does: the wound's frames and where each opener goes.
struct ClosingStage {
    std::vector<std::string> frames;
    Vec2 opener1;
    Vec2 opener2;
    engine::Seconds move;
};
const std::array<ClosingStage, 3>& closingStages() {
    static const std::array<ClosingStage, 3> stages{
        ClosingStage{{"bone_frame_5.png", "bone_frame_4.png"}, {309.6f, 651.7f}, {598.8f, 847.3f}, 0.5s},
        ClosingStage{{"bone_frame_3.png", "bone_frame_2.png"}, {340.8f, 678.8f}, {562.8f, 833.8f}, 0.5s},
        ClosingStage{{"bone_frame_1.png"}, {387.6f, 697.7f}, {544.8f, 808.6f}, 0.3s},
    };
    return stages;
}
constexpr engine::Seconds frameTime = 0.3s;
constexpr engine::Seconds popupCloses = 1s;
constexpr int tapsDone = 400;
constexpr int woundClosed = 7;

// Low on the tool panel: an opener dropped here falls away.
constexpr Vec2 dropCentre{380.4f, 63.1f};
constexpr float dropRadius = 8;
constexpr Vec2 dropStance{390.0f, 78.4f};
constexpr float fallDepth = 500;
constexpr engine::Seconds fall = 1s;
constexpr int inHandOrder = 5;

// True when the box meets the circle: its nearest point lies within the radius.
bool meetsCircle(const engine::Rect& box, Vec2 centre, float radius) {
    const float x = std::clamp(centre.x, box.minX(), box.maxX());
    const float y = std::clamp(centre.y, box.minY(), box.maxY());
    const float dx = centre.x - x;
    const float dy = centre.y - y;
    return dx * dx + dy * dy <= radius * radius;
}

// The bone pop-up shrinks away over the plated bone, and the first tap is pointed at.
void popupShrinks(Shoulder_surgery& s) {
    s.closingTaps = 1;
    s.HandIndicator(0);
    s.progressBar->setPercentage(0);
    s.crackPicture->setPicture("body_bone_plate.png");
    s.bonePopup->run(engine::sequence(
        engine::together(engine::scaleTo(popupCloses, 0), engine::call([] { play("pop_up_open.mp3"); })),
        engine::call([&s] { s.HandIndicator(0); })));
}

}  // namespace

shoulder::Rows shoulder::closing(Shoulder_surgery& s) {
    using H = Shoulder_surgery;
    Rows r;
    tap(r, S::ClosingTaps, &H::tapToClose);
    // The opener that is due is its own tool, drawn over the body while it is in the hand.
    for (std::size_t k = 0; k < s.openerInUse.size(); ++k) {
        own(r, S::OpenerOutWaiting,
            {.tool = s.openerInUse[k],
             .then = [](H& h) { h.openerInUse[h.openerSide - 1]->setLocalZOrder(inHandOrder); },
             .dueWhile = inTurn<&H::openerSide>[k]});
    }
    arrival(r, S::ClosingTaps, S::ClosingTaps, {}, [&s] { popupShrinks(s); });
    // The closing taps' hint, whatever the step code, while a tap is due.
    r.hints.push_back(
        {.start = {525.6f, 548.5f}, .end = {520.8f, 568.4f}, .due = steps::Due::AnyStep, .when = [&s] {
             return s.closingTaps >= 1 && s.closingTaps <= 3;
         }});
    dragHint(r, S::OpenerOutWaiting, {{396.0f, 648.1f}, {379.2f, 25.2f}},
             [&s] { return s.openerSide == openers::first; });
    dragHint(r, S::OpenerOutWaiting, {{577.2f, 756.3f}, {379.2f, 25.2f}},
             [&s] { return s.openerSide == openers::second; });
    drag(r, S::OpenerOutWaiting, &H::takeOpenerOut, steps::Walk::StopAtStep);
    end(r, S::OpenerDropped, &H::openerOutDone);
    return r;
}

bool Shoulder_surgery::tapToClose(engine::Vec2 p) {
    if (closingTaps < 1 || closingTaps > 3 || !crackPicture->boundingBox().contains(p)) return false;
    const ClosingStage& stage = closingStages()[closingTaps - 1];
    const bool last = closingTaps == 3;
    play("popup_close.mp3");
    hint.stop();
    crackPicture->stopAllActions();
    for (engine::Sprite* opener : openerInUse) opener->stopAllActions();
    closingTaps = last ? tapsDone : closingTaps + 1;

    std::vector<engine::Action> frames{engine::animate(stage.frames, frameTime)};
    if (last) {
        openerSide = openers::first;
        stepCode = code(S::OpenerOutWaiting);
        frames.push_back(engine::hide());
        cutLine->run(engine::sequence(engine::delay(frameTime), engine::show()));
        cutLine->run(engine::sequence(engine::delay(frameTime), engine::progressTo(0.1s, 100)));
    }
    crackPicture->run(engine::sequence(std::move(frames)));
    // A tap that comes while the stage before still moves starts from where the openers are;
    // moving to a place, not by a distance, leaves them on this tap's places however fast the
    // taps come.
    openerInUse[0]->run(engine::moveTo(stage.move, at(*this, stage.opener1)));
    openerInUse[1]->run(engine::moveTo(stage.move, at(*this, stage.opener2)));
    // The praise and the next hint run on the layer, so that the next tap's stop cannot lose them.
    after(*this, stage.move, [this] {
        setRandom_Soun();
        HandIndicator(0);
    });
    // A finger that lands on opener 1 with the last tap takes it at once.
    if (last) kit.pickUp(table, p);
    return true;
}

bool Shoulder_surgery::takeOpenerOut(engine::Vec2 p) {
    if (openerSide != openers::first && openerSide != openers::second) return false;
    engine::Sprite& opener = *openerInUse[openerSide - 1];
    opener.setPosition(p);
    if (!meetsCircle(opener.boundingBox(), at(*this, dropCentre), dropRadius * units.scale())) return false;
    stepCode = code(S::OpenerDropped);
    play("maker_knife_cut.mp3");
    opener.setPosition(at(*this, dropStance));
    ++openerSide;
    opener.run(engine::sequence(engine::moveBy(fall, {0, -fallDepth}).eased(engine::Ease::BackInOut),
                                engine::call([this] {
                                    stopSoundsNow();
                                    setRandom_Soun();
                                }),
                                engine::call([this] { toolCompleted(0); })));
    return true;
}

void Shoulder_surgery::openerOutDone() {
    stopSoundsNow();
    if (openerSide < openers::bothOut) {
        stepCode = code(S::OpenerOutWaiting);
        stepDoneChime(crackPicture->position());
        HandIndicator(0);
        return;
    }
    openerSide = openers::putAway;
    stepCode = code(S::ToCotton);
    stepDoneChime(crackPicture->position());
    closingTaps = woundClosed;
    for (engine::Sprite* spot : bloodSpots) spot->setVisible(true);
    cutLine->setVisible(true);
    cutLine->setPercentage(100);
    after(*this, 0s, [this] { tool_come(0); });
}

}  // namespace game
