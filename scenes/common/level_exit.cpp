/*
 * Carries treatment scenes in and out by handing each step to the application, the banner bridge,
 * the audio engine or the exit pop-up, and keeps no state of its own.
 */
#include "scenes/common/level_exit.h"

#include "app/application.h"
#include "bridge/promolance.h"
#include "engine/director.h"

namespace game {

void startTreatmentScene(engine::Layer& layer, bool hideRectangle) {
    Application::startBannerKeeper(layer);
    if (hideRectangle) Promolance::hideRectangleBanner();
}

void preloadCheers() {
    auto& audio = engine::Director::get().audio();
    audio.preload("cheer.mp3");
    audio.preload("Claping.mp3");
}

Exit_PopUp_Ad_View* openLevelExit(engine::Node& layer, int z, float globalZ) {
    Exit_PopUp_Ad_View* popUp = openExitPopUp(layer, z);
    // The null check covers a pop-up already open, which keeps its order.
    if (popUp && globalZ != 0) popUp->setGlobalZOrder(globalZ);
    return popUp;
}

}  // namespace game
