// The hand surgery as it stands when it opens: what is built, where and in which state, what
// already moves, the first tool's arrival, the hint hand, the corner buttons and the back key.

#include <gtest/gtest.h>

#include <cmath>

#include "scenes/hand/hand_surgery.h"
#include "shell/exit_popup.h"
#include "tests/shell_support.h"

namespace {

using engine::Vec2;
using game::Hand_Surgery;
using game::Step;

// The two heights lie one rise of 500 apart: -406.253 + 500 = 93.747. Change one and the other
// must follow.
constexpr float thumbWaitY = -406.253f;
constexpr float onPanelY = 93.747f;

// Opens a fresh hand surgery for each test. The members are built in the order they stand, so the
// scripted phone exists before the harness and outlives it.
struct HandSetup : ::testing::Test {
    void SetUp() override {
        // The level number and the pop-up flag are globals that would carry over from the test
        // before, so they are reset before the scene is opened and reads them.
        shelltest::freshGlobals();
        ASSERT_TRUE(h.open("Hand_Surgery"));
        // The cast gives null both when no child carries the tag and when that child is of another
        // type. The fatal check below then keeps the test body from running on a null pointer.
        hand = dynamic_cast<Hand_Surgery*>(h.scene()->childByTag(2100));
        ASSERT_NE(hand, nullptr) << "the scene's layer carries tag 2100";
    }
    shelltest::ScriptedPhone phone;
    testkit::Harness h{shelltest::baked()};
    // Borrowed from the open scene, never freed here. Once a test has led on to another scene, it
    // must not be read any more.
    Hand_Surgery* hand = nullptr;
};

// Takes any container of node pointers and stops at the first visible one. An empty container
// counts as nothing visible, so a check for false passes on it too.
template <class Sprites>
bool anyVisible(const Sprites& sprites) {
    for (const engine::Node* s : sprites)
        if (s->isVisible()) return true;
    return false;
}

TEST_F(HandSetup, StartsAtTheScissorsWithEveryFlagClear) {
    EXPECT_EQ(hand->stepCode, game::code(Step::FirstCut));
    EXPECT_EQ(hand->trayTaps, 0);
    // A braced list in a range-for needs one common pointer type, so the flag arrays are split
    // over several loops by their type.
    for (const auto* flags : {&hand->glassDone, &hand->stoneDone, &hand->creamDone, &hand->laserGermDone,
                              &hand->backGlassDone, &hand->backStoneDone, &hand->backCreamDone})
        for (int f : *flags) EXPECT_EQ(f, 0);
    for (const auto* flags : {&hand->iceSpotDone, &hand->injectionDone, &hand->extraPartDone})
        for (int f : *flags) EXPECT_EQ(f, 0);
    for (const auto* states : {&hand->germStateA, &hand->germStateB})
        for (int s : *states) EXPECT_EQ(s, 0);
    EXPECT_EQ(hand->tissueLoopId, 0u);
    EXPECT_EQ(hand->staplerLoopId, 0u);
    EXPECT_EQ(hand->hintStart, (Vec2{437.999f, 69.409f}));
    EXPECT_EQ(hand->hintEnd, (Vec2{477.599f, 563.380f}));
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(h.missingFiles().empty()) << h.missingFiles().front();
}

TEST_F(HandSetup, TheFrontShowsItsHurtsAndNothingOfTheBackOrTheDressings) {
    // The braces copy the containers, but the pointers in them still lead to the scene's own
    // sprites, so it is the live state that is checked.
    for (const auto& shown :
         {hand->glassShards, hand->stones, hand->bloodStains, hand->woundCuts, hand->bandaidWounds})
        for (const engine::Sprite* s : shown)
            EXPECT_TRUE(s->isVisible() && s->opacity() == 255) << s->pictureName();
    for (const engine::Sprite* s : hand->dustSpots) EXPECT_TRUE(s->isVisible());
    EXPECT_TRUE(hand->oldBandage[0]->isVisible());
    EXPECT_TRUE(hand->oldBandage[3]->isVisible());
    // Pieces 0 and 3, shown above, are the ones gone after the two cuts; the others must not be
    // seen before the scissors have worked.
    for (std::size_t piece : {1u, 2u, 4u, 5u}) EXPECT_FALSE(hand->oldBandage[piece]->isVisible());
    EXPECT_TRUE(hand->stoneWound->isVisible());
    EXPECT_FALSE(hand->stoneInHand->isVisible());

    // No plaster, no cream on the skin (blobs wait 500 right at opacity 11), no cut nail, no back.
    for (const auto& set : hand->plasterSets) EXPECT_FALSE(anyVisible(set));
    for (const auto& set : hand->backPlasterSets) EXPECT_FALSE(anyVisible(set));
    EXPECT_FALSE(anyVisible(hand->stoneWoundPlasters));
    // The index pairs a blob with its cut: blob 2 is measured from cut 2, so a changed order in
    // either array shows up here. Adding 500 may round, hence the float comparison.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(hand->creamBlobs[i]->opacity(), 11);
        EXPECT_FLOAT_EQ(hand->creamBlobs[i]->position().x, hand->woundCuts[i]->position().x + 500);
        EXPECT_EQ(hand->backCreamBlobs[i]->opacity(), 11);
        // These cuts are kept out of sight by opacity 0, not by the visible flag, so anyVisible
        // would not answer the question here. The creams on the stone wound below work the same
        // way.
        EXPECT_EQ(hand->backWoundCuts[i]->opacity(), 0);
    }
    for (const engine::Sprite* cream : hand->stoneWoundCreams) EXPECT_EQ(cream->opacity(), 0);
    EXPECT_FALSE(anyVisible(hand->cutNails));
    EXPECT_FALSE(anyVisible(hand->backNails));
    EXPECT_FALSE(hand->backSideView->isVisible());
    for (const auto& back : {hand->backGlassShards, hand->backStones, hand->backBloodStains})
        EXPECT_FALSE(anyVisible(back));
    EXPECT_FALSE(anyVisible(hand->backDustSpots));

