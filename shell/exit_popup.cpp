/*
 * Builds the pop-up that interrupts a level and carries out the player's answer. openExitPopUp is
 * the gate: it pauses the sound and the director and adds a pop-up whose constructor raises
 * open_check; Yes and No lower it again, so a request made in between gets null. Those two
 * handlers are also what resumes the director and the sound here. Yes ends in a scene change,
 * while No leaves the layer in its opener and only moves its nodes away.
 */
#include "shell/exit_popup.h"

#include "app/globals.h"
#include "app/scene_table.h"
#include "bridge/promolance.h"
#include "engine/director.h"
#include "shell/design_units.h"
#include "shell/screen_kit.h"

namespace game {
namespace {

// Everything of the pop-up draws above the level, whatever draw order its opener gave it.
constexpr float popUpGlobalOrder = 10;

// Opens a new story select once only one scene is left on the stack.
void showStorySelect() {
    // Looked up by name at the moment of use; with no such entry the stage stays as it is.
    const SceneEntry* select = findScene("MainStory");
    if (!select) return;
    engine::Director::get().replaceScene(select->create());
}

}  // namespace

Exit_PopUp_Ad_View::Exit_PopUp_Ad_View() {
    Promolance::removePromolanceRewardListener();
    auto& director = engine::Director::get();
    winSize = director.windowSize();
    // Measured against the portrait design size whatever the window's shape, unlike designUnits,
    // which swaps the two numbers on a wide window.
    fitScale = {winSize.width / 768.0f, winSize.height / 1024.0f};
    const float fx = fitScale.x;
    const float fy = fitScale.y;
    // openExitPopUp tests this flag before it constructs, so it has to be raised here and not
    // earlier. Pop-ups made through create or scene raise it too, without the test or the pauses.
    open_check = 1;
    Promolance::hideBannerAds();
    Promolance::showRectangleBanner(Promolance::Centre);

    background_ = addChild(engine::make<engine::ImageButton>("exit_Transparent_Bg.png"), 0);
    background_->setPosition({winSize.width / 2, winSize.height / 2});
    background_->setGlobalZOrder(popUpGlobalOrder);
    background_->onTouch([this](engine::ImageButton& b, engine::ButtonEvent e) { touchEvent(b, e); });

    frame_ = addChild(engine::make<engine::Sprite>("Exit_Pop_Up.png"));
    // The 60 and 80 below are frame pixels, not design units.
    frame_->setPosition({382.999f * fx, 323.000f * fy - 60});
    frame_->setScaleX(fx);
    frame_->setScaleY(fy);
    frame_->setGlobalZOrder(popUpGlobalOrder);

    // At the design height of 1024 the factor is 1 and the three buttons sit at 170 - 80 = 90.
    const float buttonsY = 170.000f * fy - 80;
    auto button = [this, buttonsY](
                      const char* picture, float x,
                      void (Exit_PopUp_Ad_View::*handler)(engine::ImageButton&, engine::ButtonEvent)) {
        auto* b = addChild(engine::make<engine::ImageButton>(picture));
        b->setPosition({x, buttonsY});
        b->setGlobalZOrder(popUpGlobalOrder);
        // The handler is copied into the callback, because the callback outlives this
        // constructor's locals.
        b->onTouch([this, handler](engine::ImageButton& sender, engine::ButtonEvent e) {
            (this->*handler)(sender, e);
        });
        return b;
    };
    yes_ = button("exit_Yes_Button.png", 131.999f * fx, &Exit_PopUp_Ad_View::Yes_touchEvent);
    no_ = button("exit_No_Button.png", 635.999f * fx, &Exit_PopUp_Ad_View::No_touchEvent);
    more_ = button("exit_More_Games_Button.png", 386.999f * fx, &Exit_PopUp_Ad_View::More_touchEvent);

    followTouches(*this, touchPoint, Claim::Shares, [](engine::Vec2) { return true; });
}

std::unique_ptr<Exit_PopUp_Ad_View> Exit_PopUp_Ad_View::create() {
    return engine::make<Exit_PopUp_Ad_View>();
}

std::unique_ptr<engine::Scene> Exit_PopUp_Ad_View::scene() {
    auto s = engine::make<engine::Scene>("Exit_PopUp_Ad_View");
    s->addChild(create());
    return s;
}

// Acts on the press alone, so the later events of the same touch cannot run the exit twice. The
// scene change comes last, since this pop-up belongs to a scene that is being left.
void Exit_PopUp_Ad_View::Yes_touchEvent(engine::ImageButton&, engine::ButtonEvent type) {
    if (type != engine::ButtonEvent::Began) return;
    auto& director = engine::Director::get();
    auto& audio = director.audio();
    open_check = 0;
    // Comes before resumeAll below, so that effects paused by openExitPopUp are dropped and not
    // heard again.
    audio.stopAll();
    director.resume();
    Promolance::removePromolanceRewardListener();
    Promolance::showBannerAdsTop();
    Promolance::hideRectangleBanner();
    Promolance::showInterstitialAds();
    audio.resumeAll();
    audio.resumeMusic();
    // A pushed mini-game may lie over its surgery: leave them all, not only the top one, or the
    // surgery would wait on the stack for the rest of the run.
    if (director.sceneCount() > 1) {
        // With a surgery and a mini-game above the root, three scenes become one. The replacement
        // is posted so that it runs after the pop and takes the place of the root.
        director.popToRootScene();
        director.post(showStorySelect);
    } else {
        showStorySelect();
    }
}

// Undoes what openExitPopUp and the constructor did: flag, sound, director and banners. The nodes
// are moved and not deleted, so the No button still exists while its own callback runs.
void Exit_PopUp_Ad_View::No_touchEvent(engine::ImageButton&, engine::ButtonEvent type) {
    if (type != engine::ButtonEvent::Began) return;
    auto& director = engine::Director::get();
    auto& audio = director.audio();
    open_check = 0;
    audio.resumeAll();
    audio.resumeMusic();
    director.resume();
    Promolance::hideRectangleBanner();
    Promolance::showBannerAdsTop();
    // This pop-up is done for good; the next opening makes a new one.
    for (engine::Node* node : {static_cast<engine::Node*>(background_), static_cast<engine::Node*>(yes_),
                               static_cast<engine::Node*>(no_), static_cast<engine::Node*>(more_),
                               static_cast<engine::Node*>(frame_)})
        node->setPosition(parkingPlace);
}

// Leaves open_check and the pauses untouched, so the level stays stopped until Yes or No.
void Exit_PopUp_Ad_View::More_touchEvent(engine::ImageButton&, engine::ButtonEvent type) {
    if (type != engine::ButtonEvent::Began) return;
    Promolance::showMoreApps();
}

void Exit_PopUp_Ad_View::touchEvent(engine::ImageButton&, engine::ButtonEvent) {}

void Exit_PopUp_Ad_View::menuCloseCallback() { engine::Director::get().end(); }

void Exit_PopUp_Ad_View::bg_METHOD() {}

Exit_PopUp_Ad_View* openExitPopUp(engine::Node& opener, int z) {
    if (open_check != 0) return nullptr;
    auto& director = engine::Director::get();
    director.audio().pauseAll();
    director.audio().pauseMusic();
    director.pause();
    // The opener owns the pop-up; the returned pointer is valid only as long as the opener keeps
    // it.
    return opener.addChild(Exit_PopUp_Ad_View::create(), z);
}

}  // namespace game
