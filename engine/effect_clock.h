#pragma once
// The step's turn for particle systems and skeletons. Each one puts itself on this list while it
// is on stage, so the director walks only the few that exist instead of the whole tree.

#include <cstddef>

namespace engine {

class Node;

/// Advances every listed particle system and skeleton of the running scene by `dt` seconds, in
/// the order they went on stage. The director calls this once a step, after the timers.
void advanceEffects(float dt);

/// Puts `node` on the list, with the routine that advances it.
void watchEffect(Node& node, void (*advance)(Node&, float));
/// Takes `node` off the list; unknown nodes are ignored.
void forgetEffect(const Node& node);
/// Nodes on the list (for tests).
std::size_t watchedEffects();

}  // namespace engine
