// The shoulder surgery's table: its stretches in playing order, and the shoulder's ways with a
// tool's rows.

#include <utility>

#include "scenes/shoulder/shoulder_surgery.h"
#include "scenes/shoulder/stretches.h"

namespace game {

shoulder::Rows shoulder::table(Shoulder_surgery& s) {
    return steps::join<Shoulder_surgery>({examination(s), gelAndClock(s), incision(s), bonePopup(s),
                                          platesAndScrews(s), closing(s), cottonStitchCream(s),
                                          plasterAndStickers(s), scissorsAndFinale(s)});
}

namespace shoulder {

// The shoulder's ways with a tool: its pick-up shows the tool, stops what still moves and may take
// the tool from a second node, from anywhere, or straight to the finger; a released tool flies
// home and only then does its step wait again, with its hint; every sound ends at the release,
// and the tools' way-back sound follows.
void tool(Rows& r, ShoulderStep waiting, const Use& use) {
    steps::tool(r, waiting,
                {.thumb = use.thumb,
                 .shown = {use.tool},
                 .frames = {use.tool},
                 .home = use.thumb,
                 .letGo = use.back,
                 .orTouched = use.orTouched,
                 .anywhere = use.anywhere,
                 .toFinger = use.toFinger,
                 .stopped = {use.thumb, use.tool},
                 .stoppedAtRelease = {use.thumb, use.tool},
                 .hideAtOnce = use.hideAtOnce,
                 .dueWhile = use.dueWhile,
                 .then = use.then,
                 .loopEnd = steps::LoopEnd::AllSounds,
                 .restore = steps::Restore::OnLanding,
                 .hintBack = steps::HintBack::OnLanding});
}

void own(Rows& r, ShoulderStep waiting, const Use& use, Frames extra) {
    extra.push_back(use.tool);
    steps::own(r, waiting,
               {.thumb = use.tool,
                .shown = {use.tool},
                .letGo = use.back,
                .orTouched = use.orTouched,
                .anywhere = use.anywhere,
                .toFinger = use.toFinger,
                .stopped = {use.tool},
                .stoppedAtRelease = std::move(extra),
                .hideAtOnce = use.hideAtOnce,
                .dueWhile = use.dueWhile,
                .then = use.then,
                .loopEnd = steps::LoopEnd::AllSounds,
                .restore = steps::Restore::OnLanding,
                .hintBack = steps::HintBack::OnLanding},
               false);
}

}  // namespace shoulder

}  // namespace game
