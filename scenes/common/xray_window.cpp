/*
 * Builds the window from two nested clipping nodes and drives the scan over it. The outer node
 * keeps everything within the body's outline, and the inverted inner one cuts the lens out of the
 * body copy. A scan calls `over` as the finger moves and `found` once it returns true.
 */
#include "scenes/common/xray_window.h"

#include "scenes/common/scene_kit.h"
#include "scenes/common/tool_drag.h"

namespace game {
namespace {

constexpr float lensThreshold = 0.05f;

}  // namespace

void XrayWindow::build(engine::Node& parent, const char* bodyPicture, engine::Vec2 at,
                       const char* lensPicture, const DesignUnits& u, XrayOptions options) {
    auto outer = engine::make<engine::ClippingNode>();
    auto lensClip = engine::make<engine::ClippingNode>();
    lensClip->setInverted(true);
    lensClip->setAlphaThreshold(lensThreshold);
    body = lensClip->addChild(engine::make<engine::Sprite>(bodyPicture));
    body->setPosition(u.at(at.x, at.y));
    body->setScale(u.scale());
    body->setVisible(options.bodyShown);
    if (options.spareNode) spare = lensClip->addChild(engine::make<engine::Node>());
    const engine::Size size = body->contentSize();
    // The content size leaves out the scale, so it is multiplied in: a 200 wide picture at scale
    // 0.5 gives 100.
    outer->setContentSize({size.width * body->scaleX(), size.height * body->scaleY()});
    // One sprite is both the outline the window keeps to and the skin drawn inside it.
    outer->setSharedStencil(body);
    lens = lensClip->setStencil(engine::make<engine::Node>());
    lens->addChild(engine::make<engine::Sprite>(lensPicture));
    // Ownership moves into the tree here, so `lensClip` must be filled before this line; the
    // struct keeps plain pointers only.
    inner = outer->addChild(std::move(lensClip));
    window = parent.addChild(std::move(outer));
}

bool XrayScan::over(engine::Vec2 finger) const {
    lens.setPosition(finger);
    machine.setPosition(finger);
    // The probe has to move before the test, which reads its new box.
    probe.setPosition(finger);
    return touches(probe, target);
}

void XrayScan::found(engine::Vec2 lookAt, engine::Vec2 parkAt) const {
    using namespace std::chrono_literals;
    // Parked away from the probe, the target is not met again by later moves.
    target.setPosition(parkAt);
    play("x-ray.mp3");
    lens.setPosition(lookAt);
    machine.setPosition(lookAt);
    lens.run(hideAfter(1s));
}

}  // namespace game
