// The target markers: spinning rings on spots a tool must reach and bobbing pointers beside items
// to rub. All are made hidden and already moving, so a step that shows one finds it in motion.

#include <array>

#include "scenes/common/markers.h"
#include "scenes/hand/hand_surgery.h"

namespace game {
namespace {

using engine::Vec2;

template <std::size_t N>
using Points = std::array<Vec2, N>;

// The back cuts get a ring for their cream and another for their band-aid, on the same spots.
constexpr Points<4> backCutSpots{
    {{293.999f, 538.141f}, {477.599f, 330.817f}, {557.999f, 818.479f}, {605.999f, 531.577f}}};
constexpr Points<4> frontBandaidSpots{
    {{225.599f, 456.113f}, {369.599f, 306.479f}, {556.799f, 389.409f}, {547.199f, 771.606f}}};
// On the scene, not in the nail pop-up: they stay put while the pop-up scales.
constexpr Points<2> extraPartSpots{{{323.999f, 643.606f}, {454.799f, 632.789f}}};
// Pointers sit 30 right and 30 above their item (25 right for the blood).
constexpr Points<4> backBloodPointerSpots{
    {{562.599f, 697.775f}, {191.799f, 531.915f}, {512.199f, 511.183f}, {311.799f, 778.901f}}};
constexpr Points<7> backDustPointerSpots{{{657.599f, 531.183f},
                                          {4163.199f, 772.760f},
                                          {4506.799f, 823.239f},
                                          {458.399f, 370.733f},
                                          {308.399f, 726.789f},
                                          {365.999f, 550.113f},
                                          {440.399f, 866.507f}}};
constexpr Points<4> backGlassSpots{
    {{331.199f, 583.211f}, {473.999f, 358.761f}, {555.599f, 826.591f}, {639.599f, 580.253f}}};
constexpr Points<4> backStoneSpots{
    {{537.599f, 687.775f}, {166.799f, 521.915f}, {487.199f, 501.183f}, {286.799f, 768.901f}}};
constexpr Vec2 stoneWoundSpot{419.999f, 453.409f};
constexpr Points<2> injectionMarks{{{655.199f, 719.324f}, {542.399f, 514.704f}}};
constexpr Points<2> iceMarks{{{274.799f, 870.760f}, {557.999f, 880.676f}}};
constexpr Points<2> bandageCutSpots{{{437.999f, 599.437f}, {285.599f, 487.662f}}};
constexpr Points<4> glassSpots{
    {{160.799f, 608.451f}, {530.399f, 689.577f}, {277.199f, 873.465f}, {453.599f, 830.197f}}};
constexpr Points<4> stoneSpots{
    {{565.199f, 935.662f}, {178.799f, 518.310f}, {293.999f, 761.690f}, {430.799f, 677.859f}}};
constexpr Points<7> dustPointerSpots{{{685.199f, 632.141f},
                                      {334.799f, 603.296f},
                                      {274.799f, 372.535f},
                                      {496.799f, 377.042f},
                                      {315.599f, 743.014f},
                                      {513.599f, 598.789f},
                                      {443.999f, 895.352f}}};
constexpr Points<4> bloodPointerSpots{
    {{590.199f, 945.662f}, {203.799f, 528.310f}, {318.999f, 771.690f}, {455.799f, 687.859f}}};
constexpr Points<4> creamSpots{
    {{129.599f, 555.268f}, {530.399f, 661.634f}, {273.599f, 860.845f}, {419.999f, 783.324f}}};
constexpr Points<4> creamRubPointerSpots{
    {{159.599f, 585.268f}, {560.399f, 691.634f}, {303.599f, 890.845f}, {449.999f, 813.324f}}};
constexpr Vec2 injuredFingerSpot{392.399f, 729.239f};  // the x-ray, the cutter and the staple gun
constexpr Points<2> fingerPartSpots{{{388.799f, 602.141f}, {391.199f, 540.845f}}};
constexpr Points<5> germMarks{{{310.799f, 583.211f},
                               {425.999f, 673.352f},
                               {465.599f, 493.972f},
                               {459.599f, 400.225f},
                               {334.799f, 386.704f}}};
constexpr float germRingScale = 0.5f;
constexpr Vec2 nailSpot{427.199f, 957.296f};
constexpr Vec2 nailPopupSpot{381.599f, 733.746f};
constexpr Vec2 iceTraySpot{614.399f, 249.690f};
// Above the ice pop-up (order 3), so that its last drop spot can be seen.
constexpr int iceTrayRingOrder = 4;

}  // namespace

void Hand_Surgery::buildMarkers() {
    const DesignUnits& u = units;
    const float ds = u.scale();
    auto rings = [&](auto& into, const auto& spots, float k = 1) {
        for (std::size_t i = 0; i < spots.size(); ++i)
            into[i] = addTargetRing(*this, u.at(spots[i].x, spots[i].y), u.fx * k, u.fy * k);
    };
    auto pointers = [&](auto& into, const auto& spots) {
        for (std::size_t i = 0; i < spots.size(); ++i)
            into[i] = addPointer(*this, u.at(spots[i].x, spots[i].y), u);
    };
    auto ring = [&](Vec2 at) { return addTargetRing(*this, u.at(at.x, at.y), ds, ds); };

    rings(backBandaidRings, backCutSpots);
    rings(bandaidRings, frontBandaidSpots);
    rings(extraPartRings, extraPartSpots);
    rings(backCreamRings, backCutSpots);
    pointers(backBloodPointers, backBloodPointerSpots);
    pointers(backDustPointers, backDustPointerSpots);
    rings(backGlassRings, backGlassSpots);
    rings(backStoneRings, backStoneSpots);
    stoneWoundRing = ring(stoneWoundSpot);
    rings(injectionRings, injectionMarks);
    rings(iceRings, iceMarks);
    rings(bandageRings, bandageCutSpots);
    rings(glassRings, glassSpots);
    rings(stoneRings, stoneSpots);
    pointers(dustPointers, dustPointerSpots);
    pointers(bloodPointers, bloodPointerSpots);
    rings(creamRings, creamSpots);
    pointers(creamRubPointers, creamRubPointerSpots);
    xrayRing = ring(injuredFingerSpot);
    rings(fingerPartRings, fingerPartSpots);
    rings(germRings, germMarks, germRingScale);
    stapleRing = ring(injuredFingerSpot);
    nailRing = ring(nailSpot);
    nailPopupRing = ring(nailPopupSpot);
    iceTrayRing = ring(iceTraySpot);
    iceTrayRing->setLocalZOrder(iceTrayRingOrder);
}

}  // namespace game
