// The leg care's table: the stretches joined in playing order, their rows and their stages. A
// stage's moves are relative to where a node stands when the call comes, so a stage called twice
// moves its tools twice as far.

#include "scenes/foot/foot_care_view.h"
#include "scenes/foot/stretches.h"

namespace game {

foot::Stretch foot::table(footCareView& s) {
    // The touch tests run in the treatment's order: the ice pop-up's taps first, the empty bag last.
    return panel::joinStretches<footCareView, Stage, Hint, Away>({iceTaps(s), vinesAndBags(s), pimples(s),
                                                                  splinters(s), strips(s), magnifier(s),
                                                                  stitching(s), heelCare(s), emptyBag(s)});
}

}  // namespace game