    // The x-ray picture is there from the start, under the hand and inside its clip.
    EXPECT_EQ(hand->xrayImage->parent(), hand);
    EXPECT_EQ(hand->handSprite->parent(), hand->xrayInnerClip);
    EXPECT_EQ(hand->xrayClip->stencil(), hand->handSprite);
    // Inverted, the clip draws the hand everywhere but under its stencil, and the x-ray picture
    // beneath shows through that gap. Without the inversion the hand itself would be seen only
    // inside the window.
    EXPECT_TRUE(hand->xrayInnerClip->inverted());
    // This is the shut position. The pixel test at the end compares it with a stencil moved 10000
    // away.
    EXPECT_EQ(hand->xrayStencil->position(), (Vec2{0, 0}));

    // Corner buttons: level in its corner, next left of the screen, more games parked.
    EXPECT_EQ(hand->levelButton->localZOrder(), 100);
    EXPECT_TRUE(hand->levelButton->isVisible());
    EXPECT_LT(hand->nextButton->position().x, 0);
    EXPECT_EQ(hand->moreGamesButton->position(), (Vec2{10000, 10000}));
}

TEST_F(HandSetup, ClosedPopUpsShowNothingAndTheirPiecesWait) {
    // A closed pop-up is squeezed to width 0, so the scale tells whether it is open; its pieces
    // may keep their own visible flags.
    EXPECT_EQ(hand->fingerPopup->scaleX(), 0);
    EXPECT_EQ(hand->nailPopup->scaleX(), 0);
    EXPECT_EQ(hand->iceBagLayer->scaleX(), 0);
    EXPECT_EQ(hand->stoneLayer->scaleX(), 0);
    EXPECT_EQ(hand->laserLayer->scaleX(), 0);
    EXPECT_EQ(hand->tapeChooserPanel->scaleX(), 0);
    EXPECT_FALSE(hand->popupBackdrop->isVisible());
    EXPECT_FALSE(hand->openCutBelow->isVisible());
    EXPECT_FALSE(hand->openCutAbove->isVisible());
    EXPECT_FALSE(anyVisible(hand->stitches));
    // Fatal, because the next line reads through the pointer. At 0 percent nothing of the cut is
    // uncovered yet.
    ASSERT_NE(hand->fingerCutReveal, nullptr);
    EXPECT_EQ(hand->fingerCutReveal->percentage(), 0);
    // Only the first tape lies on the finger; the other designs are parked.
    EXPECT_FLOAT_EQ(hand->fingerTapes[0]->position().x, 395.999f);
    for (std::size_t i = 1; i < 5; ++i) EXPECT_GT(hand->fingerTapes[i]->position().x, 2000);
    // The tenth pattern's name carries a leading 0; every chooser waits at scale 0.
    EXPECT_EQ(hand->frontChooserDesigns[9]->pictureName(), "010kvxkvx.png");
    for (const auto* designs :
         {&hand->frontChooserDesigns, &hand->backChooserDesigns, &hand->woundChooserDesigns})
        for (const engine::Sprite* d : *designs) EXPECT_EQ(d->scaleX(), 0);
    EXPECT_EQ(hand->blueGerms[0]->opacity(), 0);
    EXPECT_EQ(hand->blueGermsB[0]->opacity(), 255);
    EXPECT_EQ(hand->laserPopupBg->globalZOrder(), 5);
    // The extra-part rings belong to the scene, so opening the nail pop-up leaves them be.
    EXPECT_EQ(hand->extraPartRings[0]->parent(), hand);
    EXPECT_EQ(hand->extraParts[0]->parent(), hand->nailPopup);
}

