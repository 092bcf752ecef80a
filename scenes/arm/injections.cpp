// The injection game: a tap on the plate opens the pop-up of three coloured lines; each syringe
// goes to its own line's ring, in any order, and a wrong ring costs a red flash and a wait.

#include <array>
#include <vector>

#include "engine/director.h"
#include "scenes/arm/stretches.h"
#include "scenes/common/level_routines.h"
#include "scenes/common/scene_kit.h"
#include "scenes/common/tool_moves.h"

namespace game {
namespace {

using namespace arm;
using namespace std::chrono_literals;

// Entry 0 is the red line, 1 the green, 2 the blue: their syringes, rings and dots alike.
constexpr std::size_t red = 0;
constexpr std::size_t green = 1;
// Blue has no constant of its own; the code writes its index as 2.
constexpr std::size_t lines = 3;
constexpr Vec2 syringeTip{-93, -60};

struct Line {
    Vec2 injection;          ///< where a syringe dropped on its ring lands
    std::vector<Vec2> run;   ///< the dot's way up the line after a right drop
    engine::Seconds leg;     ///< each move of that way
    const char* wrongBurst;  ///< the burst of a wrong drop on its ring
    Vec2 burstAt;
};
// Line holds a vector, so the table cannot be constexpr; it is built once, on the first call, and
// callers share it by reference.
const std::array<Line, lines>& lineTable() {
    static const std::array<Line, lines> table{{
        {{645.6f, 564.3f},
         {{504, 704.9f}, {487.2f, 876.2f}, {380, 1100}},
         1s,
         "rednaspar.plist",
         {532.8f, 503.9f}},
        {{262.8f, 556.2f}, {{133.2f, 758.1f}, {30, 1100}}, 1.5s, "greennaspar.plist", {150, 494}},
        {{412.8f, 557.1f},
         {{397.2f, 731.9f}, {445.2f, 863.5f}, {458.4f, 1100}},
         1s,
         "bluenaspar.plist",
         {296.4f, 489.5f}},
    }};
    return table;
}

// Each syringe's frames, full to empty, and the rings it is tested against, its own first.
constexpr std::array<std::array<const char*, 4>, lines> syringeFrames{{
    {"injection_use_04qox.png", "injection_use_03qox.png", "injection_use_02qox.png",
     "injection_use_01qox.png"},
    {"injection_use_0001qox.png", "injection_use_0002qox.png", "injection_use_0003qox.png",
     "injection_use_0004qox.png"},
    {"Green_injection_Use1qox.png", "Green_injection_Use2qox.png", "Green_injection_Use3qox.png",
     "Green_injection_Use4qox.png"},
}};
// The first ring met wins, so a tip that overlaps two rings at once counts as a right drop if one
// of them is the syringe's own.
constexpr std::array<std::array<std::size_t, lines>, lines> ringOrder{{{0, 1, 2}, {1, 2, 0}, {2, 1, 0}}};
constexpr int allInjected = 3;

engine::Action frames(std::size_t syringe) {
    const auto& f = syringeFrames[syringe];
    return engine::animate({f[0], f[1], f[2], f[3]}, 0.5s);
}

// Mode 1 lets the syringes be used; syringeDrag sets 10 while a drop plays out, so a second
// syringe cannot cut in.
bool picking(const ArmsurgeryView& s) { return s.syringeMode == 1; }

}  // namespace

arm::Rows arm::injections(ArmsurgeryView& s) {
    Rows r;
    steps::tap(r, ArmStep::PlateTap, &ArmsurgeryView::plateTap);
    // Tested red, green, blue.
    for (std::size_t k = 0; k < lines; ++k) {
        // The three rows share one step and one drag handler, so the syringe in use is told by its
        // thumb's opacity, not by the row.
        tool(r, {.waiting = ArmStep::Injections,
                 .picked = s.syringeThumbs[k],
                 .drag = &ArmsurgeryView::syringeDrag,
                 .inUse = s.syringes[k],
                 .loop = &ArmsurgeryView::syringeLoop,
                 .loopFile = "injection_levels11.mp3",
                 .then =
                     [](ArmsurgeryView& a) {
                         for (std::size_t i = 0; i < lines; ++i) {
                             // The callback captures nothing, so it looks for the lifted thumb
                             // itself and starts the syringe from that thumb's place.
                             if (a.syringeThumbs[i]->opacity() == held::inHand) {
                                 a.syringes[i]->setPosition(a.syringeThumbs[i]->position());
                             }
                         }
                     },
                 .dueWhile = &picking});
    }
    return r;
}

bool ArmsurgeryView::plateTap(Vec2 p) {
    // The first tap changes the plate's opacity to held::inHand, so a second tap fails this test
    // and cannot open the pop-up twice.
    if (!plate->boundingBox().contains(p) || plate->opacity() != held::free) return false;
    hint.stop();
    touchLock = 1;
    play("button_touch.mp3");
    plate->setOpacity(held::inHand);
    injectionPopup->run(arm::popupOpens(units));
    syringeThumbs[red]->run(engine::sequence(engine::delay(1s), rise()));
    syringeThumbs[green]->run(engine::sequence(engine::delay(1.5s), rise(false)));
    syringeThumbs[2]->run(engine::sequence(engine::delay(2s), rise(false)));
    // The last thumb starts to rise at 2 s; the step, the mode and the rings wait until 3 s. The
    // rings are children of the scene, not of the pop-up, so they have to be shown separately.
    run(later(3s, [this] {
        stepCode = code(ArmStep::Injections);
        syringeMode = 1;
        lineRings[red]->setVisible(true);
        lineRings[2]->setVisible(true);
        lineRings[green]->setVisible(true);
    }));
    // This is the member function arm(); written before ::, as in arm::popupOpens, the same word
    // means the namespace.
    arm("touchmanage", 3s);
    return true;
}

bool ArmsurgeryView::syringeDrag(Vec2 p) {
    // k = lines stands for no syringe in hand, and met below uses the same mark for no ring
    // touched; both leave before indexing an array.
    std::size_t k = lines;
    for (std::size_t i = 0; i < lines; ++i) {
        if (syringeThumbs[i]->opacity() == held::inHand) k = i;
    }
    if (k == lines) return false;
    engine::Sprite& syringe = *syringes[k];
    syringe.setPosition(p);
    probe->setPosition(p + syringeTip);
    std::size_t met = lines;
    for (std::size_t j : ringOrder[k]) {
        // Overlap is the whole test: a hidden ring would still count, so hiding a finished ring is
        // not enough to rule it out.
        if (probe->boundingBox().intersects(lineRings[j]->boundingBox())) {
            met = j;
            break;
        }
    }
    if (met == lines) return false;
    const Line& line = lineTable()[met];
    auto& audio = engine::Director::get().audio();
    syringeThumbs[k]->setOpacity(held::used);
    syringeMode = 10;
    lineRings[met]->setVisible(false);
    syringe.run(hop(pt(line.injection.x, line.injection.y)));
    run(later(1s, [this, &audio, k] {
        audio.resume(syringeLoop);
        syringes[k]->run(frames(k));
    }));
    // The dot grows from 1 to 3 s on the ring that was met, right or wrong; a wrong drop shrinks
    // it again at 5 s.
    lineDots[met]->run(engine::sequence(engine::delay(1s), engine::scaleTo(2s, units.scale())));
    if (met == k) {
        ++injectionCount;
        std::vector<engine::Action> way;
        for (Vec2 at : line.run) way.push_back(engine::moveTo(line.leg, pt(at.x, at.y)));
        // The climb starts when the growth ends and lasts 3 s on each line, three legs of 1 s or
        // two of 1.5 s. It ends at 6 s, a second after the next syringe may be used, at y 1100,
        // above the 1024 high design screen.
        lineDots[met]->run(engine::sequence(engine::delay(3s), engine::sequence(std::move(way))));
        run(later(3s, [this, &audio] { audio.stop(syringeLoop); }));
        run(later(4s, [this, k] {
            appreciate_sound();
            // Ends with show, unlike a wrong drop: the spent syringe stays out until endInjections
            // sinks it, while its thumb keeps the used opacity.
            syringes[k]->run(engine::sequence(moveWith(0.5s, home, "return_tool.mp3"), engine::show()));
        }));
        // The first two right drops give the mode back. The third leaves it at 10, so picking()
        // stays false, and queues the hand action instead.
        if (injectionCount < allInjected) {
            run(later(5s, [this, met] {
                lineRings[met]->setVisible(true);
                // The finished ring is parked because the overlap test above does not look at
                // visibility.
                park(*lineRings[met]);
                syringeMode = 1;
            }));
            arm("touchmanage", 5s);
        } else {
            injectionCount = 5;
            handactionAfter(*this, 5s, 103);
        }
        return true;
    }
    // A wrong ring: the red flash for 3 s, the ring's own burst, and the syringe free again at 5 s.
    redScreen->run(engine::sequence(engine::show(), engine::delay(3s), engine::hide()));
    run(later(3s, [this, &audio, k, met] {
        audio.stop(syringeLoop);
        const Line& l = lineTable()[met];
        injectionBursts[met] = addChild(engine::make<engine::ParticleSystem>(l.wrongBurst), 100);
        injectionBursts[met]->setPosition(pt(l.burstAt.x, l.burstAt.y));
        injectionBursts[met]->setScale(units.scale());
        injectionBursts[met]->setVisible(true);
        // Just the red syringe on the green ring adds this sound; the other wrong pairs show their
        // burst without it.
        if (k == red && met == green) play("starTouch.mp3");
    }));
    run(later(4s, [this, k] {
        syringes[k]->run(engine::sequence(moveWith(0.5s, home, "return_tool.mp3"), engine::hide()));
    }));
    run(later(4.5s, [this, k] { syringeThumbs[k]->setVisible(true); }));
    // Undoes the drop so that the same syringe can be tried again: the full picture replaces the
    // empty last frame, and injectionCount was not touched.
    run(later(5s, [this, k, met] {
        syringeMode = 1;
        syringeThumbs[k]->setOpacity(held::free);
        lineDots[met]->setScale(0);
        lineRings[met]->setVisible(true);
        syringes[k]->setPicture(syringeFrames[k][0]);
    }));
    arm("touchmanage", 5s);
    return true;
}

// The pictures on the arm are changed at once, while the pop-up is still open; it closes at 3 s
// and the closing step starts at 4 s.
void ArmsurgeryView::endInjections() {
    injectionCount = 10;
    syringeMode = 10;
    // The index is spelled std::size_t{2} because the items of a braced list in a range for must
    // share one type.
    for (std::size_t k : {green, std::size_t{2}, red}) lineRings[k]->setVisible(false);
    for (std::size_t k : {green, std::size_t{2}, red}) lineDots[k]->setVisible(false);
    fullCut->setVisible(true);
    openedCut->setVisible(false);
    plate->setVisible(false);
    // One index serves the screws, marks and rings, so the three arrays must keep the same length.
    for (std::size_t k = 0; k < screws.size(); ++k) {
        screws[k]->setVisible(false);
        holeMarks[k]->setVisible(false);
        holeRings[k]->setVisible(false);
    }
    tapPoint = pt(628.8f, 287.5f);
    opener->setVisible(true);
    run(later(1s, [this] {
        play("coloring_selected.mp3");
        burst("end_part.plist", pt(384, 512), 100);
        syringes[red]->run(arm::sink());
        syringes[2]->run(arm::sink(false));
        syringes[green]->run(arm::sink(false));
    }));
    arm("appreciate_sound", 2s);
    run(later(3s, [this] { injectionPopup->run(arm::popupCloses()); }));
    run(later(4s, [this] {
        handaction(2);
        stepCode = code(ArmStep::CloseFirst);
        opener->setOpacity(held::free);
        touchmanage();
    }));
}

}  // namespace game
