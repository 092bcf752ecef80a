// The last stretch of the set-up: the rubbing bars and the hint hand; and the small routines the steps start
// with a delay: hints, praise and one-line sounds.

#include <array>

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/bursts.h"
#include "scenes/common/progress_bar.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/tool_moves.h"
#include "scenes/hand/hand_surgery.h"
#include "scenes/hand/shared.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;

// The frame waits 500 left of the bars; a rubbing job slides it in over its own bar.
constexpr Vec2 barFramePlace{-444.801f, 575.099f};
constexpr Vec2 barPlace{55.199f, 575.099f};
constexpr Vec2 flyingCubePlace{394.799f, 134.310f};
constexpr int flyingCubeOrder = 5;
constexpr Vec2 hintHandWait{2227.155f, 319.200f};
constexpr int hintHandOrder = 100;

}  // namespace

void Hand_Surgery::buildBars() {
    const DesignUnits& u = units;
    progressFrame = addSprite(*this, "progressbar_backkvx.png", barFramePlace, design(), u);
    // All six share one place; only the running job's bar is ever above 0 %.
    for (engine::ProgressBar** bar :
         {&dustPatchBar, &cottonBar, &backTissueBar, &tissueBar, &backCottonBar, &creamRubBar}) {
        *bar = addChild(makeRubbingBar("progressbar_topkvx.png"));
        (*bar)->setPosition(u.at(barPlace.x, barPlace.y));
        applyScale(**bar, design(), u);
    }
    flyingCube = addChild(engine::make<engine::Sprite>(), flyingCubeOrder);
    flyingCube->setPosition(u.at(flyingCubePlace.x, flyingCubePlace.y));
    applyScale(*flyingCube, design(), u);
    flyingCube->setVisible(false);
}

void Hand_Surgery::buildHintHand() {
    hintHand = addSprite(*this, "Hand_Indicatorkvx.png", hintHandWait, design(), units, hintHandOrder);
    hintHand->setVisible(false);
    hint = HintHand(hintHand);
}

void Hand_Surgery::GenRightPointer_Method(int mode) {
    showHintMode(hint, mode, {.dragFrom = hintStart, .dragTo = hintEnd, .tapAt = hintTap});
}

void Hand_Surgery::hintAfter(engine::Seconds wait, int mode) {
    hint.after(wait, [this, mode] { GenRightPointer_Method(mode); });
}

void Hand_Surgery::rendomsound() { playPraise(); }
void Hand_Surgery::ToolCome_Sound() { play("tool_aayu.mp3"); }
void Hand_Surgery::ToolBack_Sound() { play("Pachhu_gayu.mp3"); }
void Hand_Surgery::Scissor_Sound() { play("art_paper_scissors.mp3"); }
void Hand_Surgery::Cut_Sound() { play("maker_knife_cut.mp3"); }
void Hand_Surgery::Cream_Sound() { play("cream_squeez.mp3"); }
void Hand_Surgery::Laser_Sound() { play("Electric.mp3"); }
void Hand_Surgery::Injection_Sound() { play("injection.mp3"); }
void Hand_Surgery::NailCut_Sound() { play("Nail_Cut.mp3"); }
void Hand_Surgery::Touchwood_Sound() { play("button_touch_Wood.mp3"); }
void Hand_Surgery::Oven_Timer_Sound() { play("timer_clock_tick_loop12.mp3"); }
void Hand_Surgery::Oven_Done_Sound() { play("particles_sparkle12.mp3"); }

void Hand_Surgery::runHealingClock() {
    clock.run(
        *this, [this] { Oven_Timer_Sound(); }, [this] { Oven_Done_Sound(); });
}

}  // namespace game
