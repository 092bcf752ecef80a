// Opening a screen by name needs the game's scene table; it lives apart from the rest of the
// harness so that tests with scenes of their own link without it.

#include "app/scene_table.h"
#include "tests/kit/harness.h"

namespace testkit {

bool Harness::open(std::string_view name) {
    const game::SceneEntry* entry = game::findScene(name);
    if (!entry) return false;
    open(entry->create());
    return true;
}

}  // namespace testkit
