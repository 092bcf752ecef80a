#pragma once
// The hint layer of the nose scenes: a hand that shows the next gesture, a jumping arrow and
// twenty pulsing rings that mark targets, and bursts with a praise voice for a finished step.

#include <array>
#include <memory>

#include "engine/effects.h"
#include "engine/node.h"

namespace game {

class Hand_Indication : public engine::Layer {
public:
    static constexpr int ringCount = 20;

    Hand_Indication();
    /// A new scene holding one hint layer.
    static std::unique_ptr<engine::Scene> createScene();

    /// The hand drags from `from` to `to`, fades, and starts again, `times` passes.
    void OneWayMove(engine::Vec2 from, engine::Vec2 to, int rotation, float delay, float scale, int times);
    /// The hand goes to `to` and back, `times` passes.
    void TowWayMove(engine::Vec2 from, engine::Vec2 to, int rotation, float delay, float scale, int times);
    /// The hand goes from `a` by `b` to `c`, fades, and starts again.
    void TwoMove(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, int rotation, float delay, float scale,
                 int times);
    /// The hand fades in and out on `point`.
    void Blink(engine::Vec2 point, int rotation, float delay, float scale, int times);
    /// The hand taps on `point` and stays there.
    void TapEffect(engine::Vec2 point, float delay, float scale, int times, int rotation);
    /// Stops the hand and parks it.
    void HideHand();
    /// Ring `number` (1 to 20) pulses on `point`.
    void Round1Indi1(engine::Vec2 point, float delay, float scale, int times, int number, int unused);
    /// Stops ring `number` and parks it.
    void HideRound1(int number);
    /// Stops and parks rings 1 to `count`.
    void HideAllRound1(int count);
    /// The arrow jumps on `point`.
    void Arrow1Indi(engine::Vec2 point, float delay, float scale, int times);
    /// Stops the arrow, hides and parks it.
    void HideArrow1();
    /// A step-done burst on `point` after `delay`: sparkle and praise, or the full-screen one.
    void Particle(engine::Vec2 point, float delay, bool fullScreen);
    /// The same with the star burst for the full-screen case.
    void Particle1(engine::Vec2 point, float delay, bool fullScreen);
    /// The next praise voice in turn, unless one was heard within 1.6 s.
    void Appriciation();

    [[nodiscard]] engine::Sprite* hand() const { return hand_; }
    [[nodiscard]] engine::Sprite* arrow() const { return arrow_; }
    /// Ring `number`, 1 to 20.
    [[nodiscard]] engine::Sprite* ring(int number) const {
        return rings_[static_cast<std::size_t>(number - 1)];
    }

private:
    void burst(engine::ParticleSystem*& field, const char* file, engine::Vec2 point, float delay,
               const char* sound, bool praise);
    [[nodiscard]] engine::Sprite* ringOrNull(int number) const;

    engine::Sprite* praiseGuard_ = nullptr;
    engine::Sprite* hand_ = nullptr;
    std::array<engine::Sprite*, ringCount> rings_{};
    engine::Sprite* arrow_ = nullptr;
    engine::ParticleSystem* toolComplete_ = nullptr;
    engine::ParticleSystem* fullScreen_ = nullptr;
    engine::ParticleSystem* toolComplete1_ = nullptr;
    engine::ParticleSystem* star_ = nullptr;
};

}  // namespace game
