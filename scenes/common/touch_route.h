#pragma once
// One way through a touch for every level on the step kit, thumbnail-step or panel-stage. A
// touch begins at the corner buttons and goes on to the due step's pick-up or tap, whatever the
// buttons did; a touch whose level button opened the exit pop-up then lets go at once (unless the
// level says it goes on), so that a tool it took flies home rather than treating, and sounding,
// under the paused pop-up. Its moves and its lift reach the step only while it still treats (the
// step kit's touch lock). The scene's own touch methods call this; the scene keeps its methods
// and their names.
//
//     TouchRoute<Hand_Surgery> route{*this, kit, {.cornerButtons = &Hand_Surgery::cornerButtons, ...}};
//     bool Hand_Surgery::touchBegan(const engine::Touch& t) { return route.began(t); }

#include "app/globals.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/types.h"
#include "scenes/common/step_kit.h"

namespace game {

/// What a level's touch route calls, all in the layer's space.
template <class S>
struct TouchSteps {
    /// The corner buttons; true when one opened the exit pop-up.
    bool (S::*cornerButtons)(engine::Vec2) = nullptr;
    /// The due step's pick-up or tap.
    void (S::*begin)(engine::Vec2) = nullptr;
    /// The held tool follows the finger.
    void (S::*drag)(engine::Vec2) = nullptr;
    /// The lift: a tool let go early flies home. Either form; `releaseAt` hears where the
    /// finger left (a sticker dropped there).
    void (S::*release)() = nullptr;
    void (S::*releaseAt)(engine::Vec2) = nullptr;
    /// A touch that opened the exit pop-up lets go once the step has had it; false: it goes on.
    bool letsGoOnPause = true;
    /// No move works while the exit pop-up is open, whatever touch it comes from.
    bool stillUnderPopUp = false;
};

/// A scene's route of its touches: a member of the scene, wired to it once.
template <class S>
class TouchRoute {
public:
    TouchRoute(S& scene, steps::StepKit<S>& kit, TouchSteps<S> steps) : s_(scene), kit_(kit), steps_(steps) {}

    /// A touch begins: the corner buttons, then the step. Every touch is taken, so that its
    /// moves and its end reach the scene.
    bool began(const engine::Touch& touch) {
        last_ = touch;
        kit_.touchBegins();
        const engine::Vec2 p = s_.toNodeSpace(touch.location);
        const bool paused = (s_.*steps_.cornerButtons)(p);
        (s_.*steps_.begin)(p);
        if (paused && steps_.letsGoOnPause) letGo();
        return true;
    }

    /// The touch moves, while it still treats.
    void moved(const engine::Touch& touch) {
        if (!kit_.touchLive() || (steps_.stillUnderPopUp && open_check != 0)) return;
        last_ = touch;
        (s_.*steps_.drag)(s_.toNodeSpace(touch.location));
    }

    /// The touch ends, unless it was let go already.
    void ended(const engine::Touch& touch) {
        if (!kit_.touchEnds()) return;
        last_ = touch;
        if (steps_.releaseAt) {
            (s_.*steps_.releaseAt)(s_.toNodeSpace(touch.location));
        } else {
            (s_.*steps_.release)();
        }
    }

    /// The exit pop-up opened over a touch still held: it ends here, where the finger last was,
    /// rather than treating on under the paused pop-up.
    void letGo() {
        if (!kit_.touchLive()) return;
        ended(last_);
    }

private:
    S& s_;
    steps::StepKit<S>& kit_;
    TouchSteps<S> steps_;
    engine::Touch last_{};
};

}  // namespace game
