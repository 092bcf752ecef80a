// The knee surgery: played by the test player through touches alone, cleanly and under mischief,
// and the rules of its step machine that a clean play does not reach.

#include <gtest/gtest.h>

#include "app/globals.h"
#include "tests/kit/mischief.h"
#include "tests/knee_fixture.h"

namespace {

using game::code;
using testkit::Knee;
using testkit::Vec2;
using Step = game::KneeStep;

TEST(KneeLevel, Debug) {
    Knee g;
    const testkit::Outcome o = g.play(testkit::kneeTableUntil(Step::Retractor));
    (void)o;
    g.waitUntil([&] { return g.s().touchLock == 0; }, 10);
    const auto& s = g.s();
    for (auto* r : s.retractors) {
        auto b = r->boundingBox();
        std::printf("retractor %f %f %f %f vis %d world %f %f\n", b.origin.x, b.origin.y, b.size.width, b.size.height,
                    r->isVisible(), testkit::centreOf(*r).x, testkit::centreOf(*r).y);
    }
    g.h.tap(testkit::centreOf(*s.retractors[0]));
    std::printf("code after tap %d\n", s.stepCode);
    std::printf("wound scale %f popup flag %d lock %d\n", s.woundLayer->scaleX(), s.popupFlag, s.touchLock);
}

}  // namespace
namespace {
TEST(KneeLevel, Debug2) {
    testkit::Knee g;
    const testkit::Outcome o = g.play(testkit::kneeTable());
    std::printf("%s\ncode %d lock %d\n", o.summary().c_str(), g.s().stepCode, g.s().touchLock);
}
}  // namespace
