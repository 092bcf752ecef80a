// The step count shared by the action and timer runners, and the rule of who may advance.

#include "engine/action_recipe.h"
#include "engine/director.h"
#include "engine/node.h"

namespace engine::detail {
namespace {
std::uint64_t stepsBegun = 0;
bool timersDueNext = false;  // the last pass was over actions, so timers close its step
}  // namespace

std::uint64_t currentStep() { return stepsBegun; }

void beginActionPass() {
    ++stepsBegun;
    timersDueNext = true;
}

void beginTimerPass() {
    if (!timersDueNext) ++stepsBegun;
    timersDueNext = false;
}

bool frozen() { return Director::exists() && Director::get().isPaused(); }

bool canAdvance(const Node& node) {
    if (!node.isOnStage()) return false;
    if (!Director::exists()) return true;
    const Scene* running = Director::get().runningScene();
    return running == nullptr || node.scene() == running;
}

}  // namespace engine::detail
