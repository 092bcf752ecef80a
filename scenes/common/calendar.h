#pragma once
// The healing calendar: a pop-up of a calendar whose pages, each with its date, fold away one
// after another while the days pass. Built hidden at scale 0; the level opens it, flips it and
// closes it.

#include <array>
#include <functional>

#include "engine/node.h"
#include "shell/design_units.h"

namespace game {

/// Where a level hangs its calendar, in design units.
struct CalendarLayout {
    engine::Vec2 back{424, 562};           ///< the calendar's back
    engine::Vec2 pageTop{371.6f, 683.7f};  ///< where the pages and dates hang by their top middle
    int z = 600;                           ///< the pop-up's draw order on its level
};

/// A calendar's twelve pages, or their twelve dates, page 1 first.
using CalendarLeaves = std::array<engine::Sprite*, 12>;

/// The days pass: page 1 folds away at once about its top edge, pages 2 to 11 show and fold
/// 0.3 s apart, 1 s each, each date with its page, and each goes out of sight once folded.
/// "Page_Flip.mp3" plays once on `owner`, with the first turn that can be seen; `done`, when
/// given, runs as date 11 has folded, 4 s from now. Page 12 stays as it is. A level whose page 1
/// is in sight shows it itself.
void turnCalendarPages(engine::Node& owner, const CalendarLeaves& pages, const CalendarLeaves& dates,
                       std::function<void()> done = {});

struct CalendarPopup {
    static constexpr std::size_t pages = 12;

    engine::Layer* layer = nullptr;
    engine::Sprite* backdrop = nullptr;
    engine::Sprite* back = nullptr;
    CalendarLeaves page{};
    CalendarLeaves date{};

    /// Builds the calendar on `parent` at scale 0: backdrop, back, and twelve hidden pages and
    /// dates, page 1 on top and each date over its own page.
    void build(engine::Node& parent, const CalendarLayout& layout, const DesignUnits& u);
    /// The backdrop fades in, "pop_up_open.mp3" plays and the calendar grows to full size in 0.7 s.
    void open() const;
    /// Lifts pages and dates over everything and turns them (`turnCalendarPages`, on the
    /// pop-up's layer); `done` runs as date 11 has folded, 4 s from now. Page 12 stays hidden.
    void flip(std::function<void()> done) const;
};

}  // namespace game
