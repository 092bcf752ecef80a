// The nose surgery played as a child would: take the tool that has come into the panel and bring
// its working end where the hint goes, dip the cotton before rubbing, tap the cut where the arrow
// jumps, put the gun into the bobbing hand, tap it and sweep it down the cut; in the germ game tap
// the germ that wanders, in the magnifier drag the laser onto a germ. It aims by reading the
// scenes and never writes to them.

#include "tests/kit/nose_player.h"

#include <algorithm>
#include <optional>

#include "scenes/nose/germ_kill.h"
#include "scenes/nose/magnifier.h"
#include "shell/corner_buttons.h"
#include "shell/hint_layer.h"
#include "tests/kit/level_table.h"

namespace testkit {
namespace {

using game::Nose_Surgery;
namespace nose = game::nose;

// The level button: a stray finger there would open the exit pop-up.
const engine::Rect levelButton{{90, 880}, {180, 144}};

constexpr double lookAgain = 0.5;
constexpr float rubReach = 10;
constexpr int rubStrokes = 150;
constexpr float gunSweepSpeed = 300;
constexpr float knifeSpeed = 300;
constexpr float gunProbeBelow = 90;

// Where each held tool's working end is from the finger: its use offset and its tip offset.
constexpr std::array<Vec2, 19> tipFromFinger{{{0, 0},
                                              {25, 134},
                                              {0, 140},
                                              {180, -12},
                                              {-192, -75},
                                              {5, 150},
                                              {180, -12},
                                              {-200, -149},
                                              {180, 30},
                                              {-180, 30},
                                              {-200, 30},
                                              {-125, -90},
                                              {-190, 0},
                                              {0, 50},
                                              {-5, 10},
                                              {-95, 130},
                                              {0, 0},
                                              {0, 50},
                                              {0, 50}}};

std::size_t slot(int n) { return static_cast<std::size_t>(n); }

Vec2 middleOf(const engine::Node& n) {
    const engine::Rect b = n.boundingBox();
    return n.parent()->toWorldSpace({b.origin.x + b.size.width / 2, b.origin.y + b.size.height / 2});
}

// The finger for tool `n` whose working end must reach `target` (a point of the surgery's layer).
Vec2 fingerFor(const Nose_Surgery& s, int n, Vec2 target) { return noseFinger(s, n, target); }

// The due tool's thumbnail is in the panel and free: the child takes it.
bool ready(const engine::Sprite& thumb) { return showsOnScreen(thumb) && thumb.tag() == nose::pending; }

// Which tool has come last: the highest whose thumbnail has left its waiting place.
int dueTool(const Nose_Surgery& s) {
    for (int n = nose::toolCount; n >= 1; --n) {
        if (s.Tool_Thumb[slot(n)]->position().x > -499) return n;
    }
    return 1;
}

// How many of items 1 to `last` `done` holds of: the work a child sees done so far.
template <std::size_t N, class Done>
int countDone(const std::array<engine::Sprite*, N>& items, std::size_t last, Done done) {
    int count = 0;
    for (std::size_t k = 1; k <= last; ++k) count += done(*items[k]) ? 1 : 0;
    return count;
}

// A thing to pluck is still in the open nose while it shows there at rest; plucked, it falls away.
// Before the nose opens none shows, and the plucker waits.
bool stillInNose(const engine::Sprite& item) { return showsOnScreen(item) && item.runningActions() == 0; }

// A dipped cotton rests soaked by its bottle, to be taken there; before the dip only its thumbnail
// shows, and a cotton let go on its way flies back into it.
bool soakedCotton(const Nose_Surgery& s, int n) {
    const engine::Sprite& cotton = *s.Tool_Use[slot(n)];
    return showsOnScreen(cotton) && cotton.runningActions() == 0;
}

int surgeryStep(const Nose_Surgery& s) {
    const int n = dueTool(s);
    const int tag = s.Cut_Anim->tag();
    if (n == 9 && tag == nose::cutOpening) return 95;
    if (n == 15 && tag == nose::cutClosing) return 155;
    switch (n) {
        case 3:
        case 6:
            return 10 * n + (soakedCotton(s, n) ? 1 : 0);
        case 10:
            return 100 +
                   countDone(s.Plucker_Use, 3, [](const engine::Sprite& item) { return !stillInNose(item); });
        case 11:
            // A drilled line is gone once the drill has run along it.
            return 110 +
                   countDone(s.Drill_Line, 2, [](const engine::Sprite& line) { return !line.isVisible(); });
        case 18:
            return 180 + countDone(s.Bandage, 2, [](const engine::Sprite& b) { return b.isVisible(); });
        case 15:
            return 150 +
                   countDone(s.Cream, 2, [](const engine::Sprite& spot) { return spot.opacity() == 255; });
        case 16:
            return 160 + s.Gun_State;
        default:
            return 10 * n;
    }
}

Gesture toolTo(const Nose_Surgery& s, int n, Vec2 target) {
    const engine::Sprite& thumb = *s.Tool_Thumb[slot(n)];
    if (!ready(thumb)) return idle(lookAgain);
    return drag(thumb, {fingerFor(s, n, target)});
}

Gesture rubWith(const Nose_Surgery& s, const engine::Node& tool, int n, Vec2 target) {
    return rub(tool, fingerFor(s, n, target), rubReach, rubStrokes);
}

// The cotton dipped: it rests soaked by its bottle, and is taken there to rub the coat.
Gesture rubCoat(const Nose_Surgery& s, int n, const engine::Sprite& coat) {
    const engine::Sprite& cotton = *s.Tool_Use[slot(n)];
    const engine::Sprite& thumb = *s.Tool_Thumb[slot(n)];
    if (!showsOnScreen(cotton) || thumb.tag() != nose::pending || cotton.runningActions() != 0)
        return idle(lookAgain);
    return rubWith(s, cotton, n, coat.position());
}

Gesture rubTool(const Nose_Surgery& s, int n, Vec2 target) {
    const engine::Sprite& thumb = *s.Tool_Thumb[slot(n)];
    if (!ready(thumb)) return idle(lookAgain);
    return rubWith(s, thumb, n, target);
}

// A tap on the cut where the arrow jumps.
Gesture tapCut(const Nose_Surgery& s) {
    if (!showsOnScreen(*s.hints->arrow())) return idle(lookAgain);
    return tap(*s.Cut_Anim).hintedBy(*s.hints->arrow());
}

Gesture knife(const Nose_Surgery& s) {
    const engine::Sprite& thumb = *s.Tool_Thumb[7];
    if (!ready(thumb)) return idle(lookAgain);
    // Down the whole line from its top, one point after another, and a little further: where an
    // earlier stroke stopped short, the knife goes over the part already cut on its way.
    std::vector<Vec2> via;
    for (const engine::Sprite* point : s.Cut_Point) via.push_back(fingerFor(s, 7, point->position()));
    via.push_back(via.back() + Vec2{0, -20});
    return drag(thumb, via).atSpeed(knifeSpeed).hintedBy(*s.hints->hand());
}

template <std::size_t N>
std::optional<Vec2> firstPending(const std::array<engine::Sprite*, N>& items, std::size_t from,
                                 std::size_t to) {
    for (std::size_t k = from; k <= to; ++k) {
        if (items[k]->tag() == nose::pending) return items[k]->position();
    }
    return std::nullopt;
}

Gesture pluck(const Nose_Surgery& s) {
    const auto item = firstPending(s.Plucker_Use, 1, 3);
    if (!item) return idle(lookAgain);
    return toolTo(s, 10, *item);
}

Gesture drill(const Nose_Surgery& s) {
    for (int k = 1; k <= 2; ++k) {
        const engine::Sprite& line = *s.Drill_Line[slot(k)];
        if (line.tag() != nose::pending) continue;
        const engine::Rect b = line.boundingBox();
        return toolTo(s, 11, {b.origin.x + b.size.width / 2, b.origin.y + b.size.height / 2});
    }
    return idle(lookAgain);
}

Gesture cream(const Nose_Surgery& s) {
    for (int k = 1; k <= 2; ++k) {
        if (s.Cream[slot(k)]->opacity() != 255) return rubTool(s, 15, s.Cream_Pos[slot(k)]);
    }
    return idle(lookAgain);
}

// The gun goes where the hint ends, into the bobbing hand.
Gesture gunIntoHand(const Nose_Surgery& s) {
    const engine::Sprite& thumb = *s.Tool_Thumb[16];
    if (!ready(thumb)) return idle(lookAgain);
    return drag(thumb, {s.toWorldSpace(s.at(447, 640))});
}

Gesture tapGun(const Nose_Surgery& s) {
    if (!showsOnScreen(*s.Dummy_Dot) || s.Dummy_Dot->runningActions() != 0) return idle(lookAgain);
    return tap(*s.Dummy_Dot);
}

// Down the cut from the gun, as the hand showed, to past the last mark. A gun left lower than
// the next mark is first brought back up above it.
Gesture sweep(const Nose_Surgery& s) {
    // The next mark is the first the gun has not yet put a stitch on.
    const auto next = std::find_if(s.Stich.begin(), s.Stich.end(),
                                   [](const engine::Sprite* mark) { return !mark->isVisible(); });
    if (!showsOnScreen(*s.Dummy_Dot) || next == s.Stich.end()) return idle(lookAgain);
    const Vec2 gun = middleOf(*s.Dummy_Dot);
    // The muzzle's probe stands 90 below the finger.
    const float below = s.at(0, gunProbeBelow).y;
    const float nextY = s.toWorldSpace((*next)->position()).y - below;
    const float last = s.toWorldSpace(s.Stich.back()->position()).y - below;
    const float top = std::max(gun.y, nextY + 20);
    const float end = std::max(5.0f, last - 20);
    return drag(gun, {{gun.x, top}, {gun.x, end}}).atSpeed(gunSweepSpeed);
}

Gesture bandage(const Nose_Surgery& s) {
    const auto place = firstPending(s.Bandage, 1, 2);
    if (!place || s.Busy_Node->runningActions() != 0) return idle(lookAgain);
    return toolTo(s, 18, *place);
}

std::optional<Gesture> surgeryGesture(const Nose_Surgery& s, int step) {
    switch (step) {
        case 10:
            return toolTo(s, 1, s.at(331.78f, 426.79f));
        case 20:
            return toolTo(s, 2, s.at(379.9f, 673.97f));
        case 30:
            return toolTo(s, 3, s.at(512, 212));
        case 31:
            return rubCoat(s, 3, *s.Tool3_Dirt);
        case 40:
            return toolTo(s, 4, s.Tool3_Dirt_Pos);
        case 50:
            return toolTo(s, 5, s.at(401, 527));
        case 60:
            return toolTo(s, 6, s.at(521, 137));
        case 61:
            return rubCoat(s, 6, *s.Tool6_Dirt);
        case 70:
            return knife(s);
        case 80:
            return toolTo(s, 8, s.at(356, 530));
        case 90:
            return toolTo(s, 9, s.at(442, 530));
        case 95:
        case 155:
            return tapCut(s);
        case 100:
        case 101:
        case 102:
            return pluck(s);
        case 110:
        case 111:
            return drill(s);
        case 120:
            return rubTool(s, 12, s.Tool12_Dirt_Pos);
        case 130:
            return toolTo(s, 13, s.Tool13_Use_Pos);
        case 140:
            return toolTo(s, 14, s.Tool14_Dirt_Pos);
        case 150:
        case 151:
            return cream(s);
        case 160:
            return gunIntoHand(s);
        case 161:
            return tapGun(s);
        case 162:
            return sweep(s);
        case 170:
            return toolTo(s, 17, s.at(405, 497));
        case 180:
        case 181:
            return bandage(s);
        default:
            return std::nullopt;
    }
}

// The germ that is out: a tap on it once it has left the big germ's mouth.
std::optional<Gesture> germGesture(const game::Nose_Germ_Kill& g) {
    if (g.Germ_Count >= game::Nose_Germ_Kill::germCount) return std::nullopt;
    const engine::Sprite& germ = *g.Germ[slot(g.Germ_Count)];
    if (germ.opacity() != 255 || germ.scaleX() < g.units.scale() * 0.9f || !showsOnScreen(germ))
        return idle(lookAgain);
    return tap(germ);
}

// The laser from its panel onto the first germ still wandering.
std::optional<Gesture> laserGesture(const game::Nose_Magnifier& m) {
    if (!showsOnScreen(*m.Laser_Thumb) || m.Laser_Thumb->tag() != -1 || showsOnScreen(*m.Laser_Use))
        return idle(lookAgain);
    for (const engine::Sprite* germ : m.Germ) {
        if (germ->tag() != -1 || germ->scaleX() < 0.9f) continue;
        // The laser's tip stands 240 to the left of the finger.
        const Vec2 finger = m.toWorldSpace(germ->position() + Vec2{240, -5});
        if (!insideScreen(finger)) continue;
        return drag(*m.Laser_Thumb, {finger});
    }
    return idle(lookAgain);
}

const game::coin_panal* cornerOf(const engine::Scene& running) {
    if (const auto* s = layerOf<Nose_Surgery>(running)) return s->corner;
    if (const auto* g = layerOf<game::Nose_Germ_Kill>(running)) return g->corner;
    if (const auto* m = layerOf<game::Nose_Magnifier>(running)) return m->corner;
    return nullptr;
}

}  // namespace

const Nose_Surgery* noseOf(const engine::Scene& running) { return layerOf<Nose_Surgery>(running); }

Vec2 noseFinger(const Nose_Surgery& s, int n, Vec2 target) {
    return s.toWorldSpace(target - tipFromFinger[slot(n)]);
}

int noseStep(const engine::Scene& running) {
    if (const auto* g = layerOf<game::Nose_Germ_Kill>(running)) return 200 + g->Germ_Count;
    if (const auto* m = layerOf<game::Nose_Magnifier>(running)) return 300 + m->Germ_Kills;
    if (const auto* s = noseOf(running)) return surgeryStep(*s);
    return -1;
}

Table<engine::Scene> noseTable() {
    std::vector<Row<engine::Scene>> rows;
    for (int step : {10,  20,  30,  31,  40,  50,  60,  61,  70,  80,  90,  95,  100, 101, 102,
                     110, 111, 120, 130, 140, 150, 151, 155, 160, 161, 162, 170, 180, 181}) {
        rows.emplace_back(step, [step](const engine::Scene& running) -> std::optional<Gesture> {
            const Nose_Surgery* s = noseOf(running);
            return s ? surgeryGesture(*s, step) : std::nullopt;
        });
    }
    for (int caught = 0; caught < game::Nose_Germ_Kill::germCount; ++caught) {
        rows.emplace_back(200 + caught, [](const engine::Scene& running) -> std::optional<Gesture> {
            const auto* g = layerOf<game::Nose_Germ_Kill>(running);
            return g ? germGesture(*g) : std::nullopt;
        });
    }
    for (int zapped = 0; zapped < game::Nose_Magnifier::germCount; ++zapped) {
        rows.emplace_back(300 + zapped, [](const engine::Scene& running) -> std::optional<Gesture> {
            const auto* m = layerOf<game::Nose_Magnifier>(running);
            return m ? laserGesture(*m) : std::nullopt;
        });
    }
    return {
        .scene = "Nose_Surgery",
        .step = noseStep,
        .done =
            [](const engine::Scene& running) {
                const Nose_Surgery* s = noseOf(running);
                return s && s->Tool_Thumb[18]->tag() == nose::placed;
            },
        .tools =
            [](const engine::Scene& running) {
                std::vector<ToolCheck> tools;
                const Nose_Surgery* s = noseOf(running);
                if (!s) return tools;
                for (int n : {1, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 18}) {
                    tools.push_back({"tool " + std::to_string(n), s->Tool_Use[slot(n)], std::nullopt});
                }
                tools.push_back({"stitch gun", s->Dummy_Dot, std::nullopt});
                return tools;
            },
        .rows = std::move(rows),
        .exitNo = [](const engine::Scene& running) { return exitPopupNo(cornerOf(running)); },
        .keepOut = {levelButton},
        .covers = {"Nose_Germ_Kill", "Nose_Magnifier"},
    };
}

Table<engine::Scene> noseTableUntil(int step) {
    Table<engine::Scene> table = noseTable();
    table.done = [step](const engine::Scene& running) { return noseStep(running) == step; };
    return table;
}

}  // namespace testkit
