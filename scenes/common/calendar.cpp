/*
 * Builds a pop-up calendar and plays the passing of days as a chain of timed folds. build leaves
 * the layer at scale 0, open grows it, and flip lifts the leaves and hands them to
 * turnCalendarPages, which also works on leaves a level has built itself. build must run first,
 * since the other two use its pointers unchecked.
 */
#include "scenes/common/calendar.h"

#include <cstdio>
#include <string>
#include <utility>

#include "engine/director.h"
#include "scenes/common/tool_drag.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr int firstPageOrder = 631;
constexpr int firstDateOrder = 632;
constexpr float pagesOverEverything = 4;
constexpr engine::Seconds pageTurn = 1s;
constexpr engine::Seconds pageGap = 0.3s;
constexpr float foldedAway = -90;
// The last page that turns; the twelfth stays under it, unseen.
constexpr std::size_t lastTurned = 11;

}  // namespace

void CalendarPopup::build(engine::Node& parent, const CalendarLayout& layout, const DesignUnits& u) {
    const float ds = u.scale();
    layer = parent.addChild(engine::make<engine::Layer>(), layout.z);
    layer->setPosition({0, 0});
    // Scale 0 on the layer hides everything in it, so the children can already carry their final
    // scales.
    layer->setScale(0);
    backdrop = layer->addChild(engine::make<engine::Sprite>("back_screen.png"), layout.z);
    backdrop->setPosition(u.at(384, 512));
    backdrop->setScale(ds);
    back = layer->addChild(engine::make<engine::Sprite>("calander_back.png"), layout.z);
    back->setPosition(u.at(layout.back.x, layout.back.y));
    back->setScale(ds);
    const engine::Vec2 top = u.at(layout.pageTop.x, layout.pageTop.y);
    char dateName[24];
    for (int k = 1; k <= 12; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        std::snprintf(dateName, sizeof dateName, "D_0%d.png", k);
        page[i] = layer->addChild(engine::make<engine::Sprite>("calander_page.png"), firstPageOrder);
        // Anchored at the middle of the top edge, so a page folds about the line it hangs by.
        page[i]->setAnchor({0.5f, 1});
        page[i]->setPosition(top);
        page[i]->setScale(ds);
        page[i]->setOpacity(255);
        page[i]->setVisible(false);
        date[i] = layer->addChild(engine::make<engine::Sprite>(dateName), firstDateOrder);
        // The dates follow the window's two factors, not the mean of them.
        date[i]->setScaleX(u.fx);
        date[i]->setScaleY(u.fy);
        date[i]->setAnchor({0.5f, 1});
        date[i]->setPosition(top);
        date[i]->setVisible(false);
    }
    // Page 1 on top: each later page one order lower, its date over it by order of adding.
    for (std::size_t i = 0; i < pages; ++i) {
        // Replaces the orders given when adding: page 1 gets 12 and page 12 gets 1. The back
        // stands at layout.z, 600 by default, so the leaves come to lie over it through the global
        // order that flip sets.
        const int z = static_cast<int>(pages - i);
        page[i]->setLocalZOrder(z);
        date[i]->setLocalZOrder(z);
    }
}

void CalendarPopup::open() const {
    backdrop->run(engine::fadeIn(0.5s));
    engine::Director::get().audio().play("pop_up_open.mp3");
    layer->run(engine::scaleTo(0.7s, 1));
}

void turnCalendarPages(engine::Node& owner, const CalendarLeaves& pages, const CalendarLeaves& dates,
                       std::function<void()> done) {
    const engine::Action fold = engine::sequence(engine::turnAboutXTo(pageTurn, foldedAway), engine::hide());
    // Page 1 turns as it is, seen or not; page 2 is the first to show as it turns.
    pages[0]->run(fold);
    dates[0]->run(fold);
    for (std::size_t k = 2; k <= lastTurned; ++k) {
        // Page 2 starts after 0.3 s and page 11 after 3 s; with its own 1 s turn, page 11 is
        // folded at 4 s.
        const engine::Action turn =
            engine::sequence(engine::delay(pageGap * static_cast<double>(k - 1)), engine::show(), fold);
        pages[k - 1]->run(turn);
        // done hangs on date 11 alone, so it runs once; an empty done is left out rather than
        // called.
        dates[k - 1]->run(k == lastTurned && done ? engine::sequence(turn, engine::call(done)) : turn);
    }
    owner.run(soundAfter(pageGap, "Page_Flip.mp3"));
}

void CalendarPopup::flip(std::function<void()> done) const {
    for (std::size_t i = 0; i < pages; ++i) {
        page[i]->setGlobalZOrder(pagesOverEverything);
        date[i]->setGlobalZOrder(pagesOverEverything);
    }
    turnCalendarPages(*layer, page, date, std::move(done));
}

}  // namespace game
