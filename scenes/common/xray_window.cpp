#include "scenes/common/xray_window.h"

namespace game {
namespace {

constexpr float lensThreshold = 0.05f;

}  // namespace

void XrayWindow::build(engine::Node& parent, const char* bodyPicture, engine::Vec2 at,
                       const char* lensPicture, const DesignUnits& u) {
    auto outer = engine::make<engine::ClippingNode>();
    auto inner = engine::make<engine::ClippingNode>();
    inner->setInverted(true);
    inner->setAlphaThreshold(lensThreshold);
    body = inner->addChild(engine::make<engine::Sprite>(bodyPicture));
    body->setPosition(u.at(at.x, at.y));
    body->setScale(u.scale());
    body->setVisible(false);
    spare = inner->addChild(engine::make<engine::Node>());
    const engine::Size size = body->contentSize();
    outer->setContentSize({size.width * body->scaleX(), size.height * body->scaleY()});
    // One sprite is both the outline the window keeps to and the skin drawn inside it.
    outer->setSharedStencil(body);
    lens = inner->setStencil(engine::make<engine::Node>());
    lens->addChild(engine::make<engine::Sprite>(lensPicture));
    outer->addChild(std::move(inner));
    window = parent.addChild(std::move(outer));
}

}  // namespace game
