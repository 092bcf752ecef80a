#pragma once
// The leg care's stretches, each giving the rows of its tools to the treatment's table, and the
// few ways the treatment writes a row. There is no step code: every row hears every touch and
// tests the states it reads, a drag runs while its tool's state says "in hand", and a release
// flies home every tool still held (eased back in and out, 0.3 s, landing with its sound).

#include <cstdint>
#include <utility>
#include <vector>

#include "scenes/common/panel_stage.h"
#include "scenes/common/step_kit.h"
#include "scenes/foot/foot_care_view.h"

namespace game::foot {

using Rows = steps::Rows<footCareView>;
using Handler = steps::Handler<footCareView>;
using Held = steps::Check<footCareView>;
using Then = steps::Extra<footCareView>;
using Tool = steps::Tool<footCareView>;
using Loop = std::uint32_t footCareView::*;
using Arrival = panel::StageEntry<footCareView, Stage, Hint>;
using Departure = panel::StageEntry<footCareView, Away, Hint>;

/// A stretch: the rows of its tools; the stages' tables go with the whole treatment.
struct Stretch {
    Rows rows;
    std::vector<Arrival> comes{};
    std::vector<Departure> goes{};
    std::vector<steps::HintRow> hints{};
};

/// The whole treatment: the stretches' rows in playing order, and the stages' tables.
Stretch table(footCareView& s);
/// foot_stages.cpp: every arrival, departure and drag hint.
Stretch stages();

// One stretch a file, in playing order.
Rows iceTaps(footCareView& s);       ///< vines_and_ice.cpp: the tray and the ring in the ice pop-up
Rows vinesAndBags(footCareView& s);  ///< vines_and_ice.cpp: the scissors and the filled bag
Rows emptyBag(footCareView& s);      ///< vines_and_ice.cpp: the empty bag, tested last
Rows pimples(footCareView& s);       ///< pimples.cpp: the injection and the tube
Rows splinters(footCareView& s);     ///< splinters_and_blood.cpp: the plucker and the cotton
Rows strips(footCareView& s);        ///< strips_and_bandage.cpp: the strips, designs and scissors
Rows magnifier(footCareView& s);     ///< magnifier_and_tissue.cpp
Rows stitching(footCareView& s);     ///< stitching.cpp: both stitchings and plasters
Rows heelCare(footCareView& s);      ///< heel.cpp: the heel pop-up's cream, tissue and tube

inline constexpr bool sound = true;
inline constexpr bool silent = false;

/// True while the tool's state reads `State`.
template <engine::Sprite* footCareView::*Node, int State = InHand>
bool held(const footCareView& s) {
    return footCareView::state(*(s.*Node)) == State;
}

/// A tool that is its own thumbnail, taken where it lies while its state reads `ready`.
inline Tool own(engine::Sprite* tool, const char* click = nullptr, int ready = Available,
                int inHand = InHand) {
    return panel::ownTool<footCareView>(tool, click, ready, inHand);
}
/// A tool in use taken from its thumbnail: the thumbnail turns `ThumbAway`, the tool shows, and
/// `loop` (of `file`) sounds while it is held.
inline Tool fromThumb(engine::Sprite* thumb, engine::Sprite* tool, Loop loop = nullptr,
                      const char* file = "towel.mp3", const char* click = nullptr, int ready = Available,
                      int inHand = InHand) {
    return panel::thumbTool<footCareView>(thumb, tool, loop, file, click, ready, inHand, ThumbAway);
}
/// The same tool, whose pick-up clicks before its loop starts rather than after.
inline Tool clickFirst(Tool tool) {
    tool.loopBeforeClick = false;
    return tool;
}
/// A pick-up by data, tried on every touch; `then` does what is the tool's own.
inline void take(Rows& r, Tool tool, Then then = nullptr) { panel::toolRow(r, std::move(tool), then); }
/// A tap, or a pick-up of the stretch's own, tried on every touch.
inline void pick(Rows& r, Handler handler) { panel::pickRow(r, handler); }
/// A drag, run on every move while `carrier` says its tool is in hand.
inline void drag(Rows& r, Held carrier, Handler handler) { panel::dragRow(r, handler, carrier); }
/// An early release, while `carrier` says in hand: `atOnce` gives the tool its state back, and
/// `moved` flies home to the design point `home`, where `landed` runs.
inline void flyBack(Rows& r, const footCareView& s, Held carrier, engine::Node* moved, engine::Vec2 home,
                    Then atOnce, Then landed = nullptr) {
    panel::flyBackRow(r, carrier, moved, at(s, home), atOnce, landed);
}

}  // namespace game::foot
