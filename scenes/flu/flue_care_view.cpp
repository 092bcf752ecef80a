// The flu treatment as a whole: its factory, the order of its creation, its listeners, the corner
// buttons that every touch reaches first, the back key, the touch handlers, which hand every touch
// to the step kit (every pick-up and tap of the table in order; every drag of a tool in hand; and
// at the lift the early release of every tool still held), and the small words every stretch uses.

#include "scenes/flu/flue_care_view.h"

#include "engine/director.h"
#include "scenes/common/rubbing.h"
#include "scenes/common/scene_factory.h"
#include "scenes/flu/care_build_kit.h"
#include "scenes/flu/stretches.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr int sceneTag = 800;
// The counter names the newest germ: before the first, it stands just short of its tag.
constexpr int germTagStart = FlueCareVIew::firstGermTag - 1;
constexpr engine::Vec2 popupOpen{0, 0};
constexpr engine::Seconds rubToolFlight = 0.3s;
constexpr engine::Vec2 rubDoneAt{382.8f, 608.5f};

}  // namespace

FlueCareVIew::FlueCareVIew() = default;
FlueCareVIew::~FlueCareVIew() = default;

std::unique_ptr<engine::Scene> FlueCareVIew::createScene() { return sceneOf<FlueCareVIew>("FlueCareVIew"); }

bool FlueCareVIew::init() {
    units = designUnits();
    background = panel::openPanelStage(*this, sceneTag, units);

    buildStage();
    run(engine::sequence(engine::delay(0.3s), engine::call([this] { toolsComes(flu::Stage::Mask); })));
    germTagCounter = germTagStart;
    buildZonesAndButtons();
    flu::Stretch whole = flu::table(*this);
    rows_ = std::move(whole.rows);
    stages_ = std::move(whole.stages);
    // Pictures it shows only later, decoded now rather than in the frame that first shows them.
    holdPictures({"injection_use_02.png", "injection_use_03.png", "flue_use_mask_02.png", "tube_02.png"});
    listen();
    return true;
}

void FlueCareVIew::listen() { panel::listenPanelStage(*this); }

void FlueCareVIew::keyReleased(engine::KeyCode) {
    // A finger held on a tool when the pop-up opens lets go of it here, rather than going on
    // treating, and sounding, under the paused pop-up.
    if (panel::openPanelExit(*this)) route_.letGo();
}

bool FlueCareVIew::cornerButtons(engine::Vec2 p) {
    // The next button goes on to the next level.
    panel::touchCorners(*this, p, true);
    return open_check != 0;
}

// A touch that opened the exit pop-up lets go at once, as a key would have it: the route
// releases every tool still held, and the moves after it reach no tool.
bool FlueCareVIew::touchBegan(const engine::Touch& touch) { return route_.began(touch); }

void FlueCareVIew::touchMoved(const engine::Touch& touch) { route_.moved(touch); }

void FlueCareVIew::touchEnded(const engine::Touch& touch) { route_.ended(touch); }

void FlueCareVIew::takeTouch(engine::Vec2 p) {
    touchPoint = p;
    kit_.pickUp(rows_, p);
}

void FlueCareVIew::dragTools(engine::Vec2 p) {
    touchPoint = p;
    kit_.drag(rows_, p);
}

void FlueCareVIew::liftAt(engine::Vec2 p) {
    touchPoint = p;
    releaseTools();
    resetTappedGerms();
}

void FlueCareVIew::releaseTools() { kit_.release(rows_); }

// --- shared words ----------------------------------------------------------------------------------

void FlueCareVIew::showTapHint(engine::Vec2 where, engine::Vec2 by) {
    tapHintHand->setPosition(at(*this, where) + by);
    tapHintHand->setVisible(true);
}

void FlueCareVIew::openPopup(engine::Layer& view, std::function<void()> then) {
    view.setPosition(popupOpen);
    view.run(engine::sequence(engine::delay(0.2s), engine::call([] { play("pop_up_open.mp3"); }),
                              engine::scaleTo(0.7s, 1), engine::call([then = std::move(then)] {
                                  if (then) then();
                              })));
}

bool FlueCareVIew::tapToOpen(engine::Sprite& target, engine::Vec2 p, engine::Layer& view, const char* mood,
                             std::function<void()> then) {
    if (state(target) != flu::Available || !touched(target, p)) return false;
    play("Button_Click.mp3");
    tapHintHand->setVisible(false);
    target.setOpacity(flu::Tapped);
    if (mood) patientMood(mood);
    engine::Layer* opened = &view;
    run(engine::sequence(engine::delay(0.3s), engine::call([this, opened] { openPopup(*opened); }),
                         engine::delay(0.5s), engine::call(std::move(then))));
    return true;
}

void FlueCareVIew::closePopup(engine::Layer& view, std::function<void()> then) {
    view.run(engine::sequence(engine::delay(0.2s), engine::call([] { play("close_popup.mp3"); }),
                              engine::scaleTo(0.7s, 0), engine::call([then = std::move(then)] {
                                  if (then) then();
                              })));
}

