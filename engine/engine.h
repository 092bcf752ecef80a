#pragma once
// Everything a scene needs from the engine.

#include "engine/action.h"
#include "engine/director.h"
#include "engine/effects.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/services.h"
#include "engine/types.h"
#include "engine/widgets.h"

namespace engine {

/// The running director's services, for brevity in scenes.
inline Audio& audio() { return Director::get().audio(); }
inline Settings& settings() { return Director::get().settings(); }
inline Random& random() { return Director::get().random(); }

}  // namespace engine
