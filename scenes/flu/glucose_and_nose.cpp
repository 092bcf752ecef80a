// Stage 7, then stage 6: the drip needle dragged into the glucose bottle's stopper fills it and
// hangs the drip beside the bed; then a tap on the stuffed nose opens it, and the nose-cleaning
// tool rubs three masses out. The clean nose makes the blanket tappable.

#include <array>
#include <string>

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/placing.h"
#include "scenes/flu/care_build_kit.h"
#include "scenes/flu/flue_care_view.h"
#include "scenes/flu/stretches.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// Both the drop zone's position and the end point of the needle's hint, so the hand always points
// at the place that accepts the needle.
constexpr engine::Vec2 dripDropZone{390.0f, 627.4f};
constexpr engine::Vec2 needleInBottle{508.8f, 689.6f};
// The needle is built, returned and flown back relative to this point. The NeedleToBottle hint
// repeats the same numbers as literals, so the two must be changed together.
constexpr engine::Vec2 needleHome{580.8f, 220.8f};
constexpr engine::Vec2 dripHungBurst{650.4f, 852.7f};
// Works out at y 666.6, putting the hand 50 points under the spot it points to.
constexpr engine::Vec2 noseTapHint{363.6f, 716.6f - 50};

constexpr engine::Vec2 noseProbe{30, 80};
constexpr float noseProbeScale = 2;
constexpr engine::Vec2 noseDustAt{45, 80};
constexpr int noseStep = 2;
constexpr float nosePercent = 0.27f;
// Shared by the thumb and the tool, and by the fly-back, so the swap between them happens in one
// place.
constexpr engine::Vec2 noseToolHome{381.6f, 82.9f};
constexpr engine::Vec2 noseCleanBurst{339.6f, 728.3f};
constexpr engine::Vec2 blanketTapHint{370.8f, 503.9f};

}  // namespace

// --- stage 7: glucose drip -------------------------------------------------------------------------

bool FlueCareVIew::dragDripNeedle(engine::Vec2 p) {
    // The reach test comes before stopHint, but its result is kept aside so that the hint stops on
    // every drag, including one that misses.
    const bool hit = reachesMark(*dripNeedle, *dropZone, p);
    stopHint();
    if (!hit) return false;
    // Opacity holds the needle's state. It becomes Done before the syringe work begins, so the
    // work is started by a needle that is no longer marked as in hand.
    dripNeedle->setOpacity(flu::Done);
    // The needle draws the glucose, full picture to empty, pulsing as it works.
    syringeWork(
        *dripNeedle, needleInBottle,
        {"injection_use_04.png", "injection_use_03.png", "injection_use_02.png", "injection_use_01.png"},
        needleHome,
        [this] {
            // The burst is created without a place and then given the drop zone's position, which
            // is already in scene coordinates. It therefore relies on placeDripZone having run.
            auto* cavity = burst("Cavity.plist", {}, 0.7f);
            cavity->setPosition(dropZone->position());
        },
        flu::Stage::Drip, {engine::call([this] {
            // Once the pop-up has closed, the burst and the hanging bottle come after 0.9 s and
            // the nose becomes tappable 0.4 s later, 1.3 s in all. The nose target is made
            // available last, so its pop-up cannot be opened while the drip is still being hung.
            closePopup(*glucosePopup, [this] {
                glucosePopup->run(engine::sequence(engine::delay(0.9s), engine::call([this] {
                                                       stepDone(dripHungBurst);
                                                       dripBottle->setVisible(true);
                                                   }),
                                                   engine::delay(0.4s), engine::call([this] {
                                                       showTapHint(noseTapHint);
                                                       noseTapTarget->setOpacity(flu::Available);
                                                   })));
            });
        })});
    return true;
}

// --- the nose tap ----------------------------------------------------------------------------------

bool FlueCareVIew::tapNose(engine::Vec2 p) {
    // The cleaning tools and the progress bar are brought in by the callback handed to tapToOpen,
    // not by the tap directly.
    return tapToOpen(*noseTapTarget, p, *nosePopup, "Sad", [this] {
        toolsComes(flu::Stage::NoseCleaning);
        progressBarComesOut(panel::barSlidesIn);
    });
}

