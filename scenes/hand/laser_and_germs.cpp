// The front of the hand, the germs in the wound: the magnifier opens a close-up, three lenses
// zoom in until five germs show, the laser burns the fifth and opens a pop-up in which the child
// joins the two ends of three germs, and then the laser burns the other four and the close-up
// closes.

#include <array>

#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/joining.h"
#include "scenes/common/markers.h"
#include "scenes/common/placing.h"
#include "scenes/common/tool_drag.h"
#include "scenes/common/tool_moves.h"
#include "scenes/hand/hand_surgery.h"
#include "scenes/hand/shared.h"
#include "scenes/hand/stretches.h"

namespace game {
namespace {

using namespace hand;
using namespace std::chrono_literals;

constexpr Vec2 screenMiddle{384, 512};

// --- the magnifier and the lenses ----------------------------------------------------------------

constexpr Vec2 lens1HintStart{221.999f, 71.211f};
constexpr Vec2 lens1HintEnd{429.599f, 533.634f};

struct Lens {
    Step waiting;
    Vec2 hintStart;  // the next tool's drag hint
    Vec2 hintEnd;
    engine::Seconds hintAfter;  // the next step is due 0.1 s later
    Step next;
};
constexpr Vec2 magnifierHintStart{421.199f, 39.662f};
constexpr Vec2 magnifierHintEnd{427.199f, 527.324f};
constexpr std::array<Lens, 3> lenses{{
    {Step::Lens1, {422.399f, 67.606f}, {416.399f, 543.549f}, 2s, Step::Lens2},
    {Step::Lens2, {611.999f, 77.521f}, {417.599f, 531.831f}, 2s, Step::Lens3},
    {Step::Lens3, {374.399f, 52.282f}, {364.799f, 351.549f}, 4.2s, Step::LaserMark},
}};
constexpr float grownGerm = 2;
// The germs and their rings come over the zoom views, and the laser over them.
constexpr int closeupOrder = 6;
constexpr int laserThumbOrder = 9;
constexpr int laserOrder = 10;
constexpr int beamOrder = 9;
constexpr int lens1Order = 8;

// --- the laser -----------------------------------------------------------------------------------

// The beam hangs below the muzzle; the tip probe is at its far end. At the four germs the tip
// sits 40 higher, by the germ's middle.
constexpr Vec2 beamOffset{-195, 20};
constexpr Vec2 firstGermTip{-225, 20};
constexpr Vec2 fourGermsTip{-225, 60};
using hand::laserBeamRest;
constexpr Vec2 laserAims{568.799f, 365.972f};
constexpr Vec2 beamOnGerm{382.799f, 385.803f};
constexpr float germHop = 100;
constexpr int germHops = 3;
constexpr int hintOverPopup = 5;
constexpr Vec2 germHintStart{431.999f, 639.099f};
constexpr Vec2 germHintEnd{499.199f, 654.422f};
constexpr std::array<const char*, 4> germSounds{"germs_out_1.mp3", "germs_out_2.mp3", "germs_out_3.mp3",
                                                "germs_out_4.mp3"};

// --- the germ pop-up -----------------------------------------------------------------------------

constexpr std::uint8_t allJoined = 255;
constexpr Vec2 laserAgainHintStart{376.799f, 60.395f};
constexpr Vec2 laserAgainHintEnd{496.799f, 366.873f};

// The burnt germ shrinks away, hopping.
void burn(engine::Sprite& germ) {
    germ.stopAllActions();
    germ.run(engine::together(engine::scaleTo(2s, 0), engine::jumpBy(2s, {0, 0}, germHop, germHops)));
}

// The laser and its beam follow the finger; its tip probe is `tip` away.
void aimLaser(Hand_Surgery& s, Vec2 p, Vec2 tip) {
    followFinger(std::span(&s.laserUse, 1), *s.laserTip, p, at(s, tip));
    s.laserBeam->setPosition(p + at(s, beamOffset));
}

// The three germs: ends A are their first ends, ends B their second. Of the free ends under the
// finger only the nearest is taken: two ends taken at once would fly home to one place and share
// one loop. Each end goes back to where it was made.
Strands germStrands(Hand_Surgery& s) {
    Strands germs{.ends = strandEnds(s.germSpots, s.germSpots2, s.germStateA, s.germStateB),
                  .loops = &s.germLoopIds,
                  .wholes = &s.blueGerms,
                  .hiddenAtJoin = {&s.blueGermsB},
                  .pick = EndPick::Nearest,
                  .firstLoop = "Electric.mp3",
                  .secondLoop = "Electrick.mp3",
                  .hint = &s.hint,
                  .units = &s.units};
    for (std::size_t i = 0; i < germs.ends.size(); ++i) germs.rests[i] = s.restingPlace(*germs.ends[i].spot);
    return germs;
}

// --- laser close-up ---
constexpr Points<5> closeupGermPlaces{{{310.799f, 583.211f},
                                       {425.999f, 673.352f},
                                       {465.599f, 493.972f},
                                       {459.599f, 400.225f},
                                       {334.799f, 386.704f}}};

}  // namespace

void Hand_Surgery::buildLaserCloseup() {
    const DesignUnits& u = units;
    laserBackdrop = addSprite(*this, "BGkvxkvx.png", screenMiddle, design(), u, closeupOrder);
    laserBackdrop->setScale(0);
    for (int k = 1; k <= 3; ++k)
        zoomViews[k - 1] =
            addSprite(*this, numbered("Zoom_%dkvxkvx.png", k), screenMiddle, perAxis(), u, closeupOrder);
    for (engine::Sprite* view : zoomViews) view->setOpacity(0);
    // The germs start below the views; the lenses raise them when the close-up opens.
    for (int k = 1; k <= 5; ++k)
        closeupGerms[k - 1] =
            addSprite(*this, numbered("Games_0%dkvxkvx.png", k), closeupGermPlaces[k - 1], design(), u);
    for (engine::Sprite* germ : closeupGerms) germ->setScale(0);
    magnifierInUse = addSprite(*this, "magnifying_Usekvxkvx.png", screenMiddle, design(), u);
    magnifierInUse->setScale(0);
}

namespace {

// The laser's beam does not fly with the laser: it vanishes and slides back to its rest.
void beamHome(Hand_Surgery& s) {
    s.laserBeam->setVisible(false);
    s.laserBeam->run(engine::moveTo(0.5s, at(s, hand::laserBeamRest)));
}

}  // namespace

hand::Rows hand::laserAndGerms(Hand_Surgery& s) {
    using H = Hand_Surgery;
    using steps::ThumbBack;
    Rows r;
    // The hints and due times of the steps this stretch brings.
    r.arrivals.push_back({.waiting = code(Step::Magnifier),
                          .cues = {{s.magnifierThumb, toolArrival(1s)}},
                          .hintAt = 2s,
                          .dueAt = 2.1s});
    r.hints.push_back(
        {.waiting = code(Step::Magnifier), .start = magnifierHintStart, .end = magnifierHintEnd});
    // The three lenses rise one after the other as the magnifier's close-up opens.
    steps::ArrivalRow lensesCome{.waiting = code(Step::Lens1), .hintAt = 3.4s, .dueAt = 3.5s};
    for (std::size_t i = 0; i < s.lensThumbs.size(); ++i) {
        lensesCome.cues.push_back(
            {s.lensThumbs[i], toolArrival(engine::Seconds{2.0 + 0.2 * static_cast<double>(i)})});
    }
    r.arrivals.push_back(std::move(lensesCome));
    r.hints.push_back({.waiting = code(Step::Lens1), .start = lens1HintStart, .end = lens1HintEnd});
    // Each lens dropped brings the next tool's step: the next lens, then the laser.
    for (const Lens& lens : lenses) {
        r.arrivals.push_back(
            {.waiting = code(lens.next), .hintAt = lens.hintAfter, .dueAt = lens.hintAfter + 0.1s});
        r.hints.push_back({.waiting = code(lens.next), .start = lens.hintStart, .end = lens.hintEnd});
    }
    // The germs' rings come with the germ pop-up; ring 5 shows too, but where it was parked.
    steps::ArrivalRow germs{.waiting = code(Step::GermJoin), .hintAt = 3.25s, .dueAt = 3.4s};
    for (engine::Sprite* ring : s.germRings) germs.cues.push_back({ring, showAfter(3.25s)});
    r.arrivals.push_back(std::move(germs));
    r.hints.push_back({.waiting = code(Step::GermJoin), .start = germHintStart, .end = germHintEnd});
    r.arrivals.push_back({.waiting = code(Step::LaserGerms), .hintAt = 2s, .dueAt = 2.1s});
    r.hints.push_back(
        {.waiting = code(Step::LaserGerms), .start = laserAgainHintStart, .end = laserAgainHintEnd});
    tool(r, Step::Magnifier,
         {.thumb = s.magnifierThumb,
          .shown = {s.magnifierUse},
          .frames = {s.magnifierUse},
          .thumbBack = ThumbBack::MovedHome});
    own(r, Step::Lens1, s.lensThumbs[0]);
    own(r, Step::Lens2, s.lensThumbs[1]);
    own(r, Step::Lens3, s.lensThumbs[2]);
    tool(r, Step::LaserMark,
         {.thumb = s.laserThumb,
          .shown = {s.laserUse, s.laserBeam},
          .frames = {s.laserUse},
          .letGo = beamHome});
    tool(r, Step::LaserGerms,
         {.thumb = s.laserThumb,
          .shown = {s.laserUse, s.laserBeam},
          .frames = {s.laserUse},
          .letGo = beamHome});
    tap(r, Step::GermJoin, &H::takeGermEnd);
    drag(r, Step::Magnifier, &H::placeMagnifier);
    drag(r, Step::Lens1, &H::placeLens1);
    drag(r, Step::Lens2, &H::placeLens2);
    drag(r, Step::Lens3, &H::placeLens3);
    drag(r, Step::LaserMark, &H::laserFirstGerm);
    everyMove(r, &H::dragGerms);
    drag(r, Step::LaserGerms, &H::laserGerms);
    everyMove(r, &H::closeLaser);
    return r;
}

bool Hand_Surgery::placeMagnifier(Vec2 p) {
    // It hops into the middle and gives way to the close-up, whose opening sounds a second later.
    if (!placeOnMark({.tool = std::span(&magnifierUse, 1),
                      .mark = *magnifierZone,
                      .rest = at(*this, screenMiddle),
                      .height = hopHeight,
                      .landed = {engine::hide()},
                      .sound = nullptr,
                      .hint = &hint,
                      .code = &stepCode,
                      .placed = busy(Step::Magnifier)},
                     p)) {
        return false;
    }
    magnifierInUse->run(engine::sequence(engine::delay(1s), engine::scaleTo(1s, units.scale())));
    run(soundAfter(1s, "open_the_popup.mp3"));
    scheduleTimer("ToolBack_Sound", engine::TimerPlan{0.2s, 2, 2s});
    arrive(Step::Lens1);
    scheduleTimer("FullScreenParticle_Method", 1s);
    return true;
}

// A lens dropped on the close-up: it hops into the middle and vanishes, and waits hidden on the
// panel; the close-up zooms in.
namespace {

bool dropLens(Hand_Surgery& s, std::size_t i, Vec2 p) {
    const Lens& lens = lenses[i];
    if (!placeOnMark({.tool = std::span(&s.lensThumbs[i], 1),
                      .mark = *s.lensZones[i],
                      .rest = at(s, screenMiddle),
                      .height = hopHeight,
                      .landed = {engine::hide(), engine::moveTo(0.01s, s.toolHome)},
                      .hint = &s.hint,
                      .code = &s.stepCode,
                      .placed = busy(lens.waiting)},
                     p)) {
        return false;
    }
    s.scheduleTimer("FullScreenParticle_Method", 2s);
    s.arrive(lens.next);
    return true;
}

engine::Action fadeInAfter(engine::Seconds wait) {
    return engine::sequence(engine::delay(wait), engine::fadeIn(1s));
}
engine::Action fadeOutAfter(engine::Seconds wait) {
    return engine::sequence(engine::delay(wait), engine::fadeOut(1s));
}

}  // namespace

bool Hand_Surgery::placeLens1(Vec2 p) {
    if (!dropLens(*this, 0, p)) return false;
    zoomViews[0]->run(fadeInAfter(1s));
    laserBackdrop->run(fadeInAfter(1s));
    return true;
}

bool Hand_Surgery::placeLens2(Vec2 p) {
    if (!dropLens(*this, 1, p)) return false;
    lensThumbs[0]->run(showAfter(2s));
    zoomViews[0]->run(fadeOutAfter(1s));
    zoomViews[1]->run(fadeInAfter(1s));
    return true;
}

bool Hand_Surgery::placeLens3(Vec2 p) {
    if (!dropLens(*this, 2, p)) return false;
    lensThumbs[1]->run(showAfter(2s));
    zoomViews[1]->run(fadeOutAfter(1s));
    zoomViews[2]->run(fadeInAfter(1s));
    // The germs grow out of the last view.
    for (engine::Sprite* germ : closeupGerms)
        germ->run(engine::sequence(engine::delay(2s), engine::scaleTo(1s, grownGerm * units.scale())));
    for (std::size_t i = 0; i < closeupGerms.size(); ++i) {
        closeupGerms[i]->setLocalZOrder(closeupOrder);
        germRings[i]->setLocalZOrder(closeupOrder);
    }
    laserThumb->setLocalZOrder(laserThumbOrder);
    laserUse->setLocalZOrder(laserOrder);
    laserBeam->setLocalZOrder(beamOrder);
    lensThumbs[0]->setLocalZOrder(lens1Order);
    scheduleTimer("Germs_Scale", 3s);
    germRings[4]->run(showAfter(3s));
    // The first two lenses leave and the laser comes.
    lensThumbs[0]->run(toolDeparture(2s));
    lensThumbs[1]->run(toolDeparture(2.2s));
    laserThumb->run(toolArrival(3.2s));
    scheduleTimer("ToolBack_Sound", engine::TimerPlan{0.2s, 1, 2s});
    scheduleTimer("ToolCome_Sound", 3.2s);
    return true;
}

bool Hand_Surgery::laserFirstGerm(Vec2 p) {
    aimLaser(*this, p, firstGermTip);
    if (!touches(*laserTip, *germRings[4])) return false;
    hitRing(*this, *germRings[4]);
    stepCode = busy(Step::LaserMark);
    play("open_the_popup.mp3");
    burn(*closeupGerms[4]);
    play("germs_out_2.mp3");
    // The laser holds still over the germ and fires three short bursts.
    laserUse->setPosition(at(*this, laserAims));
    laserBeam->setPosition(at(*this, beamOnGerm));
    laserBeam->run(engine::sequence(engine::delay(0.5s), engine::hide(), engine::delay(0.5s), engine::show(),
                                    engine::delay(0.25s), engine::hide(), engine::delay(2s),
                                    engine::moveTo(0.01s, at(*this, laserBeamRest))));
    laserUse->run(engine::sequence(engine::delay(3.25s), engine::moveTo(0.01s, toolHome), engine::hide()));
    laserThumb->run(showAfter(3.25s));
    scheduleTimer("Laser_Sound", engine::TimerPlan{0.3s, 2, 0.5s});
    laserLayer->run(engine::sequence(engine::delay(2.25s), engine::scaleTo(1s, 1)));
    run(soundAfter(2.25s, "open_the_popup.mp3"));
    hintHand->setGlobalZOrder(hintOverPopup);
    arrive(Step::GermJoin);
    scheduleTimer("Etc_Method", 2s);
    return true;
}

bool Hand_Surgery::takeGermEnd(Vec2 p) {
    Strands germs = germStrands(*this);
    const StrandEnd* taken = takeStrandEnd(germs, p);
    if (!taken) return false;
    toolHome = taken->spot->position();
    return true;
}

bool Hand_Surgery::dragGerms(Vec2 p) {
    Strands germs = germStrands(*this);
    // The pop-up closes on the move that joins the third germ.
    if (!carryStrandEnds(germs, p, [this] { scheduleTimer("rendomsound", 0.25s); })) return false;
    for (engine::Sprite* germ : blueGerms) germ->setOpacity(allJoined);
    stepCode = code(Step::GermsJoined);
    laserLayer->run(engine::sequence(engine::delay(1s), engine::scaleTo(1s, 0)));
    scheduleTimer("Etc_Method", 1s);
    arrive(Step::LaserGerms);
    return false;
}

void Hand_Surgery::releaseGermEnds() {
    Strands germs = germStrands(*this);
    releaseStrandEnds(germs, [this] { hintAfter(strandEndBack, dragHint); });
}

bool Hand_Surgery::laserGerms(Vec2 p) {
    aimLaser(*this, p, fourGermsTip);
    const std::span<engine::Sprite* const> rings(germRings.data(), laserGermDone.size());
    const auto hit = firstTouched(*laserTip, rings, laserGermDone);
    if (!hit) return false;
    hitRing(*this, *germRings[*hit]);
    laserGermDone[*hit] = ItemTaken;
    play(germSounds[*hit]);
    burn(*closeupGerms[*hit]);
    // The laser stays in the hand for the next germ.
    return true;
}

bool Hand_Surgery::closeLaser(Vec2) {
    if (!allTaken(laserGermDone)) return false;
    closeItems(laserGermDone);
    stepCode = code(Step::LaserGermsDone);
    laserBeam->setVisible(false);
    laserBeam->run(engine::moveTo(1s, at(*this, laserBeamRest)));
    laserUse->run(engine::sequence(flyHome(toolHome, 1s), engine::hide()));
    laserThumb->run(toolDeparture(1s, true));
    // The close-up shuts and the finger shows again under it.
    for (engine::Sprite* view : {magnifierInUse, zoomViews[2], laserBackdrop})
        view->run(engine::sequence(engine::delay(2s), engine::scaleTo(1s, 0)));
    run(soundAfter(2s, "Pachhu_gayu.mp3"));
    arrive(Step::CloseTap);
    scheduleTimer("Etc_Method", 1s);
    return false;
}

}  // namespace game
