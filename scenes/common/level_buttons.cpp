/*
 * Answers a touch by testing the corner buttons one after another in the order the level's rules
 * give. Each test checks the button's box, then plays its sound and does its work, with the rules
 * deciding which comes first. The buttons keep no state beyond their sprites: whether the next
 * button has been used is read from its visibility or its opacity. `build` or the level must set
 * the level and more-games sprites before a touch is passed in, as only the next button may be
 * null.
 */
#include "scenes/common/level_buttons.h"

#include "app/globals.h"
#include "bridge/promolance.h"
#include "engine/director.h"
#include "scenes/common/level_exit.h"
#include "scenes/common/scene_kit.h"
#include "shell/level_end_screen.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr float wobble = 7;
constexpr engine::Seconds swing = 0.7s;
constexpr int unused = 255;
// One step below full opacity: the eye can't tell, but the next touch can.
constexpr int used = 254;

engine::Sprite* addButton(engine::Node& layer, const char* picture, engine::Vec2 at, float firstTurn, int z,
                          const DesignUnits& u) {
    auto* button = layer.addChild(engine::make<engine::Sprite>(picture), z);
    button->setPosition(u.at(at.x, at.y));
    button->setScale(u.scale());
    // The first swing covers 7 degrees from upright and the later ones 14, all in the same 0.7 s.
    button->run(engine::forever(
        engine::sequence(engine::rotateTo(swing, firstTurn), engine::rotateTo(swing, -firstTurn))));
    return button;
}

// The click sounds for any touch on the button, even when no pop-up opens; the result is true only
// when one did.
bool levelTouched(const engine::Sprite& button, engine::Node& layer, engine::Vec2 p,
                  const CornerButtonRules& r) {
    if (!button.boundingBox().contains(p)) return false;
    if (r.levelClicksFirst) play(r.levelSound);
    const bool opened = openLevelExit(layer, r.exitOrder, r.exitGlobalOrder) != nullptr;
    if (!r.levelClicksFirst) play(r.levelSound);
    return opened;
}

void moreGamesTouched(const engine::Sprite& button, engine::Vec2 p, const CornerButtonRules& r) {
    if (!button.boundingBox().contains(p)) return;
    play(r.moreGamesSound);
    Promolance::showMoreApps();
}

bool nextTouched(engine::Sprite& button, engine::Vec2 p, const CornerButtonRules& r) {
    if ((r.nextOnlyWhileShown && !button.isVisible()) || !button.boundingBox().contains(p)) return false;
    // Only the first touch counts: the button marks itself used, or hides.
    if (r.nextMarksItselfUsed && button.opacity() != unused) return false;
    // With `Both` this test and the one after the scene change pass, so the click plays twice;
    // `First` and `Last` each pass one.
    if (r.nextClick != NextClick::Last) play(r.nextSound);
    if (!r.nextMarksItselfUsed) button.setVisible(false);
    if (r.nextLeadsOn) {
        // The number goes up before the next scene is created, so that scene is built with the new
        // level already set.
        LEVELNO += 1;
        engine::Director::get().replaceScene(loading_screen::createScene());
    }
    if (r.nextClick != NextClick::First) play(r.nextSound);
    if (r.nextMarksItselfUsed) button.setOpacity(used);
    // True means the touch counted, also when the rules keep the button from leading on.
    return true;
}

}  // namespace

void LevelButtons::build(engine::Node& layer, const LevelButtonPlaces& places, const DesignUnits& u) {
    level = addButton(layer, "level_buttonqox.png", places.level, wobble, places.z, u);
    moreGames = addButton(layer, "Moregamesqox.png", places.moreGames, -wobble, places.z, u);
    next = addButton(layer, "next_buttonqox.png", places.next, wobble, places.z, u);
}

CornerTouch LevelButtons::touched(engine::Node& layer, engine::Vec2 p, const CornerButtonRules& rules) const {
    CornerTouch t;
    for (const Corner corner : rules.order) {
        switch (corner) {
            case Corner::Level:
                t.level = level->boundingBox().contains(p);
                // The call stands left of `||` so that it runs whatever `t.opened` holds; the
                // other way round, an earlier true would skip it.
                t.opened = levelTouched(*level, layer, p, rules) || t.opened;
                break;
            case Corner::MoreGames:
                moreGamesTouched(*moreGames, p, rules);
                break;
            case Corner::Next:
                // A scene whose next button answers nothing leaves it out.
                if (next) t.next = nextTouched(*next, p, rules);
                break;
        }
    }
    return t;
}

}  // namespace game
