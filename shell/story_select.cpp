/*
 * Builds the story select from a header, a scrolling shelf of cards and a parked pop-up, then
 * waits for presses. A card's play button leads to OnButtonClick, which puts the story's number in
 * the shared StoryManage and looks at that card's lock: a visible lock brings up the pop-up, a
 * hidden one leaves for the StoryPart scene. In the pop-up, OnButtonClick1 either closes it or
 * registers this screen as reward listener and asks for a video. The reward arrives in
 * onUserEarnedReward, which relies on StoryManage still naming the pressed story.
 */
#include "shell/story_select.h"

#include <cstdio>
#include <string>

#include "app/globals.h"
#include "app/scene_table.h"
#include "shell/design_units.h"
#include "shell/screen_kit.h"
#include "shell/typing.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr const char* welcomeText =
    "WELCOME TO OUR MULTI SPECIALIST HOSPITAL. WE WILL TRY OUR BEST TO TREAT YOUR INJURIES.";
constexpr engine::Color3B typedPink{235, 85, 119};
// Only these parts of the doctor's figure are shown on this screen.
constexpr std::array doctorSlots{"body",    "white",  "eyeball", "face",      "eare",  "nose",
                                 "eyebrow", "lips_1", "blink1",  "Drees_USe", "hair_1"};
constexpr engine::Vec2 doctorHome{356, -100};
// Distance between the centres of neighbouring cards, before scaling. The first centre is at 190
// and the ninth at 190 + 380 * 8 = 3230, which is what the shelf's width of 3500 has to hold.
constexpr float cardSpacing = 380;
constexpr float cardScale = 0.95f;
constexpr float lockDrop = 90;
constexpr engine::Vec2 popupParked{2000, 2000};
constexpr engine::Vec2 iconAdPlace{679, 486};
// These tags tell the two pop-up buttons apart in their shared handler, OnButtonClick1.
constexpr int watchTag = 1;
constexpr int closeTag = 2;

// The slow breathing pulse that every button on this screen shares.
engine::Action pulse(float low, float high) {
    // Both ends are absolute scales, not factors on the node's present one, so callers multiply
    // them by the screen scale themselves. A full cycle takes one second and repeats without end.
    return engine::forever(engine::sequence(engine::scaleTo(0.5s, low), engine::scaleTo(0.5s, high)));
}

}  // namespace

std::unique_ptr<engine::Scene> MainStory::createScene() { return sceneHolding<MainStory>("MainStory"); }

MainStory::MainStory() {
    Promolance::removePromolanceRewardListener();
    buildHeader();
    buildCards();

    welcome_ = addTypedLabel(*this, welcomeText, {407, 918}, 7);
    // Speech and typing begin together after 0.7 s, when the header is already opening. The task
    // is named "type" because both type() and OnButtonClick stop it by that name.
    run(engine::sequence(engine::delay(0.7s), engine::call([this] {
                             engine::audio().play("MainSpeech.mp3");
                             schedule("type", [this] { type(); },
                                      {.interval = typingTick, .delay = typingTick});
                         })));

    const DesignUnits u = designUnits();
    moreGames_ = addChild(engine::make<engine::Sprite>("Moregamesqox.png"), 3);
    moreGames_->setPosition({64, 452});
    moreGames_->setScale(u.scale());

    iconAd_ = addChild(engine::make<engine::Sprite>("I_Ad_wobun.png"), 10);
    iconAd_->setPosition(parkingPlace);
    iconAd_->setScale(u.scale());
    iconAd_->run(pulse(1.15f * u.scale(), 1.01f * u.scale()));

    Promolance::hideBannerAds();
    Promolance::removePromolanceRewardListener();
    // The icon is built at parkingPlace and moves into view just when an ad is ready at this
    // moment. The check is made once, while the screen is built, so an ad that loads later does
    // not bring the icon in.
    if (Promolance::isIconADLoaded()) {
        iconAd_->setPosition(iconAdPlace);
        // The stored place and the box given to the phone side differ a little, as they always have.
        StoreiconadX = 679;
        StoreiconadY = 479;
        Promolance::showIconAd(679 * u.fx, 489 * u.fy, 100, 100);
    } else {
        Promolance::hideIconAd();
    }

    buildPopup();

    engine::listenTouches(*this, {.began =
                                      [this](const engine::Touch& t) {
                                          // The touch is converted to this layer's space first,
                                          // because boundingBox() is measured in the space of the
                                          // button's parent, which is this layer.
                                          if (moreGames_->boundingBox().contains(toNodeSpace(t.location))) {
                                              engine::audio().play("button_touch.mp3");
                                              Promolance::showMoreApps();
                                          }
                                          return true;
                                      },
                                  .moved = {},
                                  .ended = {},
                                  .cancelled = {},
                                  .swallows = true});
    // The handler ignores which key it was: releasing any key goes back to the title. The listener
    // is taken off before the change of scene, and if no "MainScene" entry is found the screen
    // simply stays.
    engine::listenKeys(*this, {.released = [](engine::KeyCode) {
        Promolance::removePromolanceRewardListener();
        if (const SceneEntry* title = findScene("MainScene"))
            engine::Director::get().replaceScene(title->create());
    }});
}

