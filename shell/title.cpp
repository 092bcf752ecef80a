/*
 * Builds the title screen: a road scrolling behind an animated ambulance, the game's name, and two
 * buttons that slide in. Nearly everything runs by itself through endless actions once the
 * constructor is done. The road is the exception: BGmove starts both halves moving and schedules
 * BGmove2, which keeps sending the half that has left the screen back to the right. Touches go to
 * touchBegan, which opens the story select or the list of other apps, and releasing any key ends
 * the game.
 */
#include "shell/title.h"

#include "app/scene_table.h"
#include "bridge/promolance.h"
#include "shell/design_units.h"
#include "shell/screen_kit.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr float roadLeftEnd = -384;
// Where a road that has left the screen starts again, a little under the other's end.
constexpr engine::Vec2 roadRestart{768 + 384 - 60, 512};
constexpr engine::Vec2 playHome{382.799f, 135};
constexpr engine::Vec2 moreGamesHome{661.199f, 100};
constexpr float slideIn = 500;

// One flashing light on the ambulance. The fade is the time for half a flash, so 0.1 s gives a
// full cycle of 0.2 s; the three different values keep the lights from flashing in step.
struct Light {
    const char* picture;
    engine::Vec2 place;
    engine::Seconds fade;
};
constexpr std::array lights{
    Light{"greenvyq.png", {485.999f, 827.662f}, 0.1s},
    Light{"bluevyq.png", {634.799f, 833.972f}, 0.2s},
    Light{"redvyq.png", {703.199f, 821.352f}, 0.3s},
};

}  // namespace

std::unique_ptr<engine::Scene> MainScene::createScene() { return sceneHolding<MainScene>("MainScene"); }

MainScene::MainScene() {
    const DesignUnits u = designUnits();
    Promolance::removePromolanceRewardListener();
    // Silence comes first, as the looping ambulance sound is started at the end of this
    // constructor and would be cut off by a later stopAll.
    engine::audio().stopAll();
    Promolance::hideRectangleBanner();

    road1_ = addChild(engine::make<engine::Sprite>("newmovebg1.png"));
    road1_->setPosition({384, 512});
    road1_->setScale(u.scale());
    road2_ = addChild(engine::make<engine::Sprite>("newmovebg2.png"));
    road2_->setPosition({384 + 768 - 20, 512});
    road2_->setScale(u.scale());

    buildAmbulance();

    // The name is revealed from left to right, then breathes and rocks gently.
    title_ = addChild(engine::make<engine::ProgressBar>("titlevyq.png"), 10);
    title_->setPosition({70.799f, 825.690f});
    // The midpoint at x = 0 and a change rate of 1 across and 0 up make the bar grow sideways from
    // its left edge while its height stays whole.
    title_->setMidpoint({0, 1});
    title_->setBarChangeRate({1, 0});
    title_->setPercentage(0);
    title_->setAnchor({0.1f, 0.5f});
    title_->run(engine::sequence(engine::delay(0.5s), engine::progressTo(2s, 100)));
    // The reveal ends at 0.5 + 2 = 2.5 s, which is when the breathing starts; the rocking joins at
    // 3 s. Each endless action is started from a call on its own timer, so the two can run side by
    // side.
    title_->run(engine::sequence(engine::delay(2.5s), engine::call([this] {
                                     title_->run(engine::forever(engine::sequence(
                                         engine::fadeTo(0.5s, 200), engine::fadeTo(0.5s, 255))));
                                 })));
    title_->run(engine::sequence(engine::delay(3s), engine::call([this] {
                                     title_->run(engine::forever(engine::sequence(
                                         engine::turnAboutXTo(1s, -3), engine::turnAboutXTo(1s, 0),
                                         engine::turnAboutXTo(1s, 3), engine::turnAboutXTo(1s, 0))));
                                 })));

    play_ = addChild(engine::make<engine::Sprite>("play_buttonvyq.png"), 3);
    // Both buttons start 500 away from home and are moved by the same slideIn, so they land
    // exactly on playHome and moreGamesHome. The play button comes from the left at once, the
    // other from below half a second later.
    play_->setPosition({playHome.x - slideIn, playHome.y});
    play_->setScale(u.scale());
    moreGames_ = addChild(engine::make<engine::Sprite>("Moregamesqox.png"), 3);
    moreGames_->setPosition({moreGamesHome.x, moreGamesHome.y - slideIn});
    moreGames_->setScale(u.scale());
    for (engine::Sprite* button : {play_, moreGames_}) {
        button->run(engine::forever(
            engine::sequence(engine::scaleTo(0.5s, 0.9f * u.scale()), engine::scaleTo(0.5s, u.scale()))));
    }
    auto panelSound = engine::call([] { engine::audio().play("panel_come.mp3"); });
    play_->run(engine::together(engine::moveBy(0.5s, {slideIn, 0}), panelSound));
    moreGames_->run(engine::sequence(engine::delay(0.5s),
                                     engine::together(engine::moveBy(0.5s, {0, slideIn}), panelSound)));

    engine::listenTouches(
        *this, {.began = [this](const engine::Touch& t) { return touchBegan(toNodeSpace(t.location)); },
                .moved = {},
                .ended = {},
                .cancelled = {},
                .swallows = true});
    engine::listenKeys(*this, {.released = [](engine::KeyCode) { engine::Director::get().end(); }});

    engine::audio().play("ambusd.mp3", true);
    scheduleOnce(
        "BGmove", [this] { BGmove(); }, 0.1s);
}

