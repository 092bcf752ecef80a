// The leg care played as a child would: take the tool that waits on the screen and bring it where
// the hint hand points, rub where the dirt is, or tap what the tap hint marks. The player aims by
// reading the scene and never writes to it.

#include "tests/kit/foot_care_player.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "app/globals.h"
#include "tests/kit/harness.h"
#include "tests/kit/level_table.h"

namespace testkit {
namespace {

using game::footCareView;
namespace foot = game::foot;

// The corner buttons: a stray finger there would leave the level.
const engine::Rect cornerButtons{{0, 900}, {130, 124}};

// The scene's nodes carry their state as an opacity value, so the detectors read a tool's progress
// by comparing it with the codes in `foot`. The number is compared for equality, so a node part
// way through a fade matches a code only if it passes exactly through it.
int state(const engine::Node* n) { return n->opacity(); }
// The rotation is a second mark, independent of the opacity state: a strip, lens or germ has to be
// both Available and Pending before it is due, while a target such as a splinter is judged by this
// mark alone.
bool pending(const engine::Node* n) { return n->rotation() == foot::Pending; }
// A tool is due only once it is on the screen: a child cannot reach one still on its way in.
bool shows(const engine::Node* n) { return showsOnScreen(*n); }
// Both comparisons are exact, so a pop-up still growing or sliding does not count as open until it
// has full scale and sits at the origin.
bool open(const engine::Layer* view) { return view->scaleX() == 1 && view->position() == Vec2{0, 0}; }

// A design point of the scene on the screen.
Vec2 onScreen(const footCareView& s, Vec2 design) { return s.toWorldSpace(game::at(s, design)); }
// Where the finger goes so that a tool's probe, `tip` from it, lands on `target`.
Vec2 fingerFor(const footCareView& s, const engine::Node& target, Vec2 tip) {
    // The tips are offsets in the scene's own space, so the target's screen centre is brought into
    // that space, the tip is taken off, and the result goes back to the screen. Subtracting on the
    // screen would miss if the layer were scaled. With a target at (300, 400) and a tip of (-20,
    // 20) the finger goes to (320, 380), which puts the probe back on (300, 400).
    return s.toWorldSpace(s.toNodeSpace(centreOf(target)) - tip);
}

// Searches in array order and gives null when nothing is pending. `count` narrows the search to
// the first entries and must not exceed N, as the loop does not check it. Detectors use the result
// as a yes or no, and the rows use the same call to find the target.
template <std::size_t N>
const engine::Sprite* firstPending(const std::array<engine::Sprite*, N>& items, std::size_t count = N) {
    for (std::size_t k = 0; k < count; ++k) {
        if (pending(items[k])) return items[k];
    }
    return nullptr;
}

// A strip has to pass all three tests: free to take, not yet used, and on the screen. The Strip
// detector and its gesture both call this, so they agree on which strip is meant.
const engine::Sprite* dueStrip(const footCareView& s) {
    for (const engine::Sprite* strip : s.bandageThumb) {
        if (state(strip) == foot::Available && pending(strip) && shows(strip)) return strip;
    }
    return nullptr;
}

// Still: nothing about it is moving, or waiting to.
bool still(const engine::Node* n) { return n->runningActions() == 0; }

// The designs are offered once their pop-up stands open and still: a child who has chosen one sees
// it pressed and the pop-up close, and chooses again only when it has opened anew.
const engine::Sprite* dueDesign(const footCareView& s) {
    // A pop-up that has reached full size but still has an action running is not ready either, so
    // both tests are needed.
    if (!open(s.designPopup) || !still(s.designPopup)) return nullptr;
    // This pass over all the designs comes before any is picked: one pressed design still moving
    // holds back the whole set, even when another is already Available.
    for (const engine::Sprite* design : s.bandageDesign) {
        if (!still(design)) return nullptr;
    }
    for (const engine::Sprite* design : s.bandageDesign) {
        if (state(design) == foot::Available) return design;
    }
    return nullptr;
}

// The lens the close-up asks for next, or any lens still free. A child waits until the dropped
// lens has gone and the close-up has settled; what it then shows tells how far the looking has
// come: the foot's plain close-up asks for the second lens, the big leg for the third, and
// neither (the first look) for the first.
const engine::Sprite* dueLens(const footCareView& s) {
    // One lens in motion stops the search for all of them, so the answer is never based on a
    // close-up that a dropped lens is about to change.
    for (const engine::Sprite* lens : s.lensThumb) {
        if (!still(lens)) return nullptr;
    }
    for (const engine::Sprite* view : {s.closeUpBackground, s.smallLeg, s.bigLeg, s.mediumLeg}) {
        if (!still(view)) return nullptr;
    }
    const auto free = [&s](std::size_t k) {
        const engine::Sprite* lens = s.lensThumb[k];
        return state(lens) == foot::Available && pending(lens) && shows(lens);
    };
    // Gives an index into the lenses: 1 while the plain close-up shows at all, else 2 while the
    // big leg shows, else 0. The close-up is tested first, so it decides when both are showing.
    const std::size_t asked = s.closeUpBackground->opacity() > 0 ? 1 : s.bigLeg->opacity() > 0 ? 2 : 0;
    if (free(asked)) return s.lensThumb[asked];
    // The lens asked for may be used or still off the screen. The first free one in array order is
    // then taken, and null is left for when none is free.
    for (std::size_t k = 0; k < s.lensThumb.size(); ++k) {
        if (free(k)) return s.lensThumb[k];
    }
    return nullptr;
}

// Besides being free and pending, a germ must be larger than half scale: at exactly 0.5 it is
// still passed over.
const engine::Sprite* dueGerm(const footCareView& s) {
    for (const engine::Sprite* germ : s.germ) {
        if (state(germ) == foot::Available && pending(germ) && germ->scaleX() > 0.5f) return germ;
    }
    return nullptr;
}

// A pending spot the tube can still reach: its ring on the screen.
const engine::Sprite* dueCreamRing(const footCareView& s) {
    // Cream and ring are paired by index: the cream holds the pending mark, but the ring is
    // returned because it is what the tube aims at. The two arrays have to stay in step.
    for (std::size_t k = 0; k < s.pimpleCream.size(); ++k) {
        if (pending(s.pimpleCream[k]) && shows(s.pimpleRing[k])) return s.pimpleRing[k];
    }
    return nullptr;
}

// The search stops after the first three entries, so a pending mark on a later one would not make
// the injection due.
const engine::Sprite* duePimple(const footCareView& s) {
    for (std::size_t k = 0; k < 3; ++k) {
        if (pending(s.pimple[k])) return s.pimple[k];
    }
    return nullptr;
}

// Pairs a step with the test that recognises it. `holds` is a plain function pointer, so a
// detector's lambda cannot capture anything and must judge from the scene it is given.
struct Detector {
    FootDue due;
    bool (*holds)(const footCareView&);
};

// The order is a priority: footCareDue returns the first entry that holds. With the magnifier
// pop-up open and both a lens and a germ due, Lens wins because it stands before Germ. Moving an
// entry can therefore change what is played whenever two tests hold together.
const std::array detectors{
    Detector{FootDue::Vine,
             [](const footCareView& s) {
                 // The tool and its thumb are separate nodes: the state is read from the tool,
                 // while the thumb is what must be on the screen and what the finger takes. The
                 // target test matters too, because the Vine gesture dereferences firstPending
                 // without checking it.
                 return state(s.scissors) == foot::Available && shows(s.scissorsThumb) &&
                        firstPending(s.vineZone);
             }},
    Detector{FootDue::EmptyBag,
             [](const footCareView& s) {
                 return state(s.stage23IceBag) == foot::Available && shows(s.stage23IceBag);
             }},
    Detector{FootDue::IceTray,
             [](const footCareView& s) { return open(s.icePopup) && state(s.iceTray) == foot::Available; }},
    Detector{
        FootDue::IceRing,
        [](const footCareView& s) { return open(s.icePopup) && state(s.iceRingThumb) == foot::Available; }},
    Detector{FootDue::FullBag,
             [](const footCareView& s) {
                 // The pending finger is part of the test because the gesture aims at it; with
                 // none left the bag is not due, even if it is still on the panel.
                 return state(s.stage2IceBag) == foot::Available && shows(s.stage2IceBag) &&
                        firstPending(s.redFinger);
             }},
    Detector{FootDue::Injection,
             [](const footCareView& s) {
                 // The same node serves two steps told apart by its state: Available means it is
                 // dragged to a pimple, Armed means it is tapped. One state cannot equal both
                 // codes, so the two steps never compete.
                 return state(s.injection) == foot::Available && shows(s.injection) && duePimple(s);
             }},
    Detector{FootDue::InjectionTap, [](const footCareView& s) { return state(s.injection) == foot::Armed; }},
    Detector{FootDue::TubeCap,
             [](const footCareView& s) { return state(s.tubeCap) == foot::Available && shows(s.tubeCap); }},
    Detector{FootDue::Tube,
             [](const footCareView& s) {
                 // The tube waits for TubeReady rather than Available, and its back is the part
                 // that must show. dueCreamRing has to find a ring here, since the gesture
                 // dereferences it.
                 return state(s.tube) == foot::TubeReady && shows(s.tubeBack) && dueCreamRing(s);
             }},
    Detector{FootDue::Plucker,
             [](const footCareView& s) {
                 return state(s.plucker) == foot::Available && shows(s.pluckerThumb) &&
                        firstPending(s.splinter);
             }},
    Detector{FootDue::Cotton,
             [](const footCareView& s) {
                 return state(s.cotton) == foot::Available && shows(s.cottonThumb) && firstPending(s.blood);
             }},
    Detector{FootDue::Strip, [](const footCareView& s) { return dueStrip(s) && firstPending(s.scratch); }},
    Detector{FootDue::Design, [](const footCareView& s) { return dueDesign(s) != nullptr; }},
    Detector{FootDue::BandageScissors,
             [](const footCareView& s) {
                 // The white bandage must be visible as well, so scissors lying ready are not due
                 // while there is no bandage to cut.
                 return state(s.scissors2) == foot::Available && shows(s.scissorsThumb2) &&
                        s.whiteBandage->isVisible();
             }},
    Detector{FootDue::Magnifier,
             [](const footCareView& s) {
                 return state(s.magnifierThumb) == foot::Available && shows(s.magnifierThumb);
             }},
    Detector{FootDue::Lens, [](const footCareView& s) { return open(s.magnifierPopup) && dueLens(s); }},
    Detector{FootDue::Germ, [](const footCareView& s) { return open(s.magnifierPopup) && dueGerm(s); }},
    Detector{FootDue::Tissue,
             [](const footCareView& s) {
                 // The dust has to show as well as the tissue: once it has gone the step ends,
                 // whatever state the tissue is in.
                 return state(s.tissue) == foot::Available && shows(s.tissueThumb) && shows(s.tissueDust);
             }},
    Detector{FootDue::FirstStitcher,
             [](const footCareView& s) {
                 return state(s.stitcherThumbA) == foot::Available && shows(s.stitcherThumbA);
             }},
    Detector{FootDue::FirstStitching,
             [](const footCareView& s) {
                 // The stitching has its own thumb inside the pop-up, apart from the one that
                 // FirstStitcher carries to the ring. Requiring the pop-up to be open keeps the
                 // machine from being taken while the pop-up is still moving.
                 return open(s.firstStitchPopup) && state(s.stitcher1) == foot::Available &&
                        shows(s.stitcherThumbB);
             }},
    Detector{FootDue::FirstPlaster,
             [](const footCareView& s) {
                 return state(s.plasterThumb1) == foot::Available && shows(s.plasterThumb1);
             }},
    Detector{FootDue::SecondStitcher,
             [](const footCareView& s) {
                 return state(s.stitcherThumbC) == foot::Available && shows(s.stitcherThumbC);
             }},
    Detector{FootDue::SecondStitching,
             [](const footCareView& s) {
                 // The second wound repeats the first one's pattern with its own pop-up, machine
                 // and thumb, so a change to one pair of tests usually concerns the other.
                 return open(s.secondStitchPopup) && state(s.stitcher2) == foot::Available &&
                        shows(s.stitcherThumbD);
             }},
    Detector{FootDue::SecondPlaster,
             [](const footCareView& s) {
                 return state(s.plasterThumb2) == foot::Available && shows(s.plasterThumb2);
             }},
    Detector{FootDue::HeelTap, [](const footCareView& s) { return state(s.stageRing()) == foot::Done; }},
    Detector{FootDue::CreamCap,
             [](const footCareView& s) {
                 return state(s.heelCreamCap) == foot::Available && shows(s.heelCreamCap);
             }},
    Detector{
        FootDue::CottonToJar,
        [](const footCareView& s) { return state(s.heelCotton) == foot::CottonDry && shows(s.heelCotton); }},
    Detector{
        FootDue::HeelCream,
        [](const footCareView& s) { return state(s.heelCotton) == foot::Available && shows(s.heelCotton); }},
    Detector{FootDue::HeelTissue,
             [](const footCareView& s) {
                 return state(s.heelTissue) == foot::Available && shows(s.heelTissueThumb);
             }},
    Detector{FootDue::HeelTubeCap,
             [](const footCareView& s) {
                 return state(s.heelTubeCap) == foot::Available && shows(s.heelTubeCap);
             }},
    Detector{FootDue::HeelTube,
             [](const footCareView& s) {
                 // Only the first cream spot is watched, which matches the gesture: it always aims
                 // at the first heel ring.
                 return state(s.heelTube) == foot::TubeReady && shows(s.heelTubeBack) &&
                        pending(s.heelCreamSpot[0]);
             }},
};

// The tips the tools work with, from the finger that holds them.
constexpr Vec2 scissorsTip{110, 80};
constexpr Vec2 bagTip{-20, 20};
// Shared by the leg's tube and the heel's, so changing it moves the aim of both.
constexpr Vec2 tubeTip{-45, 100};
constexpr Vec2 pluckerTip{-55, 70};
// Used for the blood and again for the heel's cotton, so both depend on this offset.
constexpr Vec2 cottonTip{-65, 30};
constexpr Vec2 tissueTip{-30, -30};
constexpr Vec2 bandageScissorsTip{-90, 30};
constexpr Vec2 stitcherTip{-55, -10};

// Rubbing: small strokes over the spot, enough to wear a good part of it each time.
constexpr float rubReach = 10;
// Used for the blood spots.
constexpr int rubStrokes = 90;
// The longer count is for the tissue, the heel's cotton and the heel's tissue, each of which works
// on a single target instead of a row of spots.
constexpr int longRubStrokes = 160;

// The stitching machine runs along the pins from the one it must reach next.
template <std::size_t N>
Gesture stitchAlong(const footCareView& s, const engine::Sprite& thumb,
                    const std::array<engine::Sprite*, N>& pins, int next, int last) {
    // `next` and `last` count pins from 1 and `last` is left out, while the array counts from 0.
    // With next 4 and last 10 the path runs over pins 4 to 9, which are entries 3 to 8. `next`
    // must be at least 1, or the index would wrap round. Starting from the scene's own progress
    // lets an interrupted run carry on where it stopped.
    std::vector<Vec2> via;
    for (int k = next; k < last; ++k)
        via.push_back(fingerFor(s, *pins[static_cast<std::size_t>(k - 1)], stitcherTip));
    return drag(thumb, via).atSpeed(300);
}

// The heel tube let go lies out on the panel over its back, which has gone clear: the child takes
// it where the two meet.
Gesture heelTube(const footCareView& s) {
    // The target is the same for both ways of taking the tube; only the place where the finger
    // starts differs.
    const Vec2 to = fingerFor(s, *s.heelRing[0], tubeTip);
    if (state(s.heelTubeBack) != foot::ThumbAway) return drag(*s.heelTubeBack, {to});
    // The overlap of two boxes runs from the larger of their lower edges to the smaller of their
    // upper edges, and its middle is the point to take. Boxes spanning 100 to 200 and 160 to 300
    // across overlap from 160 to 200, giving 180. This relies on the boxes overlapping, and on
    // both being in the layer's space, from which the point is then converted.
    const engine::Rect a = s.heelTube->boundingBox();
    const engine::Rect b = s.heelTubeBack->boundingBox();
    const Vec2 meet{(std::max(a.minX(), b.minX()) + std::min(a.maxX(), b.maxX())) / 2,
                    (std::max(a.minY(), b.minY()) + std::min(a.maxY(), b.maxY())) / 2};
    Gesture g = drag(s.toWorldSpace(meet), {to});
    // The drag starts from a bare point, so the node it is meant to take has to be named
    // separately.
    g.aim = s.heelTube;
    return g;
}

// Turns a gesture maker written for the leg care into one that takes any running scene, so rows
// can be short lambdas. It dereferences the layer unchecked: without a leg care layer the table's
// step is Busy, and no row exists for Busy. `make` is copied into the result, which outlives this
// call.
template <class F>
std::function<std::optional<Gesture>(const engine::Scene&)> onCare(F make) {
    return
        [make](const engine::Scene& running) -> std::optional<Gesture> { return make(*footCareOf(running)); };
}

}  // namespace

const footCareView* footCareOf(const engine::Scene& running) { return layerOf<footCareView>(running); }

// Nothing is remembered between calls: the answer is worked out afresh from the nodes, so a
// gesture that failed leaves its step due and it is simply offered again.
FootDue footCareDue(const footCareView& s) {
    for (const Detector& d : detectors) {
        if (d.holds(s)) return d.due;
    }
    return FootDue::Busy;
}

// Ties the step test to the gestures. A row runs for the step its detector has just recognised,
// and many rows dereference a search result on the strength of that detector. Loosening a detector
// without changing its row could leave a gesture with a null target.
Table<engine::Scene> footCareTable() {
    using F = const footCareView&;
    return {
        .scene = "footCareView",
        .step =
            [](const engine::Scene& s) {
                // A scene without the leg care reads as Busy, the same code as a leg care that is
                // playing a sequence.
                return static_cast<int>(footCareOf(s) ? footCareDue(*footCareOf(s)) : FootDue::Busy);
            },
        .done =
            [](const engine::Scene& s) {
                const footCareView* care = footCareOf(s);
                // The end is judged by the next button being on the screen, not by its state, and
                // a scene without the leg care is never done.
                return care && shows(care->nextButton);
            },
        .tools =
            [](const engine::Scene& running) {
                const footCareView& s = *footCareOf(running);
                // These are listed at every call; the ones below join only when their own work is
                // finished.
                std::vector<ToolCheck> tools{
                    {"scissors", s.scissors, std::nullopt},
                    {"empty ice bag", s.stage23IceBag, std::nullopt},
                    {"plucker", s.plucker, std::nullopt},
                    {"bandage scissors", s.scissors2, std::nullopt},
                    {"magnifier", s.magnifierThumb, std::nullopt},
                };
                // The tissue is done with once the dust it wiped has gone.
                if (!shows(s.tissueDust)) tools.push_back({"tissue", s.tissue, std::nullopt});
                // The heel tissue, heel tube and cotton wait for the scene's own counters. With
                // five blood spots cleared the cotton is still left out, and at six it is listed.
                if (s.heelTissueDone == 2) tools.push_back({"heel tissue", s.heelTissue, std::nullopt});
                if (s.heelTubePhase >= 3) tools.push_back({"heel tube", s.heelTube, std::nullopt});
                if (s.bloodCleared == 6) tools.push_back({"cotton", s.cotton, std::nullopt});
                return tools;
            },
        .rows =
            {
                {FootDue::Vine, onCare([](F s) {
                     // The target is looked up anew for each gesture, so repeated turns of this
                     // step work through the vine zones in array order.
                     return drag(*s.scissorsThumb, {fingerFor(s, *firstPending(s.vineZone), scissorsTip)});
                 })},
                {FootDue::EmptyBag,
                 onCare([](F s) { return drag(*s.stage23IceBag, {fingerFor(s, *s.redFinger[0], bagTip)}); })},
                {FootDue::IceTray, onCare([](F s) { return tap(*s.iceTray).hintedBy(*s.secondHintHand); })},
                // The ring goes onto the open bag's neck, where the hint hand's drag ends.
                {FootDue::IceRing, onCare([](F s) {
                     return drag(*s.iceRingThumb, {onScreen(s, {604.8f, 245.2f})});
                 })},
                {FootDue::FullBag, onCare([](F s) {
                     // Unlike the empty bag, which always goes to the first finger, the full one
                     // goes to whichever finger is still pending.
                     return drag(*s.stage2IceBag, {fingerFor(s, *firstPending(s.redFinger), bagTip)});
                 })},
                {FootDue::Injection,
                 onCare([](F s) { return drag(*s.injection, {centreOf(*duePimple(s))}); })},
                {FootDue::InjectionTap, onCare([](F s) { return tap(*s.injection); })},
                {FootDue::TubeCap, onCare([](F s) { return tap(*s.tubeCap).hintedBy(*s.secondHintHand); })},
                {FootDue::Tube,
                 onCare([](F s) { return drag(*s.tubeBack, {fingerFor(s, *dueCreamRing(s), tubeTip)}); })},
                {FootDue::Plucker, onCare([](F s) {
                     return drag(*s.pluckerThumb, {fingerFor(s, *firstPending(s.splinter), pluckerTip)});
                 })},
                {FootDue::Cotton, onCare([](F s) {
                     // The finger rubs at an offset, so that the cotton's tip and not the
                     // fingertip stays on the blood.
                     return rub(*s.cottonThumb, fingerFor(s, *firstPending(s.blood), cottonTip), rubReach,
                                rubStrokes);
                 })},
                {FootDue::Strip,
                 onCare([](F s) { return drag(*dueStrip(s), {centreOf(*firstPending(s.scratch))}); })},
                {FootDue::Design, onCare([](F s) { return tap(*dueDesign(s)); })},
                {FootDue::BandageScissors, onCare([](F s) {
                     // stageRing() is asked for at the moment of the gesture. The magnifier, both
                     // stitchers, both plasters and the heel tap aim through it too, so these
                     // steps follow whatever ring the scene has current.
                     return drag(*s.scissorsThumb2, {fingerFor(s, *s.stageRing(), bandageScissorsTip)});
                 })},
                {FootDue::Magnifier,
                 onCare([](F s) { return drag(*s.magnifierThumb, {centreOf(*s.stageRing())}); })},
                {FootDue::Lens, onCare([](F s) {
                     // Whichever lens is due, it is dropped at the same design point; the choice
                     // of lens is left entirely to dueLens.
                     return drag(*dueLens(s), {onScreen(s, {394.8f, 618.4f})});
                 })},
                {FootDue::Germ, onCare([](F s) { return tap(*dueGerm(s)); })},
                {FootDue::Tissue, onCare([](F s) {
                     // One target and one long rub: the dust is a single node, so there is no
                     // search for a pending spot here.
                     return rub(*s.tissueThumb, fingerFor(s, *s.tissueDust, tissueTip), rubReach,
                                longRubStrokes);
                 })},
                {FootDue::FirstStitcher,
                 onCare([](F s) { return drag(*s.stitcherThumbA, {centreOf(*s.stageRing())}); })},
                {FootDue::FirstStitching, onCare([](F s) {
                     // firstStitchPin is the next pin to reach, counted from 1. The limit of 10 is
                     // left out, so a fresh run covers pins 1 to 9.
                     return stitchAlong(s, *s.stitcherThumbB, s.stitchPin1, s.firstStitchPin, 10);
                 })},
                {FootDue::FirstPlaster,
                 onCare([](F s) { return drag(*s.plasterThumb1, {centreOf(*s.stageRing())}); })},
                {FootDue::SecondStitcher,
                 onCare([](F s) { return drag(*s.stitcherThumbC, {centreOf(*s.stageRing())}); })},
                {FootDue::SecondStitching, onCare([](F s) {
                     // The limit of 7 makes this run end at pin 6.
                     return stitchAlong(s, *s.stitcherThumbD, s.stitchPin2, s.secondStitchPin, 7);
                 })},
                {FootDue::SecondPlaster,
                 onCare([](F s) { return drag(*s.plasterThumb2, {centreOf(*s.stageRing())}); })},
                // The heel's spot cannot be seen: the tap hint points at it.
                {FootDue::HeelTap,
                 onCare([](F s) { return tap(*s.stageRing()).hintedBy(*s.secondHintHand); })},
                {FootDue::CreamCap,
                 onCare([](F s) { return tap(*s.heelCreamCap).hintedBy(*s.secondHintHand); })},
                {FootDue::CottonToJar, onCare([](F s) {
                     // The heel's cotton is dragged itself, with no thumb. While it is CottonDry
                     // it goes to this fixed point, and once Available the next row rubs with it,
                     // so the state alone separates the two steps.
                     return drag(*s.heelCotton, {onScreen(s, {309.6f, 209.1f})});
                 })},
                {FootDue::HeelCream, onCare([](F s) {
                     return rub(*s.heelCotton, fingerFor(s, *s.heelDirt, cottonTip), rubReach,
                                longRubStrokes);
                 })},
                {FootDue::HeelTissue, onCare([](F s) {
                     // The tissue rubs the same spot as the cream did, with its own tip, so the
                     // finger takes a different place for it.
                     return rub(*s.heelTissueThumb, fingerFor(s, *s.heelDirt, tissueTip), rubReach,
                                longRubStrokes);
                 })},
                {FootDue::HeelTubeCap,
                 onCare([](F s) { return tap(*s.heelTubeCap).hintedBy(*s.secondHintHand); })},
                {FootDue::HeelTube, onCare(heelTube)},
            },
        .exitNo = [](const engine::Scene& running) { return exitPopupNo(footCareOf(running)); },
        .keepOut = {cornerButtons},
    };
}

// The result is the full table with one more way to end. `due` is captured by value because the
// table is used after this call returns.
Table<engine::Scene> footCareTableUntil(FootDue due) {
    // The comparison goes through footCareDue, so a step counts as come only when no earlier
    // detector holds at the same time.
    return endedWhen<footCareView>(footCareTable(),
                                   [due](const footCareView& s) { return footCareDue(s) == due; });
}

}  // namespace testkit
