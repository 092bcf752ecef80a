// Praise for finished work: a burst at the item or step just done, the full-screen showers, the
// close-up germs' pulse, and the scene's timers by name.

#include <array>
#include <string_view>

#include "engine/director.h"
#include "scenes/common/bursts.h"
#include "scenes/common/named_timers.h"
#include "scenes/common/step_bursts.h"
#include "scenes/hand/hand_surgery.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;

// Items are numbered as their rings are; the back glass bursts keep the order of their timers,
// so back ring 2 bursts at BackPlucker3's spot, ring 3 at BackPlucker4's and ring 4 at BackPlucker2's.
constexpr std::array<ItemBurst, 30> itemBursts{{
    {"Plucker1_Particle", {137.999f, 576.000f}},
    {"Plucker2_Particle", {535.199f, 671.549f}},
    {"Plucker3_Particle", {277.199f, 869.859f}},
    {"Plucker4_Particle", {429.599f, 794.141f}},
    {"StonePlucker1_Particle", {568.799f, 929.352f}},
    {"StonePlucker2_Particle", {177.599f, 512.901f}},
    {"StonePlucker3_Particle", {295.199f, 761.690f}},
    {"StonePlucker4_Particle", {433.199f, 672.451f}},
    {"Cream1_Particle", {129.599f, 555.268f}},
    {"Cream2_Particle", {530.399f, 661.634f}},
    {"Cream3_Particle", {273.599f, 860.845f}},
    {"Cream4_Particle", {419.999f, 783.324f}},
    {"Sojo1_Particle", {277.199f, 856.338f}, 0.5f},
    {"Sojo2_Particle", {562.799f, 854.535f}, 0.5f},
    {"Injection1_Particle", {652.799f, 727.437f}},
    {"Injection2_Particle", {545.999f, 513.803f}},
    {"BackPlucker1_Particle", {331.199f, 583.211f}},
    {"BackPlucker2_Particle", {617.999f, 547.803f}},
    {"BackPlucker3_Particle", {481.199f, 344.338f}},
    {"BackPlucker4_Particle", {557.999f, 824.789f}},
    {"BackStonePlucker1_Particle", {544.799f, 683.268f}},
    {"BackStonePlucker2_Particle", {171.599f, 518.310f}},
    {"BackStonePlucker3_Particle", {489.599f, 505.690f}},
    {"BackStonePlucker4_Particle", {291.599f, 769.803f}},
    {"BackCream1_Particle", {293.999f, 538.141f}},
    {"BackCream2_Particle", {477.599f, 330.817f}},
    {"BackCream3_Particle", {557.999f, 818.479f}},
    {"BackCream4_Particle", {605.999f, 531.577f}},
    {"Chamdi1_Particle", {328.799f, 637.296f}},
    {"Chamdi2_Particle", {451.199f, 630.986f}},
}};

// The step bursts of `Etc_Method`, and the next tool's sounds after them (0: none).
constexpr Vec2 screenMiddle{384, 512};
// The sound times add to the burst's own. The second cut bursts 2.5 s after the hit, so its 1 s
// and 2 s put the sounds at 3.5 s and 4.5 s, around the scissors leaving from 3 s and the tweezers
// coming from 4 s. The first cut has zeros because the scissors stay in use for the second.
constexpr std::array<StepBurst, 12> stepBursts{{
    {code(Step::FirstCutDone), {442.799f, 521.014f}, 0.5f, 0s, 0s},
    {code(Step::SecondCutDone), {381.599f, 414.648f}, 0.5f, 1s, 2s},
    {code(Step::Chooser1Done), screenMiddle, 1, 1s, 2s},
    {code(Step::PopupStoneOut), {422.399f, 459.718f}, 1, 0s, 1s},
    {code(Step::CutterDone), {389.999f, 561.577f}, 1, 1s, 2s},
    {code(Step::PlateDone), {388.799f, 563.380f}, 0.5f, 1s, 0s},
    {code(Step::GermsJoined), screenMiddle, 1, 0s, 0s},
    {code(Step::LaserGermsDone), screenMiddle, 1, 0s, 0s},
    {code(Step::StaplingDone), {394.799f, 550.761f}, 0.5f, 1s, 2s},
    {code(Step::FingerTapeDone), {392.399f, 564.282f}, 0.5f, 1s, 1s},
    {code(Step::NailDirtDone), {397.199f, 664.338f}, 0.25f, 1s, 2s},
    {code(Step::IceTrayFull), {613.199f, 165.859f}, 0.5f, 0s, 0s},
}};

