#include "scenes/common/rubbing.h"

#include "engine/director.h"
#include "scenes/common/bursts.h"
#include "scenes/common/markers.h"
#include "scenes/common/tool_drag.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr float fullBar = 100;
constexpr float rubShare = fullBar / rubsToFill;
constexpr float doneBar = 99;

}  // namespace

int rubItems(const engine::Node& tip, std::span<engine::Sprite* const> items, float step,
             engine::ProgressBar& bar) {
    int rubs = 0;
    for (engine::Sprite* item : items) {
        if (item->opacity() < restingOpacity || !touches(tip, *item)) continue;
        item->setOpacity(static_cast<int>(static_cast<float>(item->opacity()) - step));
        addRub(bar);
        ++rubs;
    }
    return rubs;
}

void addRub(engine::ProgressBar& bar) {
    // A sum of 245 shares falls short of 100 by a hair in some precisions; half a share of slack
    // lets the last rub fill the bar all the same.
    const float next = bar.percentage() + rubShare;
    bar.setPercentage(next > fullBar - rubShare / 2 ? fullBar : next);
}

bool rubbedClean(const engine::Node& item) { return item.opacity() < restingOpacity; }

engine::ParticleSystem* clearRubbed(engine::Node& layer, engine::Sprite& item, engine::Sprite& pointer,
                                    engine::Vec2 burstAt, std::function<void()> praise, float k) {
    engine::ParticleSystem* burst =
        stepDoneBurst(layer, burstAt, {.look = {.k = k}, .praise = std::move(praise), .praiseAfter = 0.01s});
    item.setOpacity(restingOpacity);
    park(item, parked);
    pointer.setVisible(false);
    pointer.stopAllActions();
    park(pointer, parked);
    return burst;
}

bool rubOnce(engine::Node& item, RubStep step) {
    const int opacity = item.opacity();
    const bool past = step.by < 0 ? opacity < step.until : opacity > step.until;
    if (past) return true;
    item.setOpacity(opacity + step.by);
    return false;
}

void raiseBar(engine::ProgressBar& bar, float by) { bar.setPercentage(bar.percentage() + by); }

bool startRubLoop(engine::Node& marker, const engine::Action& keep, const char* sound) {
    if (marker.runningActions() != 0) return false;
    marker.run(keep);
    engine::Director::get().audio().play(sound, true);
    return true;
}

bool barFilled(engine::ProgressBar& bar) {
    if (bar.percentage() < fullBar) return false;
    bar.setPercentage(doneBar);
    return true;
}

int rub(const RubJob& job, engine::Vec2 finger, const DesignUnits& u) {
    followFinger(job.frames, job.tip, finger, u.at(job.tipOffset.x, job.tipOffset.y));
    const int rubs = rubItems(job.tip, job.items, job.wipe, job.bar);
    if (job.reddens != nullptr) job.reddens->setOpacity(job.reddens->opacity() + rubs);
    if (rubs > 0) engine::Director::get().audio().resume(job.loop);
    return rubs;
}

engine::ParticleSystem* clearRubbedItems(engine::Node& layer, const RubJob& job, const DesignUnits& u,
                                         const std::function<void()>& praise) {
    engine::ParticleSystem* last = nullptr;
    for (const Cleared& c : job.cleared) {
        engine::Sprite& item = *job.items[c.item];
        if (!rubbedClean(item)) continue;
        last = clearRubbed(layer, item, *job.pointers[c.item], u.at(c.burst.x, c.burst.y), praise,
                           job.burstScale);
    }
    return last;
}

void putDown(const RubJob& job) {
    park(job.tip, parked);
    engine::Director::get().audio().stop(job.loop);
}

void endRub(const RubJob& job) {
    for (engine::Sprite* item : job.items) item->setOpacity(job.endOpacity);
    putDown(job);
}

}  // namespace game
