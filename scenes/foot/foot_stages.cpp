// The stages' tables: which nodes each arrival raises and each departure lowers (1000, in 0.5 s,
// plain or eased), what their ends do, and the drag hints. Moves are relative to where a node
// stands when the call comes, so a stage called twice moves its tools twice as far; and the
// extras the arrivals run as their nodes arrive.

#include "scenes/common/scene_kit.h"
#include "scenes/foot/foot_care_view.h"
#include "scenes/foot/stretches.h"

namespace game {

namespace {

using namespace std::chrono_literals;
using S = footCareView;

// The eased variants change only the pace of a move, not its length. A node raised with up and
// lowered with downBackIn, like the BandageScissors tools, therefore ends where it began.
constexpr panel::StageMove up = panel::rise();
constexpr panel::StageMove upBack = panel::eased(panel::rise(), engine::Ease::BackOut);
constexpr panel::StageMove down = panel::sink();
constexpr panel::StageMove downBackIn = panel::eased(panel::sink(), engine::Ease::BackIn);
constexpr panel::StageMove downBackOut = panel::eased(panel::sink(), engine::Ease::BackOut);
// Both bin moves add up. The Plucker arrival takes the bins 800 to the left and its departure
// another 500, so they finish 1300 left of where they first stood.
constexpr panel::StageMove binsAside = panel::by({-800, 0});
constexpr panel::StageMove binsFurther = panel::by({-500, 0});
// An absolute target, unlike the other moves here. The Cotton arrival uses it because the panel
// may be standing anywhere by then: a plain rise from the raised place would leave it 1000 too
// high.
constexpr panel::StageMove panelHome = panel::to({390.0f, 145.1f});

// Hints 1 to 7 point sideways, 8 to 18 upright.
constexpr float sideways = -90;
constexpr float upright = 0;
// An optional last value of a hint row. Rows that leave it out get the row type's own default.
constexpr engine::Seconds quick = 0.2s;

}  // namespace

// Fills in the arrivals, departures and hints but leaves the touch rows empty; table() adds those.
// Nodes and routines are named by pointers to members, so these lists need no live scene and are
// resolved against one when a stage is run.
foot::Stretch foot::stages() {
    Stretch st;
    // A stage is spread over several rows, one per node. After the move come the sound, the hint,
    // a routine for the end of the move and a routine that runs before it. InjectionAgain uses
    // both: resetInjection puts the picture back first, injectionReady follows once the tool is
    // up. Sound and hint belong to a row, not to the stage, so a hint is given on one row of its
    // stage, or it would start more than once.
    st.comes = {
        {Stage::Vines, &S::mainToolPanel, up, sound, Hint::ScissorsToVines, &S::showVineMarkers},
        {Stage::Vines, &S::scissorsThumb, up},
        {Stage::Vines, &S::scissors, up},
        {Stage::IceBag, &S::mainToolPanel, up, sound, Hint::BagToFinger, &S::markersOnFingers},
        {Stage::IceBag, &S::stage2IceBag, up},
        {Stage::PanelOnly, &S::mainToolPanel, up, sound, Hint::FirstLens},
        {Stage::Injection, &S::mainToolPanel, up, sound, Hint::InjectionToPimple, &S::showPimpleRings},
        {Stage::Injection, &S::injection, up},
        {Stage::InjectionAgain, &S::injection, up, sound, Hint::None, &S::injectionReady, &S::resetInjection},
        {Stage::Tube, &S::mainToolPanel, up, sound},
        {Stage::Tube, &S::tubeBack, up},
        {Stage::Tube, &S::tube, up},
        {Stage::Tube, &S::tubeCap, up, silent, Hint::None, &S::tubeCapReady},
        {Stage::Plucker, &S::mainToolPanel, up, sound, Hint::PanelToLeg, &S::showSplinterRings},
        {Stage::Plucker, &S::pluckerThumb, up},
        {Stage::Plucker, &S::plucker, up},
        // The dustbins go further aside, out of sight.
        {Stage::Plucker, &S::dustbinFront, binsAside, silent, Hint::None, nullptr, &S::parkDustbins},
        {Stage::Plucker, &S::dustbinBack, binsAside},
        // The panel is sent home whatever its place, once the moves still on it are stopped.
        {Stage::Cotton, &S::mainToolPanel, panelHome, sound, Hint::PanelToLeg, &S::ringsOnBlood,
         &S::stopCottonStage},
        {Stage::Cotton, &S::cottonThumb, up, sound},
        {Stage::Cotton, &S::cotton, up, sound},
        {Stage::Strips, &S::mainToolPanel, upBack, sound, Hint::PanelToLeg, &S::ringsOnScratches},
        {Stage::Strips, &S::firstStrip, upBack, sound},
        {Stage::BandageScissors, &S::mainToolPanel, up, sound, Hint::ScissorsToBandage, &S::ringOnBandage},
        {Stage::BandageScissors, &S::scissors2, up},
        {Stage::BandageScissors, &S::scissorsThumb2, up},
        {Stage::Magnifier, &S::mainToolPanel, upBack, sound, Hint::ToTheWound, &S::ringOnWound},
        {Stage::Magnifier, &S::magnifierThumb, upBack},
        {Stage::Lenses, &S::magnifierPopupPanel, upBack, sound, Hint::FirstLens, &S::ringOnCloseUp},
        {Stage::Lenses, &S::lens1, upBack, silent, Hint::None, &S::lensesReadySoon},
        {Stage::Lenses, &S::lens2, upBack},
        {Stage::Lenses, &S::lens3, upBack},
        {Stage::Tissue, &S::mainToolPanel, upBack, sound, Hint::ToTheWound},
        {Stage::Tissue, &S::tissueThumb, upBack},
        {Stage::Tissue, &S::tissue, upBack},
        {Stage::FirstStitcher, &S::mainToolPanel, up, sound, Hint::ToFirstCut, &S::ringOnFirstCut},
        {Stage::FirstStitcher, &S::stitcherThumbA, up},
        {Stage::FirstStitching, &S::stitchPopupPanel1, up, sound, Hint::FirstStitches, &S::firstPinRing},
        {Stage::FirstStitching, &S::stitcher1, up},
        {Stage::FirstStitching, &S::stitcherThumbB, up},
        {Stage::FirstPlaster, &S::mainToolPanel, up, sound, Hint::ToFirstCut, &S::ringOnFirstCut},
        {Stage::FirstPlaster, &S::plasterThumb1, up},
        {Stage::SecondStitcher, &S::mainToolPanel, up, sound, Hint::ToSecondCut, &S::ringOnSecondCut},
        {Stage::SecondStitcher, &S::stitcherThumbC, up},
        {Stage::SecondStitching, &S::stitchPopupPanel2, up, sound, Hint::SecondStitches, &S::secondPinRing},
        {Stage::SecondStitching, &S::stitcher2, up},
        {Stage::SecondStitching, &S::stitcherThumbD, up},
        {Stage::SecondPlaster, &S::mainToolPanel, up, sound, Hint::ToSecondCut, &S::ringOnSecondCut},
        {Stage::SecondPlaster, &S::plasterThumb2, up},
        {Stage::HeelCream, &S::heelPopupPanel, up, sound, Hint::None, &S::tapHandOnCreamCap},
        {Stage::HeelCream, &S::heelCotton, up},
        {Stage::HeelCream, &S::heelCream, up},
        {Stage::HeelCream, &S::heelCreamCap, up},
        {Stage::HeelTissue, &S::heelPopupPanel, upBack, sound, Hint::ToTheHeel},
        {Stage::HeelTissue, &S::heelTissueThumb, upBack},
        {Stage::HeelTissue, &S::heelTissue, upBack},
        {Stage::HeelTube, &S::heelPopupPanel, upBack, sound},
        {Stage::HeelTube, &S::heelTube, upBack},
        {Stage::HeelTube, &S::heelTubeBack, upBack},
        {Stage::HeelTube, &S::heelTubeCap, upBack, silent, Hint::None, &S::heelTubeCapReady},
        // The bag and the panel drop whatever still moves them first.
        {Stage::EmptyIceBag, &S::stage23IceBag, up, sound, Hint::BagToFinger, nullptr, &S::stopEmptyBagStage},
        {Stage::EmptyIceBag, &S::mainToolPanel, up},
    };
    // A departure has to lower the same nodes its arrival raised, or the next relative rise starts
    // from the wrong height. Away::Injection lowers the injection alone and leaves the panel up,
    // which suits InjectionAgain, whose arrival raises the injection alone: +1000 and -1000
    // cancel. Away::InjectionStage takes the panel down as well.
    st.goes = {
        {Away::Vines, &S::mainToolPanel, down, sound},
        {Away::Vines, &S::scissorsThumb, down},
        {Away::Vines, &S::scissors, down},
        {Away::IceBag, &S::mainToolPanel, down, sound},
        {Away::IceBag, &S::stage2IceBag, down, sound, Hint::None, &S::icedFingersDone},
        {Away::Injection, &S::injection, down},
        {Away::InjectionStage, &S::mainToolPanel, down, sound},
        {Away::InjectionStage, &S::injection, down},
        {Away::Tube, &S::mainToolPanel, down, sound},
        {Away::Tube, &S::tubeBack, down},
        {Away::Tube, &S::tube, down},
        {Away::Tube, &S::tubeCap, downBackOut},
        {Away::Plucker, &S::mainToolPanel, down, sound},
        {Away::Plucker, &S::pluckerThumb, down},
        {Away::Plucker, &S::plucker, down},
        {Away::Plucker, &S::dustbinFront, binsFurther},
        {Away::Plucker, &S::dustbinBack, binsFurther},
        {Away::Cotton, &S::mainToolPanel, down, sound},
        {Away::Cotton, &S::cottonThumb, down, sound},
        {Away::Cotton, &S::cotton, down, sound},
        {Away::BandageScissors, &S::mainToolPanel, downBackIn, sound},
        {Away::BandageScissors, &S::scissors2, downBackIn},
        {Away::BandageScissors, &S::scissorsThumb2, downBackIn},
        {Away::Lenses, &S::magnifierPopupPanel, downBackIn, sound},
        {Away::Lenses, &S::lens1, downBackIn},
        {Away::Lenses, &S::lens2, downBackIn},
        {Away::Lenses, &S::lens3, downBackIn},
        {Away::Tissue, &S::mainToolPanel, downBackIn, sound},
        {Away::Tissue, &S::tissueThumb, downBackIn},
        {Away::Tissue, &S::tissue, downBackIn},
        {Away::FirstStitching, &S::stitchPopupPanel1, downBackIn, sound},
        {Away::FirstStitching, &S::stitcherThumbB, downBackIn},
        {Away::FirstStitching, &S::stitcher1, downBackIn},
        {Away::SecondStitching, &S::stitchPopupPanel2, downBackIn, sound},
        {Away::SecondStitching, &S::stitcherThumbD, downBackIn},
        {Away::SecondStitching, &S::stitcher2, downBackIn},
        {Away::HeelCream, &S::heelPopupPanel, down, sound},
        {Away::HeelCream, &S::heelCotton, down},
        {Away::HeelCream, &S::heelCream, down},
        {Away::HeelCream, &S::heelCreamCap, down},
        {Away::HeelTissue, &S::heelPopupPanel, downBackIn, sound},
        {Away::HeelTissue, &S::heelTissueThumb, downBackIn},
        {Away::HeelTissue, &S::heelTissue, downBackIn},
        {Away::HeelTube, &S::heelPopupPanel, downBackOut, sound},
        {Away::HeelTube, &S::heelTube, downBackOut},
        {Away::HeelTube, &S::heelTubeBack, downBackOut},
        {Away::HeelTube, &S::heelTubeCap, downBackOut},
    };
    // Where the hand returns to after a stitching hint: 4.8 to the left of the start (384.0
    // against 388.8), at the same height.
    constexpr engine::Vec2 stitchHome{384.0f, 76.6f};
    // Positional rows give the start, the end, the turn and, where wanted, the time. The three
    // lens hints share one end, {391.2, 638.2}, and differ in their start, one for each lens place
    // on the panel. The stitching rows name their fields because they also set turns and backTo
    // and leave the time at its default.
    st.hints = {
        {Hint::RingToBag, {373.2f, 119.9f}, {601.2f, 251.5f}, sideways},
        {Hint::ScissorsToVines, {364.8f, 93.7f}, {298.8f, 547.2f}, sideways},
        {Hint::BagToFinger, {387.6f, 104.6f}, {284.4f, 892.4f}, sideways},
        {Hint::InjectionToPimple, {399.6f, 90.1f}, {526.8f, 402.9f}, sideways},
        {Hint::PanelToLeg, {438.0f, 130.7f}, {362.4f, 528.2f}, sideways},
        {Hint::ScissorsToBandage, {438.0f, 130.7f}, {661.2f, 288.5f}, sideways},
        {Hint::ToTheWound, {405.6f, 98.3f}, {459.6f, 504.8f}, sideways},
        {Hint::FirstLens, {226.8f, 69.4f}, {391.2f, 638.2f}, upright, quick},
        {Hint::SecondLens, {397.2f, 117.2f}, {391.2f, 638.2f}, upright, quick},
        {Hint::ThirdLens, {566.4f, 79.3f}, {391.2f, 638.2f}, upright, quick},
        {Hint::ToFirstCut, {388.8f, 76.6f}, {615.6f, 347.0f}, upright, quick},
        {Hint::ToSecondCut, {388.8f, 76.6f}, {394.8f, 882.5f}, upright},
        {Hint::CottonToHeel, {477.6f, 114.5f}, {364.8f, 447.1f}, upright},
        {Hint::ToTheHeel, {388.8f, 76.6f}, {384.0f, 470.5f}, upright},
        {Hint::FirstPin, {388.8f, 76.6f}, {213.6f, 448.9f}, upright},
        // The stitching hints run along the whole line, and come back a little to the left.
        {.waiting = Hint::FirstStitches,
         .start = {388.8f, 76.6f},
         .end = {566.4f, 598.5f},
         .turn = upright,
         .turns = {{201.6f, 447.1f}, {426.0f, 495.8f}},
         .backTo = stitchHome},
        {.waiting = Hint::SecondStitches,
         .start = {388.8f, 76.6f},
         .end = {590.4f, 579.6f},
         .turn = upright,
         .turns = {{271.2f, 494.9f}, {451.2f, 506.6f}},
         .backTo = stitchHome},
        {Hint::CottonToJar, {507.6f, 132.5f}, {309.6f, 193.8f}, upright},
    };
    return st;
}

// Takes the fixed tables and adds the touch rows, which are built for the scene passed in. The
// result is returned by value, so each call gives a fresh set.
foot::Stretch foot::table(footCareView& s) {
    Stretch all = stages();
    // The touch tests run in the treatment's order: the ice pop-up's taps first, the empty bag last.
    all.rows = steps::join<footCareView>({iceTaps(s), vinesAndBags(s), pimples(s), splinters(s), strips(s),
                                          magnifier(s), stitching(s), heelCare(s), emptyBag(s)});
    return all;
}

// --- the arrivals' extras ------------------------------------------------------------------------

void footCareView::showVineMarkers() {
    // Shows the markers where they stand. markersOnFingers moves these same sprites, so this
    // relies on running before it if the markers are to appear in their first places.
    for (engine::Sprite* marker : vineMarker) marker->setVisible(true);
}

void footCareView::markersOnFingers() {
    // The loop counts the fingers but also indexes the markers, so vineMarker must hold at least
    // as many entries as redFinger. Positions are read at the time of the call, so a marker lands
    // where its finger is now.
    for (std::size_t k = 0; k < redFinger.size(); ++k) {
        vineMarker[k]->setPosition(redFinger[k]->position());
        vineMarker[k]->setVisible(true);
    }
}

void footCareView::showPimpleRings() {
    // The count is written out, so both pimpleRing and pimple need at least three entries. If
    // either array changes size, this number has to be looked at too.
    for (std::size_t k = 0; k < 3; ++k) {
        pimpleRing[k]->setVisible(true);
        pimpleRing[k]->setPosition(pimple[k]->position());
    }
}

// Runs before the injection rises again, so the tool comes up showing its first picture and not
// the one its last use left on it.
void footCareView::resetInjection() { injection->setPicture("injection_use_01.png"); }
// The opacity value doubles as the tool's state. It is set at the end of the rise, so the
// injection does not count as Available while it is still moving.
void footCareView::injectionReady() { injection->setOpacity(foot::Available); }

// Ends the cap's rise by putting the tapping hand on it and marking it Available. The hand is
// shared with the heel cream and heel tube stages, so each of them places it anew before showing
// it.
void footCareView::tubeCapReady() {
    secondHintHand->setPosition(at(*this, {300.0f, 73.0f}));
    secondHintHand->setVisible(true);
    tubeCap->setOpacity(foot::Available);
}

void footCareView::showSplinterRings() {
    // The rings appear where they stand. The Cotton and Strips arrivals reuse these same sprites
    // and move them onto the blood and the scratches.
    for (engine::Sprite* ring : splinterRing) ring->setVisible(true);
}

// Places lensZone only; the bins themselves are moved by the two Plucker rows. The position is
// absolute, so running this twice changes nothing.
void footCareView::parkDustbins() { lensZone->setPosition(at(*this, {142.8f, 218.1f})); }

void footCareView::stopCottonStage() {
    // Runs before the Cotton moves start. A relative move still in progress would go on pushing
    // its node along with the new one. A stopped node stays where it was caught, which is why the
    // panel is then sent to a fixed place.
    for (engine::Sprite* n : {mainToolPanel, cottonThumb, cotton}) n->stopAllActions();
}

void footCareView::ringsOnBlood() {
    // splinterRing must have at least as many entries as blood. Rings past that count keep their
    // place and visibility.
    for (std::size_t k = 0; k < blood.size(); ++k) {
        splinterRing[k]->setPosition(blood[k]->position());
        splinterRing[k]->setVisible(true);
    }
}

void footCareView::ringsOnScratches() {
    // Takes the rings from wherever the last stage left them, so it sets the position of each one
    // before showing it. splinterRing must be at least as long as scratch.
    for (std::size_t k = 0; k < scratch.size(); ++k) {
        splinterRing[k]->setPosition(scratch[k]->position());
        splinterRing[k]->setVisible(true);
    }
}

// The bandage and wound rings stand exactly on the ends of the ScissorsToBandage and ToTheWound
// hints, so a change to one of these points needs the same change in the hint table.
void footCareView::ringOnBandage() { ringOn({661.2f, 288.5f}); }
void footCareView::ringOnWound() { ringOn({459.6f, 504.8f}); }
void footCareView::ringOnCloseUp() { ringOn({394.8f, 618.4f}); }

void footCareView::lensesReadySoon() {
    // Called when lens1 has finished its 0.5 s rise, then waits 0.5 s more, so the lenses become
    // Available about 1 s after the stage begins.
    run(engine::sequence(engine::delay(0.5s), engine::call([this] { lensesReady(); })));
}

void footCareView::lensesReady() {
    for (engine::Sprite* lens : lensThumb) lens->setOpacity(foot::Available);
}

// Serves both the stitcher and the plaster stage of the first cut. It sits a little off the hint's
// end: 609.6 against 615.6 across, 349.7 against 347.0 up.
void footCareView::ringOnFirstCut() { ringOn({609.6f, 349.7f}); }
void footCareView::ringOnSecondCut() { ringOn({393.6f, 877.1f}); }

void footCareView::firstPinRing() {
    // The same point as the end of the FirstPin hint. The ring is put in place and kept hidden, so
    // nothing shows on the pin as the pop-up panel arrives.
    pinRing1->setPosition(at(*this, {213.6f, 448.9f}));
    pinRing1->setVisible(false);
}

void footCareView::secondPinRing() {
    pinRing2->setPosition(at(*this, {290.4f, 494.0f}));
    pinRing2->setVisible(false);
}

void footCareView::tapHandOnCreamCap() {
    // The HeelCream rows carry no drag hint, so this tapping hand is what points the player to the
    // cap.
    secondHintHand->setPosition(at(*this, {312.0f, 171.3f}));
    secondHintHand->setVisible(true);
}

void footCareView::heelTubeCapReady() {
    // The same hand place as in tubeCapReady, as the heel tube's cap is also pulled first at {300,
    // 73}.
    secondHintHand->setPosition(at(*this, {300.0f, 73.0f}));
    secondHintHand->setVisible(true);
    heelTubeCap->setOpacity(foot::Available);
}

void footCareView::stopEmptyBagStage() {
    // Both nodes are about to rise by a relative move, so a move left running on either would add
    // to it and leave the node at the wrong height.
    stage23IceBag->stopAllActions();
    mainToolPanel->stopAllActions();
}

// Sets the count outright instead of adding to it, so it ends at 3 whatever it held and however
// often the bag's departure runs.
void footCareView::icedFingersDone() { icedFingers = 3; }

}  // namespace game
