#include "shell/corner_buttons.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <random>

#include "app/globals.h"
#include "bridge/promolance.h"
#include "engine/director.h"
#include "shell/design_units.h"
#include "shell/exit_popup.h"
#include "shell/screen_kit.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Seconds keyGuardTime = 2s;
constexpr engine::Seconds keyStart = 1.5s;
constexpr engine::Seconds pulseTime = 0.4s;

// The pop-up the level button asked for. Its pulse runs on the button and, like the rest of its
// scene, stands still while a game is pushed over it, or goes with a game that pops; the time left
// is counted down on whichever corner layer is on stage, so the pop-up still opens 0.4 s after the
// tap, on the scene the player sees.
struct AskedExit {
    int from = 0;  ///< the layer whose button was tapped; 0 while nothing is asked
    engine::Ticks left{0};
};
AskedExit asked;
int layersMade = 0;
int layersAlive = 0;

}  // namespace

coin_panal::coin_panal() : id_(++layersMade) {
    ++layersAlive;
    const DesignUnits u = designUnits();
    keyGuard_ = addChild(engine::make<engine::Sprite>("level_button.png"));
    keyGuard_->setScale(0);
    keyGuard_->setPosition({0, 0});
    keyGuard_->setVisible(false);

    back_ = addChild(engine::make<engine::Sprite>("next_button.png"));
    back_->setFlippedX(true);
    back_->setPosition(u.at(6000, 960));
    next_ = addChild(engine::make<engine::Sprite>("next_button.png"));
    next_->setPosition(u.at(708, -300));
    level_ = addChild(engine::make<engine::Sprite>("level_button.png"));
    level_->setPosition(u.at(180, 960));
    more_ = addChild(engine::make<engine::Sprite>("Moregames.png"));
    more_->setPosition(u.at(588, 960));

    // The nose scene under this layer hears the same touches: nothing is swallowed here.
    followTouches(*this, touchPoint, Claim::Shares,
                  [this](engine::Vec2 location) { return touchBegan(location); });
    scheduleOnce(
        "EnabledKeyBack", [this] { EnabledKeyBack(); }, keyStart);
    schedule("askedExit", [this] { followAskedExit(); }, {});
}

coin_panal::~coin_panal() {
    // With the last nose scene gone, nothing is left to open a pop-up on.
    if (--layersAlive == 0) asked = {};
}

std::unique_ptr<engine::Scene> coin_panal::createScene() { return sceneHolding<coin_panal>("coin_panal"); }

void coin_panal::EnabledKeyBack() {
    if (keys_) return;
    keys_ = engine::listenKeys(*this, {.released = [this](engine::KeyCode code) { keyReleased(code); }});
}

bool coin_panal::touchBegan(engine::Vec2 location) {
    touchPoint = toNodeSpace(location);
    auto free = [this](engine::Sprite* b) {
        return b->boundingBox().contains(touchPoint) && b->runningActions() == 0;
    };
    if (free(level_)) {
        asked = {.from = id_, .left = engine::toTicks(pulseTime)};
        pulseThen(level_, &coin_panal::levelPulseEnded);
    } else if (free(back_)) {
        pulseThen(back_, &coin_panal::Replace_Back);
    } else if (free(next_)) {
        pulseThen(next_, &coin_panal::Replace_Next);
    } else if (free(more_)) {
        Tap_Sound();
        Promolance::showMoreApps();
    }
    return true;
}

void coin_panal::pulseThen(engine::Sprite* button, void (coin_panal::*then)()) {
    Tap_Sound();
    button->run(engine::sequence(engine::scaleTo(0.2s, 1.1f).eased(engine::Ease::BackOut),
                                 engine::scaleTo(0.2s, 1.0f).eased(engine::Ease::BackOut),
                                 engine::call([this, then] { (this->*then)(); })));
}

void coin_panal::levelPulseEnded() {
    // Opened already on a scene shown meanwhile, or asked again from another layer.
    if (asked.from != id_) return;
    asked = {};
    Replace_Level();
}

void coin_panal::followAskedExit() {
    if (asked.from == 0) return;
    asked.left -= engine::frameTicks;
    // On the tapped button's own scene its pulse opens the pop-up as it ends.
    if (asked.from == id_ || asked.left > engine::Ticks{0}) return;
    asked = {};
    Replace_Level();
}

void coin_panal::keyReleased(engine::KeyCode code) {
    if (code != engine::KeyCode::Back) return;
    if (keyGuard_->runningActions() > 0) return;
    openExitPopUp(*this, 100);
    keyGuard_->run(engine::delay(keyGuardTime));
}

void coin_panal::Replace_Level() { openExitPopUp(*this, 100); }

void coin_panal::Replace_Next() {}

void coin_panal::Replace_Back() {}

void coin_panal::Enter_Next_Btn() { next_->setPosition(designUnits().at(708, 960)); }

void coin_panal::Exit_Next_Btn() {
    next_->stopAllActions();
    next_->setScale(0);
    next_->setPosition(parkingPlace);
}

void coin_panal::Tap_Sound() { engine::Director::get().audio().play("tapbutton.mp3"); }

void coin_panal::Start_Vocal() { engine::Director::get().audio().play(""); }

void coin_panal::generate_random(int n) {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    for (int i = 1; i <= n; ++i) random_.push_back(i);
    std::shuffle(random_.begin(), random_.end(), std::mt19937(static_cast<unsigned>(std::rand())));
    // A second pass with the old-style source, drawn as a Fisher-Yates walk.
    for (std::size_t i = random_.size(); i > 1; --i) {
        const int k = static_cast<int>(i);
        std::swap(random_[i - 1], random_[static_cast<std::size_t>(myrandom1(k))]);
    }
}

int coin_panal::myrandom1(int k) {
    const int value = std::rand();
    if (k == 0) return value;
    if (k == -1) return 0;
    return value % k;
}

}  // namespace game