// --- stage 6: nose cleaning --------------------------------------------------------------------------

bool FlueCareVIew::rubNose(engine::Vec2 p) {
    // The tool is moved first, so the rubbing below is judged at the finger's new position.
    rubMove(*noseCleaningTool, p, noseProbe, noseProbeScale, noseDust, noseDustAt);
    // rubPending reports how many masses this move finished, and the running total lives in the
    // scene. A release in the middle of the job therefore loses none of the masses already
    // counted.
    noseMassesCleared += rubPending(noseMasses, noseMassRings, noseStep, nosePercent, *noseDust, toolLoopId,
                                    *noseCleaningTool);
    // Every move short of the third mass ends here with false; the closing steps run on the move
    // that brings the total to the array's size.
    if (noseMassesCleared != static_cast<int>(noseMasses.size())) return false;
    rubToolDone(*noseCleaningTool, noseDust, toolLoopId);
    // The first callback puts tool and thumb back as the fly-back does on landing: tool hidden,
    // thumb available. The second goes on to close the pop-up.
    rubToolLeaves(
        *noseCleaningTool, noseToolHome, flu::Stage::NoseCleaning,
        [this] {
            rubDoneBurst();
            noseCleaningTool->setVisible(false);
            noseCleaningThumb->setOpacity(flu::Available);
            play("Change_Sound.mp3");
        },
        [this] { closeNose(); });
    return true;
}

void FlueCareVIew::closeNose() {
    closePopup(*nosePopup, [this] {
        nosePopup->run(engine::sequence(engine::delay(0.9s), engine::call([this] {
                                            stepDone(noseCleanBurst);
                                            // Still hidden: only its box was ever touched.
                                            noseTapTarget->setPicture("flue_nose_normal.png");
                                        }),
                                        engine::delay(0.4s), engine::call([this] {
                                            // tapBlanket ignores touches until this state is set,
                                            // which happens 1.3 s after the pop-up has closed,
                                            // together with the hint.
                                            blanket->setOpacity(flu::Available);
                                            showTapHint(blanketTapHint);
                                        })));
    });
}

// Hooked to the needle's arrival in glucoseAndNose. dropZone has to stand here before
// dragDripNeedle can score a hit.
void FlueCareVIew::placeDripZone() { dropZone->setPosition(at(*this, dripDropZone)); }

// --- its nodes ------------------------------------------------------------------------------------
namespace {

using flu::addDust;
using flu::addPopup;
using flu::addPopupArt;
using flu::addRing;
using flu::below1000;
using flu::right1000;

// Entry k places both mass k and its ring, which keeps the pair aligned.
constexpr std::array<engine::Vec2, 3> noseMassPlaces{{{338.4f, 516.5f}, {457.2f, 619.3f}, {466.8f, 520.1f}}};
using flu::panelPlace;
constexpr float toolTurn = -30;

}  // namespace

