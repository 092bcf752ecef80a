// The leg care as a whole: its factory, the order of its creation, its listeners, the corner
// buttons that every touch reaches first, the back key, and the small words every stretch uses.

#include "scenes/foot/foot_care_view.h"

#include <algorithm>

#include "app/globals.h"
#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/healing_clock.h"
#include "scenes/common/scene_factory.h"
#include "scenes/common/scene_kit.h"
#include "scenes/foot/stretches.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr int sceneTag = 1000;
constexpr engine::Vec2 popupOpen{0, 0};
constexpr engine::Vec2 clockOn{0, 0};
// Used as it stands, without at(), like clockOn: the clock layer slides 1000 units to the left and
// keeps its height.
constexpr engine::Vec2 clockAway{-1000, 0};
constexpr engine::Vec2 finalBurstAt{382.8f, 608.5f};
// In design points; inView() converts it with at() before comparing it with a touch.
constexpr engine::Vec2 viewSize{768, 1024};

}  // namespace

footCareView::footCareView() = default;
footCareView::~footCareView() = default;

std::unique_ptr<engine::Scene> footCareView::createScene() { return sceneOf<footCareView>("footCareView"); }

// The order matters: units comes first because the later steps place things with it, the table is
// made once the stage and its tail are built, and listening starts last, so no touch can arrive
// while rows_ is still empty.
bool footCareView::init() {
    units = designUnits();
    background = panel::openPanelStage(*this, sceneTag, units, "legcare_foot_view_bg.png");
    buildStage();
    // Scheduled before stages_ is filled below, although toolsComes reads it. The 0.3 s delay puts
    // the call after init() has returned, when the arrivals are in place.
    run(engine::sequence(engine::delay(0.3s), engine::call([this] { toolsComes(foot::Stage::Vines); })));
    buildTail();
    foot::Stretch whole = foot::table(*this);
    rows_ = std::move(whole.rows);
    stages_ = std::move(whole.stages);
    // Pictures it shows only later, decoded now rather than in the frame that first shows them.
    holdPictures({"2scissor_02.png", "legcare_ibag02.png", "plucker_1.png", "plucker_2.png"});
    holdPictures(numberedSeries("injection_use_0%d.png", 2, 4));
    panel::listenPanelStage(*this);
    return true;
}

void footCareView::keyReleased(engine::KeyCode) {
    // A finger held on a tool when the pop-up opens lets go of it here, rather than going on
    // treating, and sounding, under the paused pop-up.
    if (!panel::openPanelExit(*this)) return;
    // The lift has to come before the quieting: quietIdleLoops() spares the loop of a tool in
    // hand, so the other way round the held tool's loop would play on under the pop-up.
    route_.letGo();
    quietIdleLoops();
}

// The result tells whether a pop-up is open, not whether this touch hit a button. A touch on the
// next button alone gives false while open_check is 0, and any touch gives true while it is not.
bool footCareView::cornerButtons(engine::Vec2 p) {
    // The next button only clicks and marks itself used; a pop-up opened quiets the idle loops.
    if (panel::touchCorners(*this, p, false).opened) quietIdleLoops();
    return open_check != 0;
}

// Stops the three tool loops whose tools are not in hand. It reads the state of six sprites, so
// all of them must exist by the time a key or touch can lead here.
void footCareView::quietIdleLoops() {
    auto& audio = engine::Director::get().audio();
    // The id is taken by reference so that it can be zeroed: 0 stands for no loop, and a second
    // call then has nothing to stop.
    const auto quiet = [&audio](std::uint32_t& id, bool held) {
        if (id != 0 && !held) {
            audio.stop(id);
            id = 0;
        }
    };
    // Two tools share each loop, and either one in hand keeps it. With cottonLoopId at 7 and only
    // heelCotton held, the loop plays on; once neither is held, loop 7 is stopped and the id
    // becomes 0.
    quiet(cottonLoopId, state(*cotton) == foot::InHand || state(*heelCotton) == foot::InHand);
    quiet(tissueLoopId, state(*tissue) == foot::InHand || state(*heelTissue) == foot::InHand);
    quiet(stitchLoopId, state(*stitcher1) == foot::InHand || state(*stitcher2) == foot::InHand);
}

// --- the touch ---------------------------------------------------------------------------------

bool footCareView::touchBegan(const engine::Touch& touch) { return route_.began(touch); }
void footCareView::touchMoved(const engine::Touch& touch) { route_.moved(touch); }
void footCareView::touchEnded(const engine::Touch& touch) { route_.ended(touch); }

// A finger dragged outside the window still reports where it is; the treatment hears it at the
// window's edge, so that nothing beyond the screen (the fourth pimple) can be reached.
engine::Vec2 footCareView::inView(engine::Vec2 p) const {
    const engine::Vec2 high = at(*this, viewSize);
    // Both edges count as inside. If the converted size is 768 by 1024, a finger at (-12, 1100) is
    // heard at (0, 1024).
    return {std::clamp(p.x, 0.0f, high.x), std::clamp(p.y, 0.0f, high.y)};
}

// touchPoint is stored before the rows run, so a row that reads it sees this touch and not the
// previous one. The drag and the lift keep the same order.
void footCareView::takeTouch(engine::Vec2 p) {
    touchPoint = inView(p);
    kit_.pickUp(rows_, touchPoint);
}

void footCareView::dragTools(engine::Vec2 p) {
    touchPoint = inView(p);
    kit_.drag(rows_, touchPoint);
}

void footCareView::liftAt(engine::Vec2 p) {
    touchPoint = inView(p);
    kit_.release(rows_);
    // Comes after the release, when the tools have had their chance to leave the in-hand state.
    // With no pop-up open, this step leaves the loops alone.
    if (open_check != 0) quietIdleLoops();
}