TEST_F(HandSetup, MarkersAreHiddenButAlreadyMoving) {
    // Taken before the wait, as the pointers bob from the start even while hidden.
    const Vec2 pointerStart = hand->dustPointers[0]->position();
    h.wait(1.25);
    for (const engine::Sprite* ring :
         {hand->bandageRings[1], hand->glassRings[0], hand->iceTrayRing, hand->nailRing}) {
        EXPECT_FALSE(ring->isVisible());
        // One turn takes 5 seconds, so 1.25 seconds make 360 * 1.25 / 5 = 90 degrees; the 3
        // degrees allowed are about 0.04 seconds of turning. fmod keeps the sign, so a ring
        // turning the other way gives -90 and fails.
        EXPECT_NEAR(std::fmod(ring->rotation(), 360.0f), 360.0f * 1.25f / 5, 3.0f);
    }
    const Vec2 bobbed = hand->dustPointers[0]->position();
    EXPECT_FALSE(hand->dustPointers[0]->isVisible());
    // A bob lasts one second and ends where it began. After 1.25 seconds only the last quarter
    // counts, 10 to the right and 10 up; a wait of whole seconds would show no movement at all.
    EXPECT_NEAR(bobbed.x - pointerStart.x, 10, 1.5f) << "a quarter second into its second bob";
    EXPECT_NEAR(bobbed.y - pointerStart.y, 10, 1.5f);
    EXPECT_EQ(hand->dustPointers[0]->rotation(), -135);
    // The ice pop-up's drop ring lies over the pop-up (order 3), not buried under it.
    EXPECT_GT(hand->iceTrayRing->localZOrder(), hand->iceBagLayer->localZOrder());
}