void FlueCareVIew::rubMove(engine::Sprite& tool, engine::Vec2 p, engine::Vec2 offset, float k,
                           engine::Node* dust, engine::Vec2 dustOffset) {
    const engine::Vec2 was = tool.position();
    tipProbe->setPosition(was + offset);
    tipProbe->setScale(k * units.scale());
    if (dust) dust->setPosition(was + dustOffset);
    tool.setPosition(p);
}

RubJob FlueCareVIew::cleaningRub(std::span<engine::Sprite* const> items,
                                 std::span<engine::Sprite* const> rings, int step, float percent,
                                 std::uint32_t loop) {
    return {.tip = *tipProbe,
            .items = items,
            .step = {.by = static_cast<float>(-step), .until = flu::RubbedAway},
            .takes = [](const engine::Sprite& item) { return item.rotation() == flu::Pending; },
            .bar = *progressFill,
            .share = percent,
            .sound = RubSound::OnItemsTaking,
            .loop = loop,
            .worn =
                [this, items, rings, loop](std::size_t k) {
                    clearItem(*items[k], rings[k], loop);
                    return true;
                }};
}

void FlueCareVIew::clearItem(engine::Sprite& item, engine::Sprite* ring, std::uint32_t loop) {
    engine::Director::get().audio().pause(loop);
    item.setRotation(flu::Cleared);
    ParticleCallTools(panel::stepDoneKind);
    if (ring) ring->setVisible(false);
    randomSound();
    toolBursts.latest(panel::stepDoneKind)->setPosition(item.position());
}

int FlueCareVIew::rubPending(std::span<engine::Sprite* const> items, std::span<engine::Sprite* const> rings,
                             int step, float percent, engine::Node& dust, std::uint32_t loop,
                             engine::Sprite& tool, flu::RubLooks looks) {
    RubJob job = cleaningRub(items, rings, step, percent, loop);
    if (looks.dustShows) job.onRub = [&dust](std::size_t) { dust.setVisible(true); };
    job.worn = [clear = std::move(job.worn), &dust, &tool, looks](std::size_t k) {
        dust.setVisible(false);
        if (looks.clearing) tool.setPicture(looks.clearing);
        return clear(k);
    };
    return rubWhereItIs(job).worn;
}

void FlueCareVIew::rubToolDone(engine::Sprite& tool, engine::Node* dust, std::uint32_t loop) {
    tool.setOpacity(flu::Done);
    if (dust) dust->setVisible(false);
    progressFill->setPercentage(100);
    engine::Director::get().audio().stop(loop);
    tool.stopAllActions();
}

void FlueCareVIew::rubToolLeaves(engine::Sprite& tool, engine::Vec2 home, flu::Stage stage,
                                 std::function<void()> landed, std::function<void()> next) {
    tool.run(engine::sequence(engine::moveTo(rubToolFlight, at(*this, home)),
                              engine::call([landed = std::move(landed)] {
                                  play("tool_fly_back.mp3");
                                  landed();
                              }),
                              engine::delay(1s), engine::call([this, stage] {
                                  progressBarComesOut(panel::barSlidesOut);
                                  toolsGoes(stage);
                              }),
                              engine::delay(0.7s), engine::call(std::move(next))));
}

void FlueCareVIew::syringeWork(engine::Sprite& tool, engine::Vec2 place, std::vector<std::string> pictures,
                               engine::Vec2 home, std::function<void()> cavity, flu::Stage stage,
                               std::vector<engine::Action> tail) {
    tool.setPosition(at(*this, place));
    tool.run(engine::sequence(engine::delay(0.3s), engine::animate(std::move(pictures), 0.3s)));
    tool.run(pulse(0.95f, 1));
    engine::Sprite* worked = &tool;
    run(engine::sequence(engine::delay(1.5s), engine::call([worked] { worked->stopAllActions(); })));
    play("injection_levels11.mp3");
    std::vector<engine::Action> steps{
        engine::delay(2.5s), engine::call([this, worked, home, cavity = std::move(cavity)] {
            worked->setPosition(at(*this, home));
            randomSound();
            cavity();
        }),
        engine::delay(1.0s), engine::call([this, stage] { toolsGoes(stage); }), engine::delay(1.2s)};
    for (engine::Action& step : tail) steps.push_back(std::move(step));
    run(engine::sequence(std::move(steps)));
}

void FlueCareVIew::rubDoneBurst() { finaleBurst = burst("FinalParticle.plist", rubDoneAt, 0.7f); }

bool FlueCareVIew::overlaps(const engine::Node& dragged, const engine::Node& zone) {
    return dragged.boundingBox().intersects(zone.boundingBox());
}

void FlueCareVIew::patientMood(const char* animation) { patient->setAnimation(0, animation, true); }

}  // namespace game