// Comparing with this matters because the next screen is created before this one is replaced. A
// listener that another screen has registered by then is left in place.
MainStory::~MainStory() {
    // A reward must never reach a screen that is gone.
    if (promolanceRewardListener == this) Promolance::removePromolanceRewardListener();
}

// Builds the top half from back to front, so the order of the addChild calls matters: background,
// back frame, doctor, front frame, then the text pictures. The frames start with no width and open
// after 0.2 s, the doctor follows at 0.5 s together with the text.
void MainStory::buildHeader() {
    const DesignUnits u = designUnits();
    background_ = addChild(engine::make<engine::Sprite>("Storylevel_screen_Bg.png"));
    background_->setPosition({384, 512});
    background_->setScale(u.scale());

    // Both frames open sideways; the front one is drawn over the doctor and frames her face.
    const engine::Action openSideways =
        engine::sequence(engine::delay(0.2s), engine::scaleTo(0.3s, u.fx, u.fy).eased(engine::Ease::BackOut));
    backFrame_ = addChild(engine::make<engine::Sprite>("StoryUp_2_bg.png"));
    backFrame_->setPosition({384, 512});
    backFrame_->setScaleX(0);
    backFrame_->setScaleY(u.fy);
    backFrame_->run(openSideways);

    doctor_ = addChild(engine::make<engine::Skeleton>("Dr..json", "Dr..atlas", 1.5f * u.scale()));
    // She starts at (356 - 600, -50) = (-244, -50), and the moveBy of (600, -50) brings her to
    // (356, -100), which is doctorHome. Its y is not read here, so a new home height means
    // changing the start or the move as well.
    doctor_->setPosition({doctorHome.x - 600, -50});
    doctor_->setTimeScale(0.4f);
    doctor_->setAnimation(0, "normal_animation", true);
    doctor_->run(engine::sequence(
        engine::delay(0.5s), engine::together(engine::moveBy(0.3s, {600, -50}),
                                              engine::call([] { engine::audio().play("mm_pinpop.mp3"); }))));
    // Every slot is made transparent first and the ones listed in doctorSlots are then turned back
    // on, so a part added to the figure later stays hidden until it is listed. The null check
    // below lets the list name a slot the figure lacks.
    for (const std::string& name : doctor_->slotNames()) {
        std::fprintf(stderr, "slot %s\n", name.c_str());  // what the figure is made of, for the artist
        doctor_->findSlot(name)->alpha = 0;
    }
    for (const char* name : doctorSlots) {
        if (engine::SkeletonSlot* slot = doctor_->findSlot(name)) slot->alpha = 1;
    }

    frontFrame_ = addChild(engine::make<engine::Sprite>("StoryUp_Bg.png"));
    frontFrame_->setPosition({384, 512});
    frontFrame_->setScaleX(0);
    frontFrame_->setScaleY(u.fy);
    frontFrame_->run(openSideways);
    engine::audio().play("serchingSoundEffect.mp3");

    const engine::Action grow =
        engine::sequence(engine::delay(0.5s), engine::scaleTo(0.3s, u.fx, u.fy).eased(engine::Ease::BackOut));
    textLine_ = addChild(engine::make<engine::Sprite>("StoryTreatment_Text_line.png"));
    text_ = addChild(engine::make<engine::Sprite>("StoryTreatment_Text.png"));
    for (engine::Sprite* sprite : {textLine_, text_}) {
        sprite->setPosition({370, 417});
        sprite->setScaleX(0);
        sprite->setScaleY(u.fy);
        sprite->run(grow);
    }
}