TEST_F(HandSetup, ThumbnailsWaitBelowTheScreenUntilTheScissorsRise) {
    for (const engine::Sprite* thumb :
         {hand->tweezersThumb, hand->tissueThumb, hand->cutterThumb, hand->backTweezersThumb,
          hand->frontBandAids[0], hand->backBandAids[3], hand->cottonUse[0], hand->nailCutter[0],
          hand->fingerPartUse[1]})
        EXPECT_FLOAT_EQ(thumb->position().y, thumbWaitY) << thumb->pictureName();
    // The lenses and the x-ray machine have waiting heights of their own, 1.803 and 8.113 below
    // the common one, so the shared constant does not serve them.
    for (const engine::Sprite* lens : hand->lensThumbs) EXPECT_FLOAT_EQ(lens->position().y, -408.056f);
    EXPECT_FLOAT_EQ(hand->xrayMachine->position().y, -414.366f);
    // Only the sign is checked, since the scissors' rise starts with the scene and may already
    // have moved them a little.
    EXPECT_LT(hand->scissorsThumb->position().y, 0);
    EXPECT_EQ(hand->frontBandAids[0]->pictureName(), "01kvxkvx.png");
    EXPECT_EQ(hand->backBandAids[0]->pictureName(), "04kvxkvx.png");
    EXPECT_EQ(hand->backBandAids[0]->localZOrder(), 13);

    // Just over a second lets the scissors' rise finish. The tweezers, still at their waiting
    // height, show that the opening brings one tool and not the whole row.
    h.wait(1.05);
    EXPECT_FLOAT_EQ(hand->scissorsThumb->position().y, onPanelY);
    EXPECT_FLOAT_EQ(hand->tweezersThumb->position().y, thumbWaitY);
    // Probes never moved stay far right, out of every target's reach.
    EXPECT_GT(hand->scissorsTip->position().x, 3000);
    EXPECT_FALSE(hand->scissorsTip->isVisible());
}

TEST_F(HandSetup, TheScissorsArriveWithTheirSoundAndTheDragHintFollows) {
    EXPECT_TRUE(hand->bandageRings[0]->isVisible());
    EXPECT_FALSE(hand->bandageRings[1]->isVisible());
    h.wait(0.5);
    // The size is checked fatally before come[0] is read. A single entry also shows that the sound
    // is not started twice.
    const auto come = shelltest::timesOf(h, "play", "tool_aayu.mp3");
    ASSERT_EQ(come.size(), 1u);
    EXPECT_LT(come[0], 0.05);
    EXPECT_FALSE(hand->hintHand->isVisible()) << "the hint waits a second";

    // 0.5 + 0.6 = 1.1 seconds after opening, just past the second the hint waits.
    h.wait(0.6);
    EXPECT_TRUE(hand->hintHand->isVisible());
    EXPECT_EQ(hand->hintHand->rotation(), -45);
    h.wait(1.0);
    const Vec2 p = hand->hintHand->position();
    // The drag starts at y 69.409 and ends at 563.380, so the hand must be above 169.409 by now.
    // The bound is loose, so it does not depend on the exact speed.
    EXPECT_GT(p.y, hand->hintStart.y + 100) << "on its way up to the bandage cut";
}

TEST_F(HandSetup, EveryHintEndsTheOneBeforeAndAStopDropsAWaitingHint) {
    // Picking a tool before the first hint starts cancels it.
    hand->GenRightPointer_Method(100);
    // Longer than the second after which the opening hint would appear, so a hint that was merely
    // delayed would be caught.
    h.wait(1.5);
    EXPECT_FALSE(hand->hintHand->isVisible());

    // Called twice on purpose: the second call has to replace the first one's movement, which
    // leaves one running action and not two.
    hand->GenRightPointer_Method(1);
    hand->GenRightPointer_Method(1);
    EXPECT_EQ(hand->hintHand->runningActions(), 1u) << "two drag hints would fight over the hand";
    // Must be set before mode 2 is asked for, because that mode puts the hand at this point.
    hand->hintTap = {300, 400};
    hand->GenRightPointer_Method(2);
    EXPECT_EQ(hand->hintHand->runningActions(), 1u);
    EXPECT_EQ(hand->hintHand->rotation(), -180);
    EXPECT_EQ(hand->hintHand->position(), (Vec2{300, 400}));
    hand->GenRightPointer_Method(7);
    EXPECT_TRUE(hand->hintHand->isVisible()) << "an unknown mode does nothing";
    // Stopping has to do both: hide the hand and end its action. An action left running would go
    // on moving a hidden hand and disturb the next hint.
    hand->GenRightPointer_Method(100);
    EXPECT_FALSE(hand->hintHand->isVisible());
    EXPECT_EQ(hand->hintHand->runningActions(), 0u);
}