// The glucose pop-up and the drip needle; the nose pop-up, its masses, and the nose's panel,
// cleaning tool and dust.
void FlueCareVIew::buildGlucoseAndNose() {
    const DesignUnits& u = units;
    glucosePopup = addPopup(*this);
    glucoseBackdrop = addPopupArt(*glucosePopup, "black_bg.png", u);
    glucoseBottle = addPopupArt(*glucosePopup, "flue_glucose_bottle.png", u);
    // The needle is a child of the scene, not of the glucose pop-up, and waits to the right of its
    // home until the drip stage slides it in.
    dripNeedle = addSprite(*this, "injection_use_04.png", {needleHome, right1000}, design(), u);

    nosePopup = addPopup(*this);
    engine::Layer& v = *nosePopup;
    noseBackdrop = addPopupArt(v, "black_bg.png", u);
    noseArt = addPopupArt(v, "flue_nose_popup.png", u);
    // The picture numbers start at 1 and the arrays at 0, so n = 3 fills slot 2. The bound must
    // match the size of noseMasses, because rubNose waits for that many masses to be cleared.
    for (int n = 1; n <= 3; ++n) {
        const auto k = static_cast<std::size_t>(n - 1);
        const std::string picture = numbered("flue_nose_mass_0%d.png", n);
        noseMasses[k] = addSprite(v, picture, {noseMassPlaces[k]}, design(), u);
        noseMasses[k]->setOpacity(flu::NotYet);
        noseMassRings[k] = addRing(v, noseMassPlaces[k], 0.5f, flu::NotYet, true, u);
    }
    nosePanel = addSprite(*this, "flue_panel.png", {panelPlace, below1000}, design(), u);
    noseCleaningThumb =
        addSprite(*this, "flue_nose_clean_tool_panel.png", {noseToolHome, below1000}, design(), u);
    noseDust = addDust(*this, u);
    // Built at the same home and offset as the thumb, and given the same arrival and departure
    // moves, so the hidden tool is already in the right place when a pick-up shows it.
    noseCleaningTool = addSprite(*this, "flue_nose_clean_tool.png", {noseToolHome, below1000}, design(), u);
    noseCleaningTool->setRotation(toolTurn);
    noseCleaningTool->setVisible(false);
}

flu::Stretch flu::glucoseAndNose(FlueCareVIew& scene) {
    using S = FlueCareVIew;
    Stretch stretch;
    Rows& r = stretch.rows;
    // The needle is picked up as itself, whereas the nose tool is taken through its thumb and
    // starts a sound loop whose id is kept in toolLoopId.
    take(r, own(scene.dripNeedle));
    pick(r, &S::tapNose);
    take(r, fromThumb(scene.noseCleaningThumb, scene.noseCleaningTool, &S::toolLoopId, "rubbing_soap.mp3"));
    drag(r, held<&S::dripNeedle>, &S::dragDripNeedle);
    drag(r, held<&S::noseCleaningTool>, &S::rubNose);
    flyBack(
        r, scene, held<&S::dripNeedle>, scene.dripNeedle, needleHome,
        [](S& s) { s.dripNeedle->setOpacity(Available); }, [](S& s) { s.handAction(Hint::NeedleToBottle); });
    // The loop and the dust end at the release, but the swap back to the thumb waits for the
    // landing, so the tool stays visible during its flight.
    flyBack(
        r, scene, held<&S::noseCleaningTool>, scene.noseCleaningTool, noseToolHome,
        [](S& s) {
            s.noseCleaningTool->setOpacity(Available);
            engine::Director::get().audio().stop(s.toolLoopId);
            s.noseDust->setVisible(false);
        },
        [](S& s) {
            s.handAction(Hint::NoseCleaning);
            s.noseCleaningTool->setVisible(false);
            s.noseCleaningThumb->setOpacity(Available);
        });
    // Three nodes arrive for the nose cleaning, but only the panel's entry carries the sound and
    // the hint, so each is given once for the stage.
    stretch.stages = {
        .arrivals = {{Stage::NoseCleaning, &S::noseCleaningThumb, panel::rise()},
                     {Stage::NoseCleaning, &S::noseCleaningTool, panel::rise()},
                     {Stage::NoseCleaning, &S::nosePanel, panel::rise(), sound, Hint::NoseCleaning},
                     {Stage::Drip, &S::dripNeedle, panel::slideIn, sound, Hint::NeedleToBottle, nullptr,
                      &S::placeDripZone}},
        // The nose cleaning leaves without a sound.
        .departures = {{Stage::NoseCleaning, &S::noseCleaningThumb, panel::sink()},
                       {Stage::NoseCleaning, &S::noseCleaningTool, panel::sink()},
                       {Stage::NoseCleaning, &S::nosePanel, panel::sink()},
                       {Stage::Drip, &S::dripNeedle, panel::slideOut, sound}},
        .hints = {{Hint::NoseCleaning, {378.0f, 95.5f}, {352.8f, 530.0f}, upright},
                  {Hint::NeedleToBottle, {580.8f, 220.8f}, dripDropZone, upright}},
    };
    return stretch;
}

}  // namespace game