void MainStory::buildCards() {
    const DesignUnits u = designUnits();
    auto scroll = engine::make<engine::ScrollView>(engine::Size{768, 400});
    // The layer takes ownership when the scroll view is moved into addChild further down. This raw
    // pointer is taken before that and stays valid, since moving a unique_ptr does not move the
    // object it owns.
    scroll_ = scroll.get();
    scroll_->setAnchor({0.5f, 0.5f});
    scroll_->setPosition({384, 200});
    scroll_->setScale(0);
    scroll_->setContainerSize({3500, 500});
    engine::Node& shelf = scroll_->container();

    // Card, play button and lock of one story share this centre, the lock sitting 90 lower. Story
    // 3, for example, gets x = (190 + 380 * 2) * u.fx = 950 * u.fx.
    auto cardPlace = [&u](int story) {
        return engine::Vec2{(190 + cardSpacing * (story - 1)) * u.fx, 300 * u.fy};
    };
    // Cards, play buttons and locks are added in three passes so that all the locks come after all
    // the buttons, and all the buttons after all the cards. Index 0 of the three arrays stays
    // null, because stories count from 1.
    for (int story = 1; story <= stories; ++story) {
        cards_[story] =
            shelf.addChild(engine::make<engine::ImageButton>("StoryLevel" + std::to_string(story) + ".png"));
        cards_[story]->setScale(cardScale * u.scale());
        cards_[story]->setPosition(cardPlace(story));
    }
    for (int story = 1; story <= stories; ++story) {
        engine::ImageButton* play = shelf.addChild(engine::make<engine::ImageButton>("Storyplay.png"));
        play->setScale(cardScale * u.scale());
        // The tag carries the story number to OnButtonClick, the one handler shared by all the
        // play buttons.
        play->setTag(story);
        play->setPosition(cardPlace(story));
        play->onTouch([this](engine::ImageButton& b, engine::ButtonEvent e) { OnButtonClick(b, e); });
        playButtons_[story] = play;
    }
    for (int story = 1; story <= stories; ++story) {
        locks_[story] = shelf.addChild(engine::make<engine::Sprite>("Level_Lock.png"));
        locks_[story]->setScale(u.scale());
        locks_[story]->setPosition(cardPlace(story) - engine::Vec2{0, lockDrop});
    }

    // Locks are decided now: a rewarded video reported later in this visit changes nothing.
    locks_[1]->setVisible(false);
    // A lock's visibility is the lock state itself, which OnButtonClick reads. Stories 1 and 2 are
    // open regardless, a stored count of 1 or more opens any other, and a false LockManage opens
    // the whole shelf.
    locks_[2]->setVisible(false);
    engine::Settings& stored = engine::settings();
    for (int story = 1; story <= stories; ++story) {
        if (stored.getInt(lockOpenKey(story)) >= 1) locks_[story]->setVisible(false);
    }
    if (!LockManage) {
        for (int story = 1; story <= stories; ++story) locks_[story]->setVisible(false);
    }

    scroll_->setContainerSize({3500, 500});
    addChild(std::move(scroll));
    // The shelf pops up from 0.5 s to 0.8 s and then starts a four-second roll to the right. The
    // return to the left is requested at 3.8 s, a second before that roll would end. The play
    // buttons of stories 1 and 2, which are never locked, begin to pulse at the same moment.
    scroll_->run(
        engine::sequence(engine::delay(0.5s), engine::scaleTo(0.3s, u.scale()).eased(engine::Ease::BackOut),
                         engine::call([this] { scroll_->scrollToRight(4s); }), engine::delay(3s),
                         engine::call([this] { scroll_->scrollToLeft(1s); }), engine::call([this, u] {
                             for (int story : {1, 2})
                                 playButtons_[story]->run(pulse(0.85f * u.scale(), cardScale * u.scale()));
                         })));
}