// --- the stage routines ------------------------------------------------------------------------

void footCareView::toolsComes(foot::Stage n) {
    panel::runStage<footCareView>(*this, stages_.arrivals, n, units);
}
// Departures have their own numbering, foot::Away, so a foot::Stage value cannot be passed here.
void footCareView::toolsGoes(foot::Away n) {
    panel::runStage<footCareView>(*this, stages_.departures, n, units);
}
void footCareView::handAction(foot::Hint n) { panel::handAction(*hintHand, stages_.hints, n, units); }

void footCareView::progressBarComesOut(int mode) {
    // The two places differ only in x, 56.4 against -243.6, so the bar slides 300 units sideways.
    panel::progressBarComesOut(*barFrame, *bar, mode, units,
                               {.in = {56.4f, 526.4f}, .out = {-243.6f, 526.4f}});
}

void footCareView::ParticleCallTools(int kind) { toolBursts.call(*this, kind); }
void footCareView::randomSound() { panel::randomSound(); }
void footCareView::callParticleBackground() { toolBursts.background(*this); }

engine::ParticleSystem* footCareView::burst(const char* file, engine::Vec2 where, float seconds) {
    return panel::burst(*this, file, where, seconds, units);
}

// The burst is started first and then moved, since only latest() gives access to it. The point is
// used as given, without at(), unlike the one ringOn() takes.
void footCareView::burstAt(engine::Vec2 where) {
    ParticleCallTools(panel::stepDoneKind);
    toolBursts.latest(panel::stepDoneKind)->setPosition(where);
}

void footCareView::praiseAt(engine::Vec2 where) {
    ParticleCallTools(panel::stepDoneKind);
    randomSound();
    toolBursts.latest(panel::stepDoneKind)->setPosition(where);
}

// The burst is kept in burstHolder, whereas starBurst() drops the pointer it gets.
void footCareView::finalBurst() { burstHolder = burst("FinalParticle.plist", finalBurstAt); }

void footCareView::starBurst(engine::Vec2 where) { burst("FinalParticleStar_3.plist", where); }

// --- shared words ------------------------------------------------------------------------------

void footCareView::ringOn(engine::Vec2 where) {
    stageRing()->setPosition(at(*this, where));
    stageRing()->setVisible(true);
}

// The callback comes 1.6 s after the call: 0.2 s of waiting, 0.7 s of growing with the sound at
// its start, and 0.7 s of rest. The scale runs to 1 from whatever it is, so the view must start
// small for the growth to show.
void footCareView::openPopup(engine::Layer& view, std::function<void()> then) {
    view.setPosition(popupOpen);
    view.run(engine::sequence(
        engine::delay(0.2s),
        engine::together(engine::scaleTo(0.7s, 1), engine::call([] { play("pop_up_open.mp3"); })),
        engine::delay(0.7s), engine::call(std::move(then))));
}

// Takes the same 1.6 s as the opening. The view ends at scale 0 but is neither moved nor hidden,
// so openPopup() can grow it again.
void footCareView::closePopup(engine::Layer& view, std::function<void()> then) {
    view.run(engine::sequence(
        engine::delay(0.2s),
        engine::together(engine::scaleTo(0.7s, 0), engine::call([] { play("close_popup.mp3"); })),
        engine::delay(0.7s), engine::call(std::move(then))));
}

void footCareView::bounceAndHide(engine::Sprite& tool, engine::Vec2 place, float height, engine::Seconds jump,
                                 int pulses, engine::Seconds rest, std::function<void()> then) {
    tool.setPosition(place);
    // The jump ends where it begins, so the tool hops on the spot. It runs beside the pulses and
    // does not delay them.
    tool.run(engine::jumpTo(jump, place, height, 1));
    // One pulse takes 0.6 s, so 3 pulses with a rest of 0.5 s hide the tool and call then after
    // 2.3 s, whatever the length of the jump. The count is cast to unsigned, so a negative one
    // would become a huge number of repeats.
    tool.run(engine::sequence(
        engine::repeat(static_cast<std::uint32_t>(pulses),
                       engine::sequence(engine::scaleTo(0.3s, 1.1f), engine::scaleTo(0.3s, 1.0f))),
        engine::delay(rest), engine::hide(), engine::call(std::move(then))));
}

void footCareView::rubMove(engine::Sprite& tool, engine::Vec2 p, engine::Vec2 offset, float k) {
    // The probe is placed from the tool's position before this move. With the tool at (100, 200),
    // an offset of (-20, 30) and p at (110, 205), the probe goes to (80, 230) and the tool then to
    // (110, 205). Swapping the steps would put the probe at (90, 235).
    tipProbe->setPosition(tool.position() + offset);
    tipProbe->setScale(k);
    tool.setPosition(p);
}

void footCareView::clockIn() {
    // The sound follows the slide, so it is heard as the clock arrives, 0.5 s after the call.
    clockLayer->run(
        engine::sequence(engine::moveTo(0.5s, clockOn), engine::call([] { play("tools_comes.mp3"); })));
}

void footCareView::clockStarts() { startFootClock(*clockLayer, clockLoopId); }

// Works on the same clockLoopId that clockStarts() passes on.
void footCareView::clockHands(std::function<void()> healed) {
    turnFootClock(*clockLayer, *clockHand1, *clockHand2, clockLoopId, std::move(healed));
}

void footCareView::clockOut(std::function<void()> then) {
    // The callback is moved into the action because the slide outlasts this function. It may be
    // empty, hence the test before the call.
    clockLayer->run(engine::sequence(engine::moveTo(0.5s, clockAway), engine::call([then = std::move(then)] {
                                         play("tools_comes.mp3");
                                         if (then) then();
                                     })));
}

}  // namespace game
