#pragma once
// What every treatment scene does on its way in and on its way out: the prologue that keeps the
// banner, the cheers some levels load ahead, and the exit rule that pauses the level under the exit pop-up.

#include "engine/node.h"
#include "shell/exit_popup.h"

namespace game {

/// The scene prologue: clears the reward listener and keeps the banner now and every second;
/// `hideRectangle` also hides the rectangle banner.
void startTreatmentScene(engine::Layer& layer, bool hideRectangle);

/// Loads the cheer and the clapping ahead, so that the level's end sounds them at once.
void preloadCheers();

/// The exit rule: while no pop-up is open, pauses the sound and the level and adds the exit
/// pop-up to `layer` at draw order `z`, drawn at global order `globalZ` when that is not 0.
/// Returns the pop-up, or null when one is already open.
Exit_PopUp_Ad_View* openLevelExit(engine::Node& layer, int z, float globalZ);

}  // namespace game
