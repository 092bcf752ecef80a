/*
 * Builds a plain scene in its constructor, where a picture or font that fails to load is reported
 * on the console and the scene carries on without it.
 */
#include "shell/template_scene.h"

#include <cstdio>

#include "engine/director.h"
#include "engine/widgets.h"

namespace game {
namespace {

void problemLoading(const char* what) {
    std::printf("Error while loading: %s\n", what);
    std::printf(
        "Depending on how you compiled you might have to add 'Resources/' in front of filenames in "
        "HelloWorldScene\n");
}

}  // namespace

HelloWorld::HelloWorld() : engine::Scene("HelloWorld") {
    const engine::Size visible = engine::Director::get().windowSize();
    const engine::Vec2 origin{0, 0};

    auto menu = engine::make<engine::Menu>();
    auto* close = menu->addItem(engine::make<engine::MenuItem>("CloseNormal.png", "CloseSelected.png",
                                                               [this] { menuCloseCallback(); }));
    // The menu owns the item, so this pointer stays good after the menu is moved into the scene.
    // The size is tested too, since the placing below depends on it.
    const engine::Size item = close->contentSize();
    if (!close->loaded() || item.width <= 0 || item.height <= 0) {
        problemLoading("'CloseNormal.png' and 'CloseSelected.png'");
    } else {
        // Positions are centres, so half the item's size keeps it inside the lower right corner: a
        // 40 by 40 item in a 768 by 1024 window goes to (748, 20).
        close->setPosition({origin.x + visible.width - item.width / 2, origin.y + item.height / 2});
    }
    menu->setPosition({0, 0});
    addChild(std::move(menu), 1);

    auto label = engine::make<engine::Label>("Hello World", "fonts/Marker Felt.ttf", 24);
    if (!label->loaded()) {
        problemLoading("'fonts/Marker Felt.ttf'");
    } else {
        label->setPosition(
            {origin.x + visible.width / 2, origin.y + visible.height - label->contentSize().height});
        addChild(std::move(label), 1);
    }

    auto picture = engine::make<engine::Sprite>("HelloWorld.png");
    if (!picture->loaded()) {
        problemLoading("'HelloWorld.png'");
    } else {
        picture->setPosition({origin.x + visible.width / 2, origin.y + visible.height / 2});
        // Order 0 keeps the picture beneath the menu and the title, which are both added at 1.
        addChild(std::move(picture), 0);
    }
}

std::unique_ptr<engine::Scene> HelloWorld::createScene() { return engine::make<HelloWorld>(); }

void HelloWorld::menuCloseCallback() { engine::Director::get().end(); }

}  // namespace game
