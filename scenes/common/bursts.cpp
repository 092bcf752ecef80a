/*
 * Shows particle bursts and plays the sounds and praise that go with them. screenShower fills in a
 * StepDone and hands it to stepDoneBurst, which builds on addBurst; praise comes in as a callback,
 * run at once or by a timer on the layer.
 */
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

engine::ParticleSystem* addBurst(engine::Node& layer, const char* file, engine::Vec2 at, BurstLook look) {
    auto* burst = layer.addChild(engine::make<engine::ParticleSystem>(file), look.order);
    burst->setPosition(at);
    burst->setScale(look.k * designUnits().scale());
    if (look.seconds > 0) burst->setDuration(look.seconds);
    burst->setVisible(true);
    return burst;
}

std::size_t playPraise(std::span<const char* const> voices) {
    auto& director = engine::Director::get();
    // voices must not be empty, as a remainder by 0 is undefined. With eight voices, a draw of 13
    // picks index 5.
    const std::size_t n = director.random().next32() % voices.size();
    if (voices[n]) director.audio().play(voices[n]);
    return n;
}

// The array converts to a span, so this calls the overload above and not itself.
void playPraise() { playPraise(defaultPraise); }

engine::ParticleSystem* stepDoneBurst(engine::Node& layer, engine::Vec2 at, StepDone how) {
    auto* burst = addBurst(layer, how.file, at, how.look);
    if (how.sound) engine::Director::get().audio().play(how.sound);
    if (!how.praise) return burst;
    if (how.praiseAfter > engine::Seconds{0}) {
        layer.scheduleOnce("rendomsound", std::move(how.praise), how.praiseAfter);
    } else {
        how.praise();
    }
    return burst;
}

engine::ParticleSystem* screenShower(engine::Node& layer, bool cheer, std::function<void()> praise) {
    // Sound and delay keep StepDone's defaults, which is where the sparkle and the 0.25 s come
    // from.
    auto* shower = stepDoneBurst(layer, designUnits().at(384, 512),
                                 {.file = "View_End.plist", .praise = std::move(praise)});
    if (cheer) engine::Director::get().audio().play("cheer.mp3");
    return shower;
}

}  // namespace game