struct GermPulse {
    double wait;  // inside the loop, before each pulse
};
// Entry i belongs to close-up germ i, so there must be at least as many entries as germs. The wait
// recurs in every round: germ 0 repeats each 1 s, germ 1 each 2 s, germ 2 each 3 s and germ 4 each
// 1.5 s, which keeps them from pulsing in step, apart from germs 0 and 3.
constexpr std::array<GermPulse, 5> germPulses{{{0}, {1}, {2}, {0}, {0.5}}};
constexpr float germPulseScale = 1.5f;

using Routine = void (Hand_Surgery::*)();
struct NamedTimer {
    std::string_view name;
    Routine routine;
};
// Callers name timers by string, so a renamed routine keeps working as long as its text here stays
// the same. The array size must follow the rows: a size left too large would add entries with an
// empty name and a null routine.
constexpr std::array<NamedTimer, 16> namedTimers{{
    {"rendomsound", &Hand_Surgery::rendomsound},
    {"ToolCome_Sound", &Hand_Surgery::ToolCome_Sound},
    {"ToolBack_Sound", &Hand_Surgery::ToolBack_Sound},
    {"Scissor_Sound", &Hand_Surgery::Scissor_Sound},
    {"Cut_Sound", &Hand_Surgery::Cut_Sound},
    {"Cream_Sound", &Hand_Surgery::Cream_Sound},
    {"Laser_Sound", &Hand_Surgery::Laser_Sound},
    {"Injection_Sound", &Hand_Surgery::Injection_Sound},
    {"NailCut_Sound", &Hand_Surgery::NailCut_Sound},
    {"Touchwood_Sound", &Hand_Surgery::Touchwood_Sound},
    {"Oven_Timer_Sound", &Hand_Surgery::Oven_Timer_Sound},
    {"Oven_Done_Sound", &Hand_Surgery::Oven_Done_Sound},
    {"Etc_Method", &Hand_Surgery::Etc_Method},
    {"View_End_Method", &Hand_Surgery::View_End_Method},
    {"FullScreenParticle_Method", &Hand_Surgery::FullScreenParticle_Method},
    {"Germs_Scale", &Hand_Surgery::Germs_Scale},
}};

}  // namespace

// Item bursts share one handler, so the timer's name is what selects the spot.
bool Hand_Surgery::itemBurst(std::string_view timer) {
    return burstAtItem(*this, burstParticle, itemBursts, timer);
}

// Gets no step as an argument, so the timer must fire while the code is still the row's. After the
// first cut it fires at 2.5 s, ahead of the second cut falling due at 3.1 s.
void Hand_Surgery::Etc_Method() { burstAtStep(*this, burstParticle, stepBursts); }

void Hand_Surgery::View_End_Method() {
    // The shower replaces whatever `burstParticle` held. The callback keeps `this`, so the scene
    // has to outlive the shower.
    burstParticle = screenShower(*this, true, [this] { rendomsound(); });
}

void Hand_Surgery::FullScreenParticle_Method() {
    burstParticle = screenShower(*this, false, [this] { rendomsound(); });
}

void Hand_Surgery::Germs_Scale() {
    for (std::size_t i = 0; i < closeupGerms.size(); ++i) {
        // One second in all, up to 1.5 and back to 1. Ending at 1 lets the next round start from
        // the same size.
        const engine::Action pulse =
            engine::sequence(engine::scaleTo(0.5s, germPulseScale), engine::scaleTo(0.5s, 1));
        const double wait = germPulses[i].wait;
        // The delay sits inside `forever`, so it comes before each pulse and not just the first; a
        // germ with no wait loops the bare pulse.
        closeupGerms[i]->run(engine::forever(
            wait > 0 ? engine::sequence(engine::delay(engine::Seconds{wait}), pulse) : pulse));
    }
}

bool Hand_Surgery::scheduleTimer(std::string_view name, engine::Seconds wait) {
    // Gives the wait as both times with a count of 0, so 2.5 s becomes {2.5 s, 0, 2.5 s}.
    // `Scissor_Sound` passes its own plan with a count of 1 instead.
    return scheduleTimer(name, engine::TimerPlan{wait, 0, wait});
}

bool Hand_Surgery::scheduleTimer(std::string_view name, engine::TimerPlan plan) {
    // Both overloads end here. The item bursts go along with the routines, so a name such as
    // "Plucker1_Particle", which the tweezers schedule for 2 s after a hit, needs no row in
    // `namedTimers`.
    return scheduleNamed(*this, name, plan, namedTimers, itemBursts);
}

}  // namespace game