// The pop-up is built once at full size and kept far outside the 768 by 1024 design area. Opening
// and closing it is a matter of position and scale, so its buttons live as long as the screen
// does. Its order of 1000 puts it above the other children of this layer.
void MainStory::buildPopup() {
    const DesignUnits u = designUnits();
    popup_ = addChild(engine::make<engine::Layer>(), 1000);
    popup_->setPosition(popupParked);

    // The see-through backdrop takes every touch that falls on it while the pop-up is open.
    engine::ImageButton* backdrop =
        popup_->addChild(engine::make<engine::ImageButton>("exit_Transparent_Bg.png"));
    backdrop->setPosition({384, 512});
    backdrop->setScaleX(u.fx);
    backdrop->setScaleY(u.fy);
    backdrop->setPressZoom(0);

    engine::Sprite* frame = popup_->addChild(engine::make<engine::Sprite>("Video_New_AD_pop.png"));
    frame->setPosition({384, 512});
    frame->setScaleX(u.fx);
    frame->setScaleY(u.fy);

    auto onPress = [this](engine::ImageButton& b, engine::ButtonEvent e) { OnButtonClick1(b, e); };
    watch_ = popup_->addChild(engine::make<engine::ImageButton>("Video_New_Watch_Ad_Bt.png"));
    watch_->setPosition({384, 374});
    watch_->setScaleX(u.fx);
    watch_->setScaleY(u.fy);
    watch_->setTag(watchTag);
    watch_->onTouch(onPress);
    watch_->run(pulse(0.9f * u.scale(), u.scale()));

    close_ = popup_->addChild(engine::make<engine::ImageButton>("Video_New_Watch_Close.png"));
    close_->setPosition({612, 629});
    close_->setScaleX(u.fx);
    close_->setScaleY(u.fy);
    close_->setTag(closeTag);
    close_->onTouch(onPress);
}

void MainStory::OnButtonClick(engine::ImageButton& button, engine::ButtonEvent event) {
    if (event != engine::ButtonEvent::Ended) return;
    // Stored before the lock is checked, because both ways on need it: the intro tells the story
    // it names, and a reward opens the lock it names.
    StoryManage = button.tag();
    scroll_->stopScroll();
    // Removing the listener on each press keeps a video requested for an earlier story from
    // opening the one just touched.
    Promolance::removePromolanceRewardListener();
    if (locks_[StoryManage]->isVisible()) {
        // The first time it is already full size; after a close it grows from nothing.
        popup_->setPosition({0, 0});
        popup_->run(engine::scaleTo(0.3s, 1.0f));
        return;
    }
    engine::audio().stopAll();
    unschedule("type");
    engine::audio().play("drop.mp3");
    Promolance::hideIconAd();
    Promolance::showInterstitialAds();
    if (const SceneEntry* intro = findScene("StoryPart"))
        engine::Director::get().replaceScene(intro->create());
}

void MainStory::OnButtonClick1(engine::ImageButton& button, engine::ButtonEvent event) {
    if (event != engine::ButtonEvent::Ended) return;
    popupButtonTag_ = button.tag();
    // A second press within a second of the first is ignored.
    if (background_->runningActions() > 0) return;
    // The background serves as a timer: while its one-second delay runs, runningActions() is above
    // zero and further presses return early. Giving the background any lasting action of its own
    // would block both pop-up buttons.
    background_->run(engine::delay(1s));
    if (popupButtonTag_ == closeTag) {
        engine::audio().play("button_sound.mp3");
        popup_->run(engine::sequence(engine::scaleTo(0.3s, 0), engine::place(popupParked)));
    } else if (popupButtonTag_ == watchTag) {
        engine::audio().play("button_touch123k.mp3");
        popup_->run(engine::sequence(engine::scaleTo(0.3s, 0), engine::place({0, 0})));
        // The listener is registered before the video is requested, so that it is in place
        // whenever the reward is reported.
        Promolance::setPromolanceRewardListener(this);
        Promolance::showRewardAds();
    }
}

// Adds one to the story's stored count, which buildCards reads on the next visit, and hides the
// lock on the present shelf at once. The range check guards the array, where index 0 is null and 9
// is the last entry. Removing the listener at the end means one request earns one reward.
void MainStory::onUserEarnedReward() {
    engine::Settings& stored = engine::settings();
    const std::string key = lockOpenKey(StoryManage);
    stored.setInt(key, stored.getInt(key) + 1);
    if (StoryManage >= 1 && StoryManage <= stories) locks_[StoryManage]->setVisible(false);
    Promolance::removePromolanceRewardListener();
}

void MainStory::type() {
    // Each tick adds a letter to the welcome label and typeIndex_ keeps the place between ticks. A
    // false result ends the task.
    if (!typeNextLetter(*welcome_, typeIndex_, typedPink)) unschedule("type");
}

}  // namespace game
