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
using Stages = panel::StageRows<footCareView, Stage, Hint, Away>;

/// A stretch: the rows of its tools, and its stages' arrivals, departures and drag hints.
using Stretch = panel::Stretch<footCareView, Stage, Hint, Away>;

/// The whole treatment, the stretches joined in playing order.
Stretch table(footCareView& s);

// One stretch a file, in playing order; vines_and_ice.cpp's stages go with `vinesAndBags`.
Stretch iceTaps(footCareView& s);       ///< vines_and_ice.cpp: the tray and the ring in the ice pop-up
Stretch vinesAndBags(footCareView& s);  ///< vines_and_ice.cpp: the scissors and the filled bag
Stretch emptyBag(footCareView& s);      ///< vines_and_ice.cpp: the empty bag, tested last
Stretch pimples(footCareView& s);       ///< pimples.cpp: the injection and the tube
Stretch splinters(footCareView& s);     ///< splinters_and_blood.cpp: the plucker and the cotton
Stretch strips(footCareView& s);        ///< strips_and_bandage.cpp: the strips, designs and scissors
Stretch magnifier(footCareView& s);     ///< magnifier_and_tissue.cpp
Stretch stitching(footCareView& s);     ///< stitching.cpp: both stitchings and plasters
Stretch heelCare(footCareView& s);      ///< heel.cpp: the heel pop-up's cream, tissue and tube

// --- the stages -----------------------------------------------------------------------------------

/// Whether a stage node's arrival, or departure, plays "tools_comes.mp3".
inline constexpr bool sound = true;
inline constexpr bool silent = false;
/// A stage node rises onto the screen, or sinks off it, by 1000 in 0.5 s: plain or eased.
inline constexpr panel::StageMove up = panel::rise();
inline constexpr panel::StageMove upBack = panel::eased(panel::rise(), engine::Ease::BackOut);
inline constexpr panel::StageMove down = panel::sink();
inline constexpr panel::StageMove downBackIn = panel::eased(panel::sink(), engine::Ease::BackIn);
inline constexpr panel::StageMove downBackOut = panel::eased(panel::sink(), engine::Ease::BackOut);
/// How a drag hint's hand is turned: hints 1 to 7 point sideways, 8 to 18 upright.
inline constexpr float sideways = -90;
inline constexpr float upright = 0;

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
