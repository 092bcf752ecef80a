/*
 * Tests points and node middles against the design-size rectangle, and holds the exit pop-up's No
 * to the same bounds.
 */
#include "tests/kit/level_table.h"

#include "app/globals.h"
#include "shell/exit_popup.h"

namespace testkit {

bool insideScreen(Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x <= engine::designSize.width && p.y <= engine::designSize.height;
}

bool showsOnScreen(const engine::Node& node) {
    return node.isVisibleOnScreen() && insideScreen(centreOf(node));
}

std::optional<Vec2> exitPopupNo(const engine::Node* layer) {
    // While open_check is zero, even a pop-up still among the children is ignored.
    if (!layer || game::open_check == 0) return std::nullopt;
    for (const auto& child : layer->children()) {
        const auto* popup = dynamic_cast<const game::Exit_PopUp_Ad_View*>(child.get());
        if (!popup || !popup->noButton()) continue;
        const Vec2 no = centreOf(*popup->noButton());
        // A No outside the screen doesn't end the search; a later child may still match.
        if (insideScreen(no)) return no;
    }
    return std::nullopt;
}

}  // namespace testkit
