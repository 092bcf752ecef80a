#pragma once
// The exit pop-up: asks whether to leave the level. Yes goes back to the story select, No goes
// back to the paused level, and a third button opens the more-games page. Its opener pauses the
// sound and the director before adding it (see `openExitPopUp`).

#include <memory>

#include "engine/node.h"
#include "engine/widgets.h"

namespace game {

class Exit_PopUp_Ad_View : public engine::Layer {
public:
    Exit_PopUp_Ad_View();
    /// A new pop-up, set up and ready to add.
    static std::unique_ptr<Exit_PopUp_Ad_View> create();
    /// A new scene holding one pop-up.
    static std::unique_ptr<engine::Scene> scene();

    /// Leaves the level: an interstitial, then the story select.
    void Yes_touchEvent(engine::ImageButton& sender, engine::ButtonEvent type);
    /// Back to the level; this pop-up's nodes are parked for good.
    void No_touchEvent(engine::ImageButton& sender, engine::ButtonEvent type);
    /// The more-games page; the pop-up stays open.
    void More_touchEvent(engine::ImageButton& sender, engine::ButtonEvent type);
    /// The background button's: it only takes the touch.
    void touchEvent(engine::ImageButton& sender, engine::ButtonEvent type);
    /// Ends the director.
    void menuCloseCallback();
    /// Does nothing.
    void bg_METHOD();

    [[nodiscard]] engine::ImageButton* yesButton() const { return yes_; }
    [[nodiscard]] engine::ImageButton* noButton() const { return no_; }
    [[nodiscard]] engine::ImageButton* moreButton() const { return more_; }
    [[nodiscard]] engine::ImageButton* backgroundButton() const { return background_; }
    [[nodiscard]] engine::Sprite* frame() const { return frame_; }

private:
    engine::Vec2 touchPoint;
    engine::Size winSize;
    engine::Vec2 fitScale;
    engine::Sprite* frame_ = nullptr;
    engine::ImageButton* background_ = nullptr;
    engine::ImageButton* yes_ = nullptr;
    engine::ImageButton* no_ = nullptr;
    engine::ImageButton* more_ = nullptr;
};

/// The exit pop-up rule: while no pop-up is open, pauses all effects, the music and the director
/// and adds a new pop-up to `opener` at draw order `z`; returns it, or null when one is open.
Exit_PopUp_Ad_View* openExitPopUp(engine::Node& opener, int z = 100);

}  // namespace game
