#pragma once
// The hand surgery's stretches under mischief: the kit's routine, seed after seed.

#include "tests/kit/hand_player.h"
#include "tests/kit/mischief.h"