// Parts are stacked in the order they are added, so the lights lie between the back and the body,
// and the glass covers the steering wheel. The layer owns the sprites, and part() hands back a
// plain pointer for adding actions.
void MainScene::buildAmbulance() {
    const DesignUnits u = designUnits();
    ambulance_ = addChild(engine::make<engine::Layer>());
    auto part = [this, &u](const char* picture, engine::Vec2 place) {
        engine::Sprite* sprite = ambulance_->addChild(engine::make<engine::Sprite>(picture));
        sprite->setPosition(place);
        sprite->setScale(u.scale());
        return sprite;
    };

    part("Ambulance_backvyq.png", {565.199f, 825});
    for (const Light& light : lights) {
        part(light.picture, light.place)
            ->run(engine::forever(
                engine::sequence(engine::fadeTo(light.fade, 180), engine::fadeTo(light.fade, 255))));
    }
    part("Ambulancenewafter.png", {383.999f, 410.141f});

    engine::Sprite* eyelid = part("eye_blinknewafter.png", {554.867f, 612.499f});
    eyelid->setVisible(false);
    // The eyelid is hidden for three seconds and shown for one, a blink every four seconds.
    eyelid->run(engine::forever(
        engine::sequence(engine::delay(3s), engine::show(), engine::delay(1s), engine::hide())));

    part("steering_fram_1.png", {458.954f, 452.615f})
        ->run(engine::forever(engine::animate(
            {"steering_fram_1.png", "steering_fram_2.png", "steering_fram_3.png", "steering_fram_4.png"},
            1s)));

    part("Ambulance_glassnewafter.png", {377.964f, 501.933f});

    engine::Sprite* wiper = part("wipernewafter.png", {258.606f, 371.707f});
    // The wiper turns about its anchor, here the left edge at four fifths of its height, instead
    // of its middle.
    wiper->setAnchor({0, 0.8f});
    wiper->run(engine::forever(
        engine::sequence(engine::rotateTo(2s, -50), engine::rotateTo(2s, 0), engine::delay(2s))));
}

void MainScene::BGmove() {
    // Both halves move at nearly the same speed: 384 to -384 is 768 in 4 s, or 192 a second, and
    // 1132 to -384 is 1516 in 8 s, or 189.5 a second. Changing one time without the other would
    // open a gap or slide them over each other.
    road1_->run(engine::moveTo(4s, {roadLeftEnd, road1_->position().y}));
    road2_->run(engine::moveTo(8s, {roadLeftEnd, road1_->position().y}));
    schedule("BGmove2", [this] { BGmove2(); }, {.interval = 0.1s, .delay = 0.1s});
}

void MainScene::BGmove2() {
    for (engine::Sprite* road : {road1_, road2_}) {
        // A move ends exactly on roadLeftEnd, so a half standing at -384 must count as gone; only
        // a greater x is skipped.
        if (road->position().x > roadLeftEnd) continue;
        road->setPosition(roadRestart);
        // From the first wrap on the check runs every frame, so no road overshoots its end.
        schedule("BGmove2", [this] { BGmove2(); }, {.interval = 0s});
        road->run(engine::moveTo(8s, {roadLeftEnd, road1_->position().y}));
    }
}

bool MainScene::touchBegan(engine::Vec2 point) {
    if (play_->boundingBox().contains(point) && play_->opacity() == 255) {
        // An opacity of 254 looks the same as 255 but fails the test above, so a second touch
        // cannot start the change of scene again.
        play_->setOpacity(254);
        engine::audio().stopAll();
        engine::audio().play("drop.mp3");
        if (const SceneEntry* stories = findScene("MainStory"))
            engine::Director::get().replaceScene(stories->create());
    }
    if (moreGames_->boundingBox().contains(point)) {
        engine::audio().play("drop.mp3");
        moreGames_->run(engine::sequence(engine::scaleTo(0.1s, 0.9f), engine::scaleTo(0.1s, 1.0f)));
        Promolance::showMoreApps();
    }
    return true;
}

}  // namespace game
