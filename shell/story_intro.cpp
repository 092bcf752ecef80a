#include "shell/story_intro.h"

#include <array>

#include "app/application.h"
#include "app/globals.h"
#include "app/scene_table.h"
#include "bridge/promolance.h"
#include "shell/design_units.h"
#include "shell/screen_kit.h"
#include "shell/typing.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// The stories as the patients tell them, spelling and all.
constexpr std::array<const char*, 9> stories{
    "I was enjoying my skating practice and slipped off. I got my hands injured and I need to get xray of "
    "my hands.",
    "Oh god! I think a crucial thunderstorm will come. Its raining heavily with thunder and lightning storm. "
    "I am feeling cold and flue. Lets check up.",
    "I was riding my bicycle with care. Something came across my bike and I lost my balance. My shoulders "
    "are injured badly , need some treatment",
    "OH NO! I AM GOING THROUGH SEVERE BACK PAIN . I NEED SOME TREATMENT . Please help me",
    "Oh no! While walking i got injured and my legs are hurting. Please take me to hospital I think my leg "
    "bones are cracked and need treatment.",
    "I was on vacation and enjoying best moments of my life. Suddenly coconut tree fell on the Bech and "
    "while escaping my arms got injured. Please help me",
    "My leg arm is bleeding and I need some treatment. I cannot walk properly I think I have fracture.Help "
    "me soon!",
    "I love to do boxing and in the boxing ring I got badly injured. Due to boxing punch my mouth got "
    "swelling. Please check on my teeth and mouth.",
    "I met with an accident. My face got hit with volleyball and my nose start bleeding. Treat my nose with "
    "care",
};

constexpr int boxingStory = 8;
constexpr engine::Color3B whiteLetters{255, 255, 255};
constexpr engine::Vec2 skipPlace{712, 175};
constexpr int fullAdAfter = 120;

// A patient figure that plays one looped animation, as most stories have.
struct Figure {
    const char* name;
    engine::Vec2 place;
    const char* animation;
};

}  // namespace

std::string StoryPart::storyText(int story) { return story >= 1 && story <= 9 ? stories[story - 1] : ""; }

std::unique_ptr<engine::Scene> StoryPart::createScene() { return sceneHolding<StoryPart>("StoryPart"); }

StoryPart::StoryPart() {
    const DesignUnits u = designUnits();
    const int story = StoryManage;
    Promolance::removePromolanceRewardListener();
    Promolance::showBannerAdsTop();
    Application::startBannerKeeper(*this);

    background_ = addChild(engine::make<engine::Sprite>("StoryPart_Bg_" + std::to_string(story) + ".png"));
    background_->setPosition({384, 512});
    background_->setScale(u.scale());

    text_ = storyText(story);
    buildPatient(story);
    if (story == boxingStory) letterColour_ = whiteLetters;

    label_ = addTypedLabel(*this, text_, {400, 66}, 7);

    skip_ = addChild(engine::make<engine::Sprite>("StorySkip.png"));
    skip_->setPosition(skipPlace);
    skip_->setScaleX(u.fx);
    skip_->setScaleY(u.fy);
    skip_->run(engine::forever(
        engine::sequence(engine::scaleTo(0.5s, 0.9f * u.scale()), engine::scaleTo(0.5s, u.scale()))));

    schedule("type", [this] { type(); }, {.interval = typingTick, .delay = typingTick});
    engine::audio().play("_levelaudio_" + std::to_string(story) + ".mp3");

    engine::listenTouches(
        *this, {.began = [this](const engine::Touch& t) { return touchBegan(toNodeSpace(t.location)); },
                .moved = {},
                .ended = {},
                .cancelled = {},
                .swallows = true});
}

