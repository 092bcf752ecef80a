#pragma once
// What the header of a treatment scene is written with: the engine's nodes, widgets, effects and
// input, the design units, the step kit and its rows, the touch route, the hint hand and the tip
// probe. A level's header includes this, then the common jobs that are its own.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/effects.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/widgets.h"
#include "scenes/common/hint_hand.h"
#include "scenes/common/step_kit.h"
#include "scenes/common/step_rows.h"
#include "scenes/common/tool_drag.h"
#include "scenes/common/touch_route.h"
#include "shell/design_units.h"
