#include "scenes/common/level_buttons.h"

#include "app/globals.h"
#include "bridge/promolance.h"
#include "engine/director.h"
#include "shell/exit_popup.h"
#include "shell/level_end_screen.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr float wobble = 7;
constexpr engine::Seconds swing = 0.7s;
constexpr int unused = 255;
constexpr int used = 254;

engine::Sprite* addButton(engine::Node& layer, const char* picture, engine::Vec2 at, float firstTurn, int z,
                          const DesignUnits& u) {
    auto* button = layer.addChild(engine::make<engine::Sprite>(picture), z);
    button->setPosition(u.at(at.x, at.y));
    button->setScale(u.scale());
    button->run(engine::forever(
        engine::sequence(engine::rotateTo(swing, firstTurn), engine::rotateTo(swing, -firstTurn))));
    return button;
}

void click() { engine::Director::get().audio().play("button_touch.mp3"); }

}  // namespace

void LevelButtons::build(engine::Node& layer, const LevelButtonPlaces& places, const DesignUnits& u) {
    level = addButton(layer, "level_buttonqox.png", places.level, wobble, places.z, u);
    moreGames = addButton(layer, "Moregamesqox.png", places.moreGames, -wobble, places.z, u);
    next = addButton(layer, "next_buttonqox.png", places.next, wobble, places.z, u);
}

bool LevelButtons::nextTouched(engine::Vec2 p) const {
    if (!next->boundingBox().contains(p) || next->opacity() != unused || !next->isVisible()) return false;
    LEVELNO += 1;
    engine::Director::get().replaceScene(loading_screen::createScene());
    click();
    next->setOpacity(used);
    return true;
}

bool LevelButtons::moreGamesTouched(engine::Vec2 p) const {
    if (!moreGames->boundingBox().contains(p)) return false;
    click();
    Promolance::showMoreApps();
    return true;
}

bool LevelButtons::levelTouched(engine::Vec2 p, engine::Node& layer, int z) const {
    if (!level->boundingBox().contains(p)) return false;
    click();
    openExitPopUp(layer, z);
    return true;
}

}  // namespace game