TEST_F(HandSetup, TheBackKeyAndTheLevelButtonOpenOneExitPopUp) {
    h.key();
    EXPECT_EQ(game::open_check, 1);
    EXPECT_TRUE(h.director().isPaused());
    game::Exit_PopUp_Ad_View* popUp = nullptr;
    int popUps = 0;
    // The layer holds children of many types, and the cast picks out the exit pop-ups among them.
    // The count is kept to be compared after the next key and touch.
    for (const auto& child : hand->children()) {
        if (auto* p = dynamic_cast<game::Exit_PopUp_Ad_View*>(child.get())) {
            popUp = p;
            ++popUps;
        }
    }
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->globalZOrder(), 1000);
    EXPECT_EQ(popUp->localZOrder(), 0);
    // Both ways of opening are tried again while open_check is 1; neither may add another pop-up
    // to the layer.
    h.key();
    h.tap({71.999f, 955.493f});
    int after = 0;
    for (const auto& child : hand->children())
        after += dynamic_cast<game::Exit_PopUp_Ad_View*>(child.get()) ? 1 : 0;
    EXPECT_EQ(after, popUps) << "nothing more opens while the pop-up is open";

    // No resumes the level; the level button then opens a fresh pop-up, with its click.
    h.tap(testkit::centreOf(*popUp->noButton()));
    // Fatal, because with the flag still at 1 the level button opens nothing and the checks below
    // would mislead.
    ASSERT_EQ(game::open_check, 0);
    // Drops what was heard so far, so the click found below can only come from this tap.
    h.clearEvents();
    h.tap(testkit::centreOf(*hand->levelButton));
    EXPECT_EQ(game::open_check, 1);
    EXPECT_TRUE(h.saw("play", "button_touch123.mp3"));
}

TEST_F(HandSetup, NextAndMoreGamesPulseWhileTheLevelButtonStaysStill) {
    float smallest = 1;
    // 60 frames make one second, a whole pulse: from full size down to 0.9 and back. Both pulsing
    // buttons are compared on every frame, so they must keep step and not just end alike.
    for (int i = 0; i < 60; ++i) {
        h.step();
        smallest = std::min(smallest, hand->nextButton->scaleX());
        EXPECT_EQ(hand->nextButton->scaleX(), hand->moreGamesButton->scaleX());
        EXPECT_EQ(hand->levelButton->scaleX(), 1);
    }
    EXPECT_NEAR(smallest, 0.9f, 0.01f);
    EXPECT_NEAR(hand->nextButton->scaleX(), 1, 0.01f) << "back at full size after a second";
}

TEST_F(HandSetup, TheNextButtonLeadsOnOnlyOnceItIsShown) {
    // At the start the button stands left of the screen, so the test puts it within a finger's
    // reach itself. Hidden and shown are then tried at the same point, and only the flag differs.
    hand->nextButton->setPosition({600, 955.493f});
    hand->nextButton->setVisible(false);
    h.tap({600, 955.493f});
    EXPECT_EQ(game::LEVELNO, 0) << "a hidden next button is not there";

    hand->nextButton->setVisible(true);
    h.clearEvents();
    h.tap({600, 955.493f});
    // The button adds 1 to the level number, which stands at 0 after the reset in SetUp.
    EXPECT_EQ(game::LEVELNO, 1);
    EXPECT_EQ(shelltest::timesOf(h, "play", "button_touch.mp3").size(), 2u);
    // The new scene is looked up one frame after the tap, and through the harness, because hand
    // belonged to the scene just left.
    h.step();
    EXPECT_EQ(h.scene()->name(), "loading_screen");
}

