#include "scenes/common/bursts.h"

#include <array>

#include "engine/director.h"
#include "shell/design_units.h"

namespace game {

// Eight slots for three random bits; "fantastic" fills two of them.
const std::array<const char*, 8> defaultPraise{
    "amezing123.mp3",   "awesome123.mp3", "fantastic123.mp3", "wonderful123.mp3",
    "fantastic123.mp3", "great123.mp3",   "perfect123.mp3",   "well_done123.mp3",
};

namespace {

using namespace std::chrono_literals;

// A burst with its sound, and the praise once `praiseAfter` is over.
engine::ParticleSystem* praisedBurst(engine::Node& layer, const char* file, engine::Vec2 at, float k,
                                     std::function<void()> praise, engine::Seconds praiseAfter = 0.25s) {
    auto* burst = game::addBurst(layer, file, at, k);
    engine::Director::get().audio().play("particles_sound.mp3");
    layer.scheduleOnce("rendomsound", std::move(praise), praiseAfter);
    return burst;
}

}  // namespace

engine::ParticleSystem* addBurst(engine::Node& layer, const char* file, engine::Vec2 at, float k) {
    auto* burst = layer.addChild(engine::make<engine::ParticleSystem>(file), burstOrder);
    burst->setPosition(at);
    burst->setScale(k * designUnits().scale());
    burst->setVisible(true);
    return burst;
}

std::size_t playPraise(std::span<const char* const> voices) {
    auto& director = engine::Director::get();
    const std::size_t n = director.random().next32() % voices.size();
    director.audio().play(voices[n]);
    return n;
}

void playPraise() { playPraise(defaultPraise); }

engine::ParticleSystem* stepDoneBurst(engine::Node& layer, engine::Vec2 at, float k,
                                      std::function<void()> praise, engine::Seconds praiseAfter) {
    return praisedBurst(layer, "Gen_Par.plist", at, k, std::move(praise), praiseAfter);
}

engine::ParticleSystem* screenShower(engine::Node& layer, bool cheer, std::function<void()> praise) {
    auto* shower = praisedBurst(layer, "View_End.plist", designUnits().at(384, 512), 1, std::move(praise));
    if (cheer) engine::Director::get().audio().play("cheer.mp3");
    return shower;
}

}  // namespace game
