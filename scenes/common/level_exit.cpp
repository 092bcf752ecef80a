#include "scenes/common/level_exit.h"

#include "app/application.h"
#include "bridge/promolance.h"

namespace game {

void startTreatmentScene(engine::Layer& layer, bool hideRectangle) {
    Application::startBannerKeeper(layer);
    if (hideRectangle) Promolance::hideRectangleBanner();
}

Exit_PopUp_Ad_View* openLevelExit(engine::Node& layer, int z, float globalZ) {
    Exit_PopUp_Ad_View* popUp = openExitPopUp(layer, z);
    if (popUp && globalZ != 0) popUp->setGlobalZOrder(globalZ);
    return popUp;
}

}  // namespace game