TEST_F(HandSetup, TheSceneHearsEveryTouchWithoutKeepingItFromWhatLiesBeneath) {
    int beneath = 0;
    // Order -1 lays the counting layer under the scene's own content, so it hears the tap only if
    // nothing above keeps it.
    auto* under = h.scene()->addChild(engine::make<engine::Layer>(), -1);
    engine::TouchListener counting;
    counting.began = [&beneath](const engine::Touch&) {
        ++beneath;
        return true;
    };
    engine::listenTouches(*under, counting);
    h.tap({384, 600});
    // 0 would mean that the scene kept the touch for itself, 2 that it was handed on twice.
    EXPECT_EQ(beneath, 1);
}

TEST_F(HandSetup, TheHealingClockShowsForEightSecondsAndTicksEachOfThem) {
    h.wait(0.1);
    h.clearEvents();
    // Event times run on the harness's clock, not from the call below, so this moment is
    // subtracted from each of them.
    const double start = h.seconds();
    hand->runHealingClock();
    // The clock appears 3.5 seconds after the call. This looks 0.1 seconds before that, and the
    // next wait 0.1 seconds after.
    h.wait(3.4);
    EXPECT_FALSE(hand->clock.clockFace->isVisible());
    h.wait(0.2);
    for (const engine::Sprite* piece :
         {hand->clock.clockBackdrop, hand->clock.clockFace, hand->clock.clockHand1, hand->clock.clockHand2})
        EXPECT_TRUE(piece->isVisible());
    // 3.6 + 8.0 = 11.6 seconds, just past the end at 11.5, when the pieces are hidden again and
    // the sparkle sounds.
    h.wait(8.0);
    EXPECT_FALSE(hand->clock.clockFace->isVisible());
    EXPECT_FLOAT_EQ(hand->clock.clockHand1->rotation(), 35);
    EXPECT_FLOAT_EQ(hand->clock.clockHand2->rotation(), 360);
    const auto ticks = shelltest::timesOf(h, "play", "timer_clock_tick_loop12.mp3");
    // One tick a second from 3.5 to 10.5 makes eight. The end at 11.5 has its own sound and no
    // ninth tick. The 0.02 allowed is little more than one frame.
    ASSERT_EQ(ticks.size(), 8u);
    EXPECT_NEAR(ticks.front() - start, 3.5, 0.02);
    EXPECT_NEAR(ticks.back() - start, 10.5, 0.02);
    const auto done = shelltest::timesOf(h, "play", "particles_sparkle12.mp3");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_NEAR(done[0] - start, 11.5, 0.02);
}

TEST_F(HandSetup, AStepBurstPraisesOnlyAtTheCodesItKnows) {
    h.wait(0.1);  // past the first tool's arrival sound
    // A code that belongs to no step: the call must leave the burst pointer null and play nothing.
    hand->stepCode = 4242;
    hand->Etc_Method();
    EXPECT_EQ(hand->burstParticle, nullptr);
    EXPECT_FALSE(h.saw("play", "particles_sound.mp3"));

    hand->stepCode = game::code(Step::SecondCutDone);
    hand->Etc_Method();
    ASSERT_NE(hand->burstParticle, nullptr);
    EXPECT_EQ(hand->burstParticle->position(), (Vec2{381.599f, 414.648f}));
    EXPECT_FLOAT_EQ(hand->burstParticle->scaleX(), 0.5f);
    EXPECT_EQ(hand->burstParticle->localZOrder(), 5000);
    h.wait(2.1);
    EXPECT_TRUE(h.saw("play", "particles_sound.mp3"));
    EXPECT_TRUE(h.saw("play", "Pachhu_gayu.mp3"));
    // Events were not cleared, so one of the two is the scissors' arrival at the opening and the
    // other comes from this burst.
    EXPECT_EQ(shelltest::timesOf(h, "play", "tool_aayu.mp3").size(), 2u);

    // The item bursts are reached by their timers' names.
    EXPECT_TRUE(hand->scheduleTimer("BackPlucker3_Particle", engine::Seconds{0.1}));
    // An unknown name is answered with false and schedules nothing, so a mistyped timer name shows
    // only in the returned value.
    EXPECT_FALSE(hand->scheduleTimer("NoSuchTimer", engine::Seconds{0.1}));
    h.wait(0.2);
    // The pointer now leads to the newest burst, so its position tells that the named timer has
    // fired.
    EXPECT_EQ(hand->burstParticle->position(), (Vec2{481.199f, 344.338f}));
}

}  // namespace

namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
    // Sums the differences of the three channels, from 0 for equal colours to 765 for black
    // against white. (200, 150, 120) and (190, 150, 125) are 10 + 0 + 5 = 15 apart.
    [[nodiscard]] int distance(const Rgb& o) const {
        return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b);
    }
};

Rgb colourAt(const engine::Image& frame, Vec2 p) {
    // Scene heights count up from the bottom, the picture's rows down from the top. In a frame
    // 1024 high, y 745 is row 1024 - 1 - 745 = 278. The point must lie inside the frame, and
    // fractions are cut off.
    const auto row = static_cast<std::size_t>(frame.height - 1 - static_cast<int>(p.y));
    // Four bytes a pixel, row after row; the fourth, alpha, is left out of the result.
    const std::size_t i = (row * static_cast<std::size_t>(frame.width) + static_cast<std::size_t>(p.x)) * 4;
    return {frame.rgba[i], frame.rgba[i + 1], frame.rgba[i + 2]};
}

TEST(HandXrayWindow, TheXrayShowsOnlyUnderTheMachinesOutline) {
    shelltest::freshGlobals();
    shelltest::ScriptedPhone phone;
    // Declared outside the try block so that the harness lives on after it. Where drawing is not
    // to be had, its constructor throws and the test is skipped, not failed.
    std::unique_ptr<testkit::Harness> h;
    try {
        auto options = shelltest::baked();
        options.drawing = true;
        h = std::make_unique<testkit::Harness>(options);
    } catch (const testkit::NoDrawing& why) {
        GTEST_SKIP() << why.what();
    }
    ASSERT_TRUE(h->open("Hand_Surgery"));
    auto* hand = dynamic_cast<Hand_Surgery*>(h->scene()->childByTag(2100));
    ASSERT_NE(hand, nullptr);
    const Vec2 onFinger{410, 745};  // skin of the middle finger, clear of every item
    const Vec2 onPalm{150, 560};

    const auto closed = h->pixels();
    ASSERT_TRUE(closed);
    // Far off the screen the window surely touches nothing, so this frame is the measure for both
    // the shut and the open one.
    hand->xrayStencil->setPosition({10000, 10000});
    const auto away = h->pixels();
    EXPECT_LT(colourAt(*closed, onFinger).distance(colourAt(*away, onFinger)), 6) << "the window starts shut";

    // Lays the outline around the finger point, which is 18 to the right and 16 up from here,
    // while the palm point lies more than 240 to the left.
    hand->xrayStencil->setPosition({392.399f, 729.239f});
    const auto open = h->pixels();
    EXPECT_GT(colourAt(*open, onFinger).distance(colourAt(*away, onFinger)), 60) << "the bones show through";
    // Guards against the x-ray showing through the whole hand, which the finger check alone would
    // let pass.
    EXPECT_LT(colourAt(*open, onPalm).distance(colourAt(*away, onPalm)), 6) << "the rest of the hand stays";
}

}  // namespace