void StoryPart::buildPatient(int story) {
    const DesignUnits u = designUnits();
    auto figure = [this, &u](const std::string& name, float scale) {
        patient_ =
            addChild(engine::make<engine::Skeleton>(name + ".json", name + ".atlas", scale * u.scale()));
        patient_->setTimeScale(0.4f);
        return patient_;
    };
    auto picture = [this, &u](const char* file, engine::Vec2 place) {
        engine::Sprite* sprite = addChild(engine::make<engine::Sprite>(file));
        sprite->setPosition(place);
        sprite->setScaleX(u.fx);
        sprite->setScaleY(u.fy);
        return sprite;
    };
    // The stories whose patient simply acts out their accident where they stand.
    constexpr std::array<Figure, 5> standing{
        Figure{"Hand_surgery", {351, 288}, "animation"}, Figure{"Arm_Tovel", {304, 512}, "animation"},
        Figure{"Hand_ARm", {260, 42}, "animation"},      Figure{"knee surgery", {344, 195}, "animation"},
        Figure{"Mought", {344, 195}, "Fight"},
    };
    auto standingFigure = [&](std::size_t i) {
        const Figure& f = standing[i];
        figure(f.name, 1)->setPosition(f.place);
        patient_->setAnimation(0, f.animation, true);
    };

    switch (story) {
        case 1:
            standingFigure(0);
            break;
        case 2: {
            rain_ = addChild(engine::make<engine::ParticleSystem>("thunder_cloudLight.plist"));
            rain_->setPosition({384, 1100});
            rain_->setScale(u.scale());
            rain_->setDuration(-1);
            figure("Flu", 1)->setPosition({-100, 213});
            patient_->setAnimation(0, "Walk", true);
            patient_->run(engine::moveTo(7s, {675, 213}));
            clouds_ = addChild(engine::make<engine::ParticleSystem>("thunder_cloud2.plist"));
            clouds_->setPosition({384, 1024});
            clouds_->setScale(u.scale());
            clouds_->setDuration(-1);
            break;
        }
        case 3:
            // Told in pictures: the bike tips over the stone while the rider tumbles off.
            bike_ = picture("s_BG_bike.png", {449, 429});
            bike_->setAnchor({0.2f, 0.1f});
            bike_->setRotation(20);
            bike_->run(engine::together(engine::rotateTo(3s, -10), engine::moveTo(3s, {475, 383})));
            stone_ = picture("s_BG_stone.png", {543, 380});
            rider_ = picture("s_BG_character.png", {328, 390});
            rider_->run(engine::moveTo(3s, {225, 276}));
            break;
        case 4:
            figure("Back_Surgery", 0.7f)->setPosition({-200, 466});
            patient_->setAnimation(0, "animation", true);
            patient_->run(engine::moveTo(5s, {602, 466}));
            break;
        case 5:
            standingFigure(1);
            break;
        case 6:
            standingFigure(2);
            break;
        case 7:
            standingFigure(3);
            break;
        case 8:
            standingFigure(4);
            patient_->setTimeScale(0.8f);
            patient_->run(engine::sequence(engine::delay(2s), engine::call([this] {
                                               patient_->setToSetupPose();
                                               patient_->clearTracks();
                                               patient_->setAnimation(0, "Still", true);
                                           })));
            break;
        case 9: {
            figure("Nose_Boy", 1)->setPosition({1264, 95});
            patient_->setTimeScale(0.8f);
            patient_->setAnimation(0, "punching", true);
            patient_->run(engine::moveTo(1s, {473, 95}));
            patient_->run(engine::sequence(engine::delay(1.1s), engine::call([this] {
                                               patient_->setToSetupPose();
                                               patient_->clearTracks();
                                               patient_->setTimeScale(0.4f);
                                               patient_->setAnimation(0, "Injured", true);
                                           })));
            ball_ = picture("ballstory.png", {-100, 850});
            ball_->run(engine::moveTo(1s, {337, 469}));
            // The trail sits behind the ball, in the ball's own space.
            engine::Sprite* trail = ball_->addChild(engine::make<engine::Sprite>("shadowstory.png"), -1);
            trail->setPosition({-16.973f * u.fx, 101.425f * u.fy});
            trail->setScaleX(u.fx);
            trail->setScaleY(u.fy);
            break;
        }
        default:
            break;
    }
}

void StoryPart::type() {
    if (!typeNextLetter(*label_, typeIndex, letterColour_)) unschedule("type");
}

bool StoryPart::touchBegan(engine::Vec2 point) {
    if (!skip_->boundingBox().contains(point) || skip_->opacity() != 255 || !skip_->isVisible()) return true;
    if (FullAdIn2Min >= fullAdAfter) FullAdIn2Min = 0;
    engine::audio().stopAll();
    unschedule("type");
    label_->setVisible(false);
    skip_->setVisible(false);
    skip_->setOpacity(250);
    LEVELNO = StoryManage;
    if (LEVELNO >= 1 && LEVELNO <= 9) {
        if (auto surgery = surgeryScene(LEVELNO))
            engine::Director::get().replaceSceneWithFade(std::move(surgery), 0.1s);
    }
    return true;
}

}  // namespace game
