/*
 * Brings the game up, then keeps the music playing and the layers clear of the top banner.
 * Start-up stores the device height before the design size replaces it, and the banner step later
 * divides by that height to turn banner pixels into a layer scale. A keeper started on a layer
 * repeats that step every second.
 */
#include "app/application.h"

#include <cstdio>

#include "app/globals.h"
#include "app/scene_table.h"
#include "bridge/promolance.h"
#include "bridge/reward_callbacks.h"
#include "engine/action.h"

namespace game {
namespace {

void startMusic() {
    auto& audio = engine::Director::get().audio();
    audio.playMusic(Application::music, true);
    audio.setMusicVolume(Application::musicVolume);
    audio.setEffectsVolume(Application::effectsVolume);
}

}  // namespace

bool Application::start(engine::Director& director) {
    // Until this runs, the stored id matches no running thread, so reward work would be queued
    // even from here.
    bridge::setGameThread();
    ResolutionSize = director.windowSize();  // still the device frame: no design size yet
    Device_Resosultion_Height = ResolutionSize.height;
    director.setDesignSize(engine::designSize);
    if (const SceneEntry* splash = findScene("Loding_Screen_Vantoro"))
        director.runWithScene(splash->create());
    for (int story = 1; story <= 9; ++story) {
        char voice[32];
        std::snprintf(voice, sizeof voice, "_levelaudio_%d.mp3", story);
        director.audio().preload(voice);
    }
    startMusic();
    return true;
}

void Application::enterBackground(engine::Director& director) {
    background_ = true;
    director.dropOwedTime();
}

void Application::enterForeground(engine::Director& director) {
    background_ = false;
    director.dropOwedTime();
}

void Application::GetBannerHeight(engine::Layer* layer) {
    if (!engine::Director::get().audio().isMusicPlaying()) startMusic();
    // A scale of exactly 1 marks a layer not squeezed yet. With no banner it stays 1, so one that
    // appears later is still caught; 120 pixels on a 1920-pixel frame give 0.9375, and later calls
    // skip the block.
    if (layer->scaleY() == 1.0f) {
        layer->setAnchor({0.5f, 0});
        const float scale = layer->scaleY();
        const int height = Promolance::getBannerHeight();
        // Without a device frame (a scene opened before start-up) there is nothing to divide by.
        if (Device_Resosultion_Height > 0) {
            layer->setScaleY(scale - static_cast<float>(height) / Device_Resosultion_Height);
        }
    }
    ++FullAdIn2Min;
}

void Application::startBannerKeeper(engine::Layer& layer) {
    Promolance::removePromolanceRewardListener();
    // The repeating sequence waits before it calls, so this call does the first squeeze at once.
    GetBannerHeight(&layer);
    engine::Layer* keeper = &layer;
    layer.run(engine::forever(engine::sequence(engine::delay(engine::Seconds{1}),
                                               engine::call([keeper] { GetBannerHeight(keeper); }))));
}

}  // namespace game
