// The mouth surgery's table, which joins the stretches in playing order, and the small words they
// share: the hint a release brings back, and a rub at the probe.

#include "scenes/mouth/stretches.h"

#include <utility>

namespace game {
namespace mouth {

int releaseHint(int waiting) {
    switch (static_cast<MouthStep>(waiting)) {
        case MouthStep::Plucker:
        case MouthStep::CavityTool:
        case MouthStep::Forceps:
        case MouthStep::BoxTooth:
        case MouthStep::RingButton:
            return 2;
        default:
            return 1;
    }
}

RubMove rubAtProbe(MouthSurgeryView& s, std::span<engine::Sprite* const> items, RubStep step, float share,
                   std::uint32_t loop, std::function<bool(const engine::Sprite&)> takes,
                   std::function<void(std::size_t)> onRub) {
    const RubJob job{.tip = *s.probe,
                     .items = items,
                     .step = step,
                     .takes = std::move(takes),
                     .bar = *s.bar,
                     .share = share,
                     .sound = RubSound::OnItemsTaking,
                     .loop = loop,
                     .onRub = std::move(onRub)};
    return rubWhereItIs(job);
}

Rows table(MouthSurgeryView& s) {
    return steps::join<MouthSurgeryView>({cleaning(s), teeth(s), throatAndLip(s)});
}

}  // namespace mouth
}  // namespace game
