/*
 * Works items by stepping their opacity while a tool's tip touches them, and raises a progress bar
 * as it goes. An item's opacity is the record of its progress: the rubs write it, and the checks
 * read it to tell a finished item. `rub` places the tool and hands over to `rubWhereItIs`;
 * `rubChecked` belongs after it, clears the finished items and reports a full bar, upon which the
 * level calls `endRub`.
 */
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
    // 11 is one above the clean limit, so `rubbedClean` turns false again and the next check does
    // not burst the same item twice.
    item.setOpacity(restingOpacity);
    park(item, parked);
    pointer.setVisible(false);
    pointer.stopAllActions();
    park(pointer, parked);
    return burst;
}

bool rubOnce(engine::Node& item, RubStep step) {
    const int opacity = item.opacity();
    // The end itself is not past it. With `wipeClean(1)` an item at 11 still takes a rub down to
    // 10 and gives false; the next call finds 10 < 11 and gives true. The rub that crosses the end
    // therefore still counts as a rub.
    const bool past = step.by < 0 ? opacity < step.until : opacity > step.until;
    if (past) return true;
    // The cast drops the fraction: a step of -0.5 takes 255 to 254, a whole point, while a step of
    // +0.5 would leave 100 at 100. A step that lays on needs to be at least 1 to move the item.
    item.setOpacity(static_cast<int>(static_cast<float>(opacity) + step.by));
    return false;
}

void raiseBar(engine::ProgressBar& bar, float by) { bar.setPercentage(bar.percentage() + by); }

bool startRubLoop(engine::Node& marker, const engine::Action& keep, const char* sound) {
    // The marker's running actions are the only sign that the loop sounds, so any other action on
    // the marker would keep the loop from starting.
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

RubMove rubWhereItIs(const RubJob& job) {
    auto& audio = engine::Director::get().audio();
    RubMove move;
    for (std::size_t k = 0; k < job.items.size(); ++k) {
        engine::Sprite& item = *job.items[k];
        if (!touches(job.tip, item)) continue;
        ++move.met;
        // This stands before the `takes` test, so a refused item wakes the loop too;
        // `OnItemsTaking` comes after it and stays silent there.
        if (job.sound == RubSound::OnEveryItem) audio.resume(job.loop);
        if (job.takes && !job.takes(item)) continue;
        if (job.gainsOnTouch) raiseBar(job.bar, job.share);
        if (job.sound == RubSound::OnItemsTaking) audio.resume(job.loop);
        // Only the touch that starts the loop can skip its item here. A share from `gainsOnTouch`
        // has been added by then, but no rub is made or counted.
        if (job.sound == RubSound::StartsOnAnItem && startRubLoop(*job.marker, *job.keep, job.loopFile) &&
            job.firstRubOnlySounds)
            continue;
        if (rubOnce(item, job.step)) {
            ++move.worn;
            if (job.worn && !job.worn(k)) {
                // Set only when items remain unvisited: of three items, a stop at k = 1 sets it, a
                // stop at k = 2 does not.
                move.cutShort = k + 1 < job.items.size();
                break;
            }
            continue;
        }
        if (!job.gainsOnTouch) {
            if (job.share == 0) {
                addRub(job.bar);
            } else {
                raiseBar(job.bar, job.share);
            }
        }
        ++move.rubs;
        if (job.onRub) job.onRub(k);
    }
    if (job.reddens != nullptr) job.reddens->setOpacity(job.reddens->opacity() + move.rubs);
    if (job.sound == RubSound::AfterARub && move.rubs > 0) audio.resume(job.loop);
    return move;
}

RubMove rub(const RubJob& job, engine::Vec2 finger, const DesignUnits& u) {
    if (!job.frames.empty())
        followFinger(job.frames, job.tip, finger, u.at(job.tipOffset.x, job.tipOffset.y));
    return rubWhereItIs(job);
}

engine::ParticleSystem* clearRubbedItems(engine::Node& layer, const RubJob& job, const DesignUnits& u,
                                         const std::function<void()>& praise) {
    engine::ParticleSystem* last = nullptr;
    for (const Cleared& c : job.cleared) {
        // `c.item` indexes both `items` and `pointers`, so each cleared entry needs a pointer at
        // the same place as its item.
        engine::Sprite& item = *job.items[c.item];
        if (!rubbedClean(item)) continue;
        last = clearRubbed(layer, item, *job.pointers[c.item], u.at(c.burst.x, c.burst.y), praise,
                           job.burstScale);
    }
    return last;
}

bool rubChecked(engine::Node& layer, const RubJob& job, const DesignUnits& u,
                const std::function<void()>& praise, engine::ParticleSystem*& lastBurst) {
    // `lastBurst` keeps its earlier value when this check clears nothing, so a level can still
    // wait on a burst from a previous move.
    if (engine::ParticleSystem* burst = clearRubbedItems(layer, job, u, praise)) lastBurst = burst;
    return barFilled(job.bar);
}

void hidePointers(const RubJob& job) {
    for (engine::Sprite* pointer : job.pointers) {
        pointer->stopAllActions();
        pointer->setVisible(false);
        park(*pointer, job.endParksAt);
    }
}

void putDown(const RubJob& job) {
    park(job.tip, job.endParksAt);
    engine::Director::get().audio().stop(job.loop);
}

void endRub(const RubJob& job) {
    for (engine::Sprite* item : job.items) item->setOpacity(job.endOpacity);
    putDown(job);
}

}  // namespace game
