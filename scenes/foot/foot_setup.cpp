// The leg care's set-up: every node built once, in drawing order, with its picture, place, scale
// and first state. Stage tools wait 1000 below their places on the panel; the pop-up views wait
// closed, and each lies in the drawing order where its tools and rings draw over it.

#include <span>

#include "scenes/common/build_kit.h"
#include "scenes/common/panel_stage.h"
#include "scenes/common/scene_kit.h"
#include "scenes/foot/foot_care_view.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// These shifts are the second part of a Place, kept apart from the point itself, so the first part
// still reads as the spot the node belongs on and only the shift has to be undone when it arrives.
constexpr engine::Vec2 below1000{0, -1000};
constexpr engine::Vec2 right1000{1000, 0};
constexpr engine::Vec2 left800{-800, 0};
constexpr engine::Vec2 left1200{-1200, 0};
constexpr engine::Vec2 above1000{0, 1000};

// Shared by the main panel and the four pop-up panels, so each of them belongs at the same spot
// and the tools placed for one fit the others.
constexpr engine::Vec2 panelPlace{390.0f, 145.1f};
// Both the thumbnail and the tool in use take this point for the cotton, the tissue and the
// stitchers, so a swap between the two pictures does not jump.
constexpr engine::Vec2 panelToolPlace{384.0f, 64.9f};
constexpr engine::Vec2 scissorsPlace{386.4f, 65.8f};
// Serves both ice bags and also the two tubes in use, the pimple one and the heel one. Moving it
// moves all four.
constexpr engine::Vec2 bagPlace{387.6f, 104.6f};
constexpr engine::Vec2 tubeBackPlace{364.8f, 55.0f};
constexpr engine::Vec2 tubeCapPlace{302.4f, 110.0f};
// Half of a 768 by 1024 design page; full-screen pictures are centred on it.
constexpr engine::Vec2 screenMiddle{384, 512};

// Entry k goes with picture k + 1. The plasters are placed by hand near these points, plaster1 by
// the first cut and plaster2 by the second, so a cut that moves needs its plaster moved too.
constexpr std::array<engine::Vec2, 2> cutPlaces{{{609.6f, 349.7f}, {396.0f, 878.9f}}};
constexpr std::array<engine::Vec2, 5> scratchPlaces{
    {{610.8f, 439.9f}, {355.2f, 506.6f}, {462.0f, 719.3f}, {228.0f, 839.2f}, {388.8f, 958.2f}}};
// Six stains against five scratches, so the indices do not match all the way. Stains 0, 1 and 2
// lie on scratches 0, 1 and 2, stain 3 has no scratch near it, and stains 4 and 5 lie on scratches
// 3 and 4.
constexpr std::array<engine::Vec2, 6> bloodPlaces{{{609.6f, 445.3f},
                                                   {352.8f, 508.4f},
                                                   {459.6f, 716.6f},
                                                   {328.8f, 744.6f},
                                                   {226.8f, 838.3f},
                                                   {393.6f, 958.2f}}};
constexpr std::array<engine::Vec2, 4> pimplePlaces{
    {{487.2f, 411.0f}, {495.6f, 620.2f}, {194.4f, 772.5f}, {337.2f, 966.3f}}};
// The first pimple's ring stands 50 to the left of it.
constexpr std::array<engine::Vec2, 4> pimpleRingPlaces{
    {{437.2f, 411.0f}, {495.6f, 620.2f}, {194.4f, 772.5f}, {337.2f, 966.3f}}};
constexpr std::array<engine::Vec2, 4> creamPlaces{
    {{486.0f, 397.5f}, {495.6f, 603.9f}, {194.4f, 759.0f}, {337.2f, 950.1f}}};
// Added to a pimple's place to set its tap hint up and to the right: the first pimple at (487.2,
// 411.0) gets its hand at (577.2, 461.0).
constexpr engine::Vec2 tapHintBeside{90, 50};
constexpr std::array<engine::Vec2, 2> redFingerPlaces{{{279.6f, 883.4f}, {168.0f, 677.0f}}};
constexpr std::array<engine::Vec2, 4> vinePlaces{
    {{512.4f, 333.5f}, {501.6f, 453.4f}, {408.0f, 459.7f}, {468.0f, 693.2f}}};
// Where the marker hand points, which is not always the middle of the vine's picture: vine 2 is
// centred at (501.6, 453.4) but marked at (649.2, 429.1). The zones below follow the markers,
// differing only for vine 2, by 9.9 in height.
constexpr std::array<engine::Vec2, 4> vineMarkerPlaces{
    {{512.4f, 333.5f}, {649.2f, 429.1f}, {312.0f, 506.6f}, {519.6f, 688.7f}}};
constexpr std::array<engine::Vec2, 4> vineZonePlaces{
    {{512.4f, 333.5f}, {649.2f, 439.0f}, {312.0f, 506.6f}, {519.6f, 688.7f}}};
// Used twice, for the splinters and for their rings, so a ring cannot drift off its splinter when
// a place is edited.
constexpr std::array<engine::Vec2, 7> splinterPlaces{{{354.0f, 531.8f},
                                                      {463.2f, 730.1f},
                                                      {397.2f, 957.3f},
                                                      {326.4f, 749.1f},
                                                      {264.0f, 633.7f},
                                                      {228.0f, 840.1f},
                                                      {612.0f, 450.7f}}};
constexpr engine::Vec2 binPlace{138.0f, 212.7f};
// A point in the plucker's own space, not on the page, as the held splinters are its children.
constexpr engine::Vec2 heldSplinter{44.4f, 146.8f};
constexpr engine::Vec2 pluckerBackPlace{115.2f, 82.9f};
constexpr std::array<engine::Vec2, 3> lensPlaces{{{235.2f, 60.4f}, {399.6f, 88.3f}, {558.0f, 59.5f}}};

// What the set-up words hand every node: the scene's units.
struct Builder {
    // Held by reference, so a Builder must not outlive the view. Each build method makes its own
    // as a local.
    engine::Node& scene;
    const DesignUnits& u;

    // For nodes inside a pop-up or another sprite: the child then moves, scales and closes with
    // its parent.
    engine::Sprite* sprite(engine::Node& parent, std::string_view picture, Place p,
                           Scale s = design()) const {
        return addSprite(parent, picture, p, s, u);
    }
    engine::Sprite* sprite(std::string_view picture, Place p, Scale s = design()) const {
        return addSprite(scene, picture, p, s, u);
    }
    // Opacity and visibility are set apart because they say different things: opacity is the state
    // the touch tests read, visibility is whether it draws. A state such as 250 out of 255 still
    // looks almost solid, so it does not hide anything by itself.
    engine::Sprite* waiting(std::string_view picture, Place p, int opacity, bool shown = true,
                            Scale s = design()) const {
        engine::Sprite* n = sprite(picture, p, s);
        n->setOpacity(opacity);
        n->setVisible(shown);
        return n;
    }
    // Leaves the opacity as it was built, so the node carries no special state mark, unlike one
    // made by `waiting`.
    engine::Sprite* hidden(std::string_view picture, Place p, Scale s = design()) const {
        engine::Sprite* n = sprite(picture, p, s);
        n->setVisible(false);
        return n;
    }
    // A ring pulsing between 0.9 and 1, hidden and not yet in play.
    engine::Sprite* ring(engine::Node& parent, Place p) const {
        engine::Sprite* r = sprite(parent, "Round.png", p);
        r->setOpacity(foot::NotYet);
        r->setVisible(false);
        // The pulse is started here once, so the stage that needs the ring only has to place it,
        // show it and set its state.
        r->run(pulse(0.9f, 1));
        return r;
    }
    // A small pointing hand that pulses between `a` and `b` times the design scale: a marker.
    engine::Sprite* marker(Place p, float a, float b, int z = 0) const {
        // The draw order `z` is passed on for the pimple tap hints, which use 1 to stay above
        // siblings at 0 even when those are added later. The vine markers keep 0.
        auto* m = scene.addChild(engine::make<engine::Sprite>("Hand_Indicator.png"), z);
        place(*m, p, u);
        m->setScale(0.5f * u.scale());
        m->setOpacity(foot::NotYet);
        m->setVisible(false);
        // One beat lasts 0.6 s. The targets are absolute, hence the factor of the design scale in
        // both. The hand starts at 0.5, so with a = 0.6 it grows at once, while with a = 0.5 the
        // first 0.3 s shows no change.
        m->run(engine::forever(
            engine::sequence(engine::scaleTo(0.3s, a * u.scale()), engine::scaleTo(0.3s, b * u.scale()))));
        return m;
    }
    // The picture is never meant to be seen; what counts is its bounding box, which `touched` and
    // `overlaps` read without asking whether the node is visible. `k` enlarges that box: 2 doubles
    // both sides.
    engine::Sprite* zone(Place p, float k = 1) const {
        engine::Sprite* z = sprite("CloseSelected.png", p, design(k));
        z->setVisible(false);
        return z;
    }
};

/// A stitching pop-up's pins, hidden until stitched, at `places`; a pin past them gets no place.
void addStitchPins(const Builder& b, engine::Layer& popup, std::span<const engine::Vec2> places,
                   footCareView::Sprites10& pins) {
    // The loop runs over the pins, not the places, so all ten entries point at a sprite even when
    // fewer places are given. With seven places, k = 7, 8 and 9 take the empty Place.
    for (std::size_t k = 0; k < pins.size(); ++k) {
        pins[k] = b.sprite(popup, "legcare_popup_stitching_pin.png",
                           k < places.size() ? Place{places[k]} : Place{});
        pins[k]->setOpacity(foot::NotYet);
        pins[k]->setVisible(false);
    }
}

/// A pop-up's full-screen picture, waiting unseen until the pop-up opens.
engine::Sprite* popupArt(const Builder& b, engine::Node& view, const char* picture) {
    engine::Sprite* art = b.sprite(view, picture, {screenMiddle});
    // Only marks the state. What keeps the picture out of sight is the closed view around it.
    art->setOpacity(foot::NotYet);
    return art;
}

}  // namespace

// Siblings with the same draw order draw in the order they are added, so moving a line here moves
// its sprite in front of or behind others. Some lines also depend on earlier ones: the held
// splinters need the plucker as their parent, and the name aliases need their arrays filled.
void footCareView::buildStage() {
    const Builder b{*this, units};
    legShadow = b.sprite("legcare_feet_view_leg_shadow.png", {{375.6f, 537.2f}});
    leg = b.sprite("legcare_feet_view_leg.png", {{444.0f, 603.9f}});
    mainToolPanel = b.sprite("legcare_penal.png", {panelPlace, below1000});
    tissueDust = b.sprite("legcare_tissue_dust.png", {{414.0f, 581.4f}});
    for (std::size_t k = 0; k < legCut.size(); ++k) {
        legCut[k] = b.waiting(numbered("legcare_leg_cut_%d.png", static_cast<int>(k) + 1), {cutPlaces[k]},
                              foot::NotYet);
    }
    // Added after the cuts so that it covers the first one. The two cut pieces further down use
    // exactly the same centre, so replacing the whole bandage with them shows no shift.
    whiteBandage = b.sprite("legcare_White_Bandage.png", {{603.6f, 332.6f}});
    for (std::size_t k = 0; k < scratch.size(); ++k) {
        scratch[k] = b.waiting(numbered("legcare_scratch_%d.png", static_cast<int>(k) + 1),
                               {scratchPlaces[k]}, foot::NotYet);
    }
    // Added after the scratches, so the blood hides them until it is cleared.
    for (std::size_t k = 0; k < blood.size(); ++k) {
        blood[k] = b.waiting(numbered("legcare_blood_%d.png", static_cast<int>(k) + 1), {bloodPlaces[k]},
                             foot::NotYet);
    }
    for (std::size_t k = 0; k < pimple.size(); ++k) {
        const int n = static_cast<int>(k) + 1;
        // The fourth pimple, its ring and its tap hint wait 1000 to the right; its dark twin not.
        const engine::Vec2 away = k == 3 ? right1000 : engine::Vec2{};
        // The dark twin goes in first and lies under the normal pimple at the same place, so it
        // can show only once the upper one gives way.
        pimpleDark[k] =
            b.waiting(numbered("legcare_dirty_pimple_%d_dark.png", n), {pimplePlaces[k]}, foot::NotYet);
        pimple[k] =
            b.waiting(numbered("legcare_dirty_pimple_%d.png", n), {pimplePlaces[k], away}, foot::NotYet);
        pimpleCream[k] = b.sprite("legcare_tube_cream.png", {creamPlaces[k]});
        // Scale 0 makes the blob invisible while it stays in place. With the anchor at the middle
        // of the bottom edge, it grows upwards from its point instead of spreading both ways.
        pimpleCream[k]->setScale(0);
        pimpleCream[k]->setAnchor({0.5f, 0});
        pimpleRing[k] = b.ring(*this, {pimpleRingPlaces[k], away});
        pimpleTapHint[k] = b.marker({pimplePlaces[k] + tapHintBeside, away}, 0.6f, 0.5f, 1);
    }
    for (std::size_t k = 0; k < redFinger.size(); ++k) {
        redFinger[k] = b.waiting(numbered("legcare_feet_view_leg_red_finger_%d.png", static_cast<int>(k) + 1),
                                 {redFingerPlaces[k]}, foot::NotYet);
    }
    for (std::size_t k = 0; k < vine.size(); ++k) {
        vine[k] = b.waiting(numbered("vine_%d.png", static_cast<int>(k) + 1), {vinePlaces[k]}, foot::NotYet);
        vineMarker[k] = b.marker({vineMarkerPlaces[k]}, 0.5f, 0.6f);
        vineZone[k] = b.zone({vineZonePlaces[k]});
        // `zone` only hides the node, so the state is set here; a hidden zone can still be tested
        // for its state and its box.
        vineZone[k]->setOpacity(foot::NotYet);
    }
    pluckerThumb = b.sprite("legcare_plucker_thumb.png", {{445.2f, 60.4f}, below1000});
    // The back of the bin goes in before the bin's splinters and the front after them, so a
    // splinter shown there is drawn between the two halves.
    dustbinBack = b.sprite("legcare_dustbin_02.png", {{64.8f, 94.6f}, left800});
    for (std::size_t k = 0; k < splinter.size(); ++k) {
        splinter[k] = b.sprite(numbered("glass_%d.png", static_cast<int>(k) + 1), {splinterPlaces[k]});
    }
    for (std::size_t k = 0; k < splinterRing.size(); ++k) {
        splinterRing[k] = b.ring(*this, {splinterPlaces[k]});
        // All seven wait hidden at one shared point over the bin, to the right of it and higher
        // up, each with the picture of the splinter of the same index.
        binSplinter[k] = b.hidden(numbered("glass_%d.png", static_cast<int>(k) + 1), {binPlace});
    }
    dustbinFront = b.sprite("legcare_dustbin_01.png", {{67.2f, 95.5f}, left800});
    plucker = b.hidden("plucker_1.png", {{384.0f, 82.9f}, below1000});
    for (std::size_t k = 0; k < pluckedSplinter.size(); ++k) {
        // One of each splinter rides hidden in the plucker, so showing the matching one is enough
        // to make it look picked up, and it follows the tool without any code of its own.
        pluckedSplinter[k] =
            b.sprite(*plucker, numbered("glass_%d.png", static_cast<int>(k) + 1), {heldSplinter});
        pluckedSplinter[k]->setVisible(false);
    }
    // Added after the held splinters, so this part of the plucker draws over them and the splinter
    // looks gripped.
    pluckerBack = b.sprite(*plucker, "plucker_back.png", {pluckerBackPlace});
    pluckerBack->setVisible(false);
    pluckerZone = b.zone({{179.2f, 465.2f}});
    scissorsThumb = b.sprite("2panal_scisser.png", {scissorsPlace, below1000});
    scissors = b.hidden("2scissor_01.png", {scissorsPlace, below1000});
    // Its place in the list puts the pop-up over the leg and the tools added so far, and under the
    // ice bags that follow.
    buildIcePopup();
    stage23IceBag = b.sprite("legcare_iBag_use.png", {bagPlace, below1000});
    // Same picture and same place as the bag above, but a separate node, because opacity is the
    // state and each bag needs its own.
    stage2IceBag = b.sprite("legcare_iBag_use.png", {bagPlace, below1000});
    injection = b.sprite("injection_use_01.png", {{399.6f, 90.1f}, below1000});
    tubeBack = b.sprite("legcare_tube_back.png", {tubeBackPlace, below1000});
    tube = b.hidden("legcare_tube_youse.png", {bagPlace, below1000});
    // The number 252 means something else on other nodes: a squeezing tube, or an injection
    // waiting for a tap. A state can only be read together with the node it is on.
    tubeCap = b.waiting("legcare_tube_up.png", {tubeCapPlace, below1000}, foot::CapInert);
    cottonThumb = b.sprite("legcare_cotton_thumb.png", {panelToolPlace, below1000});
    cotton = b.sprite("legcare_cotton_youse.png", {panelToolPlace, below1000});
    // The loop variable is a reference to the pointer, so the sprites land in the array; a plain
    // copy would leave the five entries null. All five strips lie stacked on one spot below the
    // panel.
    for (engine::Sprite*& strip : bandageThumb)
        strip = b.sprite("legcare_bandage_thumb.png", {panelToolPlace, below1000});
    // A second name for the same sprite, not a copy. It has to follow the loop, or it would be
    // null.
    firstStrip = bandageThumb[0];
    buildDesignPopup();
    scissorsThumb2 = b.sprite("2panal_scisser.png", {scissorsPlace, below1000});
    // The order here is piece 2, scissors, piece 1, so the blades are drawn between the two pieces
    // of the bandage while they cut.
    cutBandage2 = b.waiting("legcare_White_Bandage_2.png", {{603.6f, 332.6f}}, foot::NotYet, false);
    scissors2 = b.hidden("2scissor_01.png", {scissorsPlace, below1000});
    cutBandage1 = b.waiting("legcare_White_Bandage_1.png", {{603.6f, 332.6f}}, foot::NotYet, false);
    magnifierThumb = b.sprite("legcare_Magnifying_glass_thumb.png", {{408.0f, 74.8f}, below1000});
    buildMagnifierPopup();
    // Added after the pop-up, as are the lenses, so that panel and tools stay in front of the open
    // view.
    magnifierPopupPanel = b.sprite("legcare_penal.png", {panelPlace, below1000});
    for (std::size_t k = 0; k < lensThumb.size(); ++k) {
        const std::string picture =
            numbered("legcare_Magnifying_glass_thumb_%d.png", static_cast<int>(k) + 1);
        lensThumb[k] = b.waiting(picture, {lensPlaces[k], below1000}, foot::NotYet);
        // The home never leaves the lens's on-screen place and is fully transparent. It has the
        // same picture as the thumbnail, so its position and box tell where the lens belongs while
        // the thumbnail is elsewhere.
        lensHome[k] = b.waiting(picture, {lensPlaces[k]}, 0);
    }
    lens1 = lensThumb[0];
    lens2 = lensThumb[1];
    lens3 = lensThumb[2];
    tissueThumb = b.sprite("legcare_tissue_thumb.png", {panelToolPlace, below1000});
    tissue = b.hidden("legcare_tissue_youse.png", {panelToolPlace, below1000});
    // Thumbnails A and C are added before their pop-ups and are covered when those open; B and D
    // come after them and lie on the pop-up's own panel.
    stitcherThumbA = b.sprite("legcare_stitching_machine_thumb.png", {panelToolPlace, below1000});
    buildFirstStitchPopup();
    stitchPopupPanel1 = b.sprite("legcare_penal.png", {panelPlace, below1000});
    // Made by `hidden`, not `ring`, so it has neither the pulse nor the NotYet mark. It stands
    // just past the last pin, (548.4, 584.1) against (536.4, 576.9); pinRing2 does the same beyond
    // its seventh pin.
    pinRing1 = b.hidden("Round.png", {{548.4f, 584.1f}});
    stitcherThumbB = b.sprite("legcare_stitching_machine_thumb.png", {panelToolPlace, below1000});
    stitcher1 = b.sprite("stitching_machine_youse.png", {panelToolPlace, below1000});
    stitcherThumbC = b.sprite("legcare_stitching_machine_thumb.png", {panelToolPlace, below1000});
    buildSecondStitchPopup();
    stitchPopupPanel2 = b.sprite("legcare_penal.png", {panelPlace, below1000});
    pinRing2 = b.hidden("Round.png", {{582.0f, 567.9f}});
    stitcherThumbD = b.sprite("legcare_stitching_machine_thumb.png", {panelToolPlace, below1000});
    stitcher2 = b.sprite("legcare_stitching_machine_youse.png", {panelToolPlace, below1000});
    // Already lies at its final place over the first cut, fully transparent, so putting the
    // plaster on needs no move, only a change of opacity. plaster2 waits the same way over the
    // second cut.
    plaster1 = b.waiting("legcare_plaster_youse_1.png", {{604.8f, 324.5f}}, 0);
    plasterThumb1 = b.sprite("legcare_plaster_thumb.png", {panelToolPlace, below1000});
    plaster2 = b.waiting("legcare_plaster_youse_2.png", {{384.0f, 881.6f}}, 0, true, perAxis());
    plasterThumb2 = b.sprite("legcare_plaster_thumb.png", {panelToolPlace, below1000});
    buildHeelPopup();
    heelPopupPanel = b.sprite("legcare_penal.png", {panelPlace, below1000});
    heelCream = b.sprite("aedi_cream.png", {{298.8f, 110.9f}, below1000}, perAxis());
    heelCreamCap = b.sprite("aedi_cream_cap.png", {{313.2f, 194.7f}, below1000}, perAxis());
    heelCotton =
        b.waiting("aedi_cream_cotton.png", {{501.6f, 74.8f}, below1000}, foot::CottonInert, true, perAxis());
    heelTissueThumb = b.sprite("legcare_tissue_thumb.png", {panelToolPlace, below1000});
    heelTissue = b.hidden("legcare_tissue_youse.png", {panelToolPlace, below1000});
    heelTubeBack = b.sprite("legcare_tube_back.png", {tubeBackPlace, below1000});
    heelTube = b.hidden("legcare_tube_youse.png", {bagPlace, below1000});
    constexpr std::array<engine::Vec2, 2> heelSpots{{{384.0f, 470.5f}, {462.0f, 471.4f}}};
    // The spots work like the pimple creams: scale 0 and a bottom anchor, so each grows upwards
    // from its point. The ring is added after its spot and draws over it.
    for (std::size_t k = 0; k < heelCreamSpot.size(); ++k) {
        heelCreamSpot[k] = b.sprite("legcare_tube_cream.png", {heelSpots[k]});
        heelCreamSpot[k]->setScale(0);
        heelCreamSpot[k]->setAnchor({0.5f, 0});
        // The second ring waits 1000 above its spot.
        heelRing[k] = b.ring(*this, {heelSpots[k], k == 1 ? above1000 : engine::Vec2{}});
    }
    heelTubeCap = b.waiting("legcare_tube_up.png", {tubeCapPlace, below1000}, foot::CapInert);
    buildClockLayer();
}

// Adds what belongs to no single stage: the touch probes, the hint hands, the progress bar and the
// corner buttons.
void footCareView::buildTail() {
    const Builder b{*this, units};
    tipProbe = b.zone({{600.0f, 184.8f}});
    // Twice the usual size for a wider target, and parked off to the left, where no lens dragged
    // over the page can meet it.
    lensZone = b.zone({{344.4f, 697.7f}, left1200}, 2);
    const panel::HintHands hands = panel::addHintHands(*this, units, {111.6f, 79.3f});
    // `stopHint` dereferences this pointer without a check, so no touch may be handled before this
    // line has run.
    hintHand = hands.hand;
    secondHintHand = hands.tapHand;

    barFrame = b.sprite("back.png", {{698.4f, 511.1f}, {-1000, 0}});
    // A child of the frame, so moving the frame in from the left brings the bar along.
    bar = barFrame->addChild(engine::make<engine::ProgressBar>("top.png"), 2);
    bar->setPosition(at(*this, {37.2f, 30.6f}));
    // With a change rate of 0 across and 1 upwards, only the height follows the percentage, and
    // the midpoint's 0 keeps the bottom edge fixed: at 50 the lower half shows. The midpoint's 1
    // has no effect while the rate across is 0.
    bar->setMidpoint({1, 0});
    bar->setBarChangeRate({0, 1});
    bar->setPercentage(100);
    bar->setAnchor({0.1f, 0});

    levelButton = b.sprite("flue_level_button.png", {{62.4f, 964.5f}});
    moreGamesButton = b.sprite("flue_Moregames.png", {moreGamesFarAway});
    // At x = 1500 it is well right of the 768 wide page. Its pulse already runs, so bringing it in
    // takes only a move.
    nextButton = b.sprite("flue_next_button.png", {{1500, 477.7f}});
    nextButton->run(engine::forever(
        engine::sequence(engine::scaleTo(0.5s, 1.1f * units.scale()), engine::scaleTo(0.5s, units.scale()))));
}

// The ice pop-up: its backdrop, table, tray, bag and the six cubes with their landings.
void footCareView::buildIcePopup() {
    const Builder b{*this, units};
    icePopup = panel::addPopup(*this);
    iceBackdrop = popupArt(b, *icePopup, "legcare_iTrans_Bg.png");
    iceTable = b.sprite(*icePopup, "KVTJ_iTable_Ice.png", {{396.0f, 74.8f}});
    iceTable->setOpacity(foot::NotYet);
    iceTray = b.sprite(*icePopup, "legcare_iTray.png", {{121.2f, 98.3f}});
    // Starts at 252, not NotYet like its neighbours, so the tray's state differs from theirs from
    // the beginning.
    iceTray->setOpacity(foot::Armed);
    // The bag is drawn twice with one picture at one place. The cubes are added between this copy
    // and iceBagFront, so they appear to lie inside it.
    iceBagBack = b.sprite(*icePopup, "legcare_ibag01.png", {{614.4f, 190.2f}});
    iceBagBack->setOpacity(foot::NotYet);
    constexpr std::array<engine::Vec2, 6> landings{{{672.0f, 105.5f},
                                                    {586.8f, 113.6f},
                                                    {538.8f, 112.7f},
                                                    {667.2f, 157.7f},
                                                    {558.0f, 161.4f},
                                                    {614.4f, 167.7f}}};
    for (std::size_t k = 0; k < trayIce.size(); ++k) {
        trayIce[k] = b.sprite(*icePopup, "legcare_iice_use.png", {{124.8f, 148.7f}});
        trayIce[k]->setVisible(false);
        bagIce[k] = b.sprite(*icePopup, "legcare_iice_use.png", {{124.8f, 148.7f}});
        bagIce[k]->setVisible(false);
        // Replaces the tray position given two lines earlier: the bag cube ends at its landing,
        // while its tray twin stays at the tray. Cube 1 thus has one node at (124.8, 148.7) and
        // one at (672.0, 105.5).
        place(*bagIce[k], {landings[k]}, units);
    }
    iceBagFront = b.sprite(*icePopup, "legcare_ibag01.png", {{614.4f, 190.2f}});
    iceBagFront->setOpacity(foot::NotYet);
    iceRingThumb = b.sprite(*icePopup, "legcare_iRing_thumb.png", {{362.4f, 91.9f}});
    iceRingThumb->setOpacity(foot::NotYet);
}

// The design pop-up: its backdrop, card and the ten plaster designs in two rows.
void footCareView::buildDesignPopup() {
    const Builder b{*this, units};
    designPopup = addChild(engine::make<engine::Layer>());
    // Scale 0 is the closed state; `openPopup` grows the view from there.
    designPopup->setScale(0);
    designBackdrop = popupArt(b, *designPopup, "legcare_bandage_popup_black_page.png");
    designCard = popupArt(b, *designPopup, "legcare_bandage_popup.png");
    constexpr std::array<float, 5> upperRow{147.6f, 266.4f, 394.8f, 512.4f, 633.6f};
    constexpr std::array<float, 5> lowerRow{126.0f, 234.0f, 362.4f, 478.8f, 606.0f};
    for (std::size_t k = 0; k < bandageDesign.size(); ++k) {
        // The first five designs fill the upper row and the rest the lower: k = 4 gives (633.6,
        // 608.7), k = 5 starts again with lowerRow[0] at (126.0, 411.0).
        const engine::Vec2 p =
            k < 5 ? engine::Vec2{upperRow[k], 608.7f} : engine::Vec2{lowerRow[k - 5], 411.0f};
        bandageDesign[k] =
            b.sprite(*designPopup, numbered("legcare_bandage_youse_%d.png", static_cast<int>(k) + 1), {p});
        bandageDesign[k]->setOpacity(foot::NotYet);
    }
}

// The magnifier pop-up: the close-up of the leg, its seven germs and the lens frame.
void footCareView::buildMagnifierPopup() {
    const Builder b{*this, units};
    magnifierPopup = panel::addPopup(*this);
    closeUpBackground = b.sprite(*magnifierPopup, "legcare_foot_view_bg.png", {screenMiddle});
    closeUpBackground->setOpacity(0);
    // Child of the background, unlike the big and medium legs, so it moves and scales with the
    // background. It still gets its own opacity of 0.
    smallLeg = b.sprite(*closeUpBackground, "legcare_small_leg.png", {{391.2f, 626.5f}});
    smallLeg->setOpacity(0);
    bigLeg = b.sprite(*magnifierPopup, "legcare_big_leg.png", {{403.2f, 636.4f}});
    bigLeg->setOpacity(0);
    mediumLeg = b.sprite(*magnifierPopup, "legcare_medium_leg.png", {{403.2f, 636.4f}});
    mediumLeg->setOpacity(0);
    constexpr std::array<engine::Vec2, 7> germPlaces{{{448.8f, 838.3f},
                                                      {243.6f, 707.6f},
                                                      {562.8f, 566.1f},
                                                      {315.6f, 465.1f},
                                                      {457.2f, 680.6f},
                                                      {490.8f, 411.0f},
                                                      {168.0f, 571.5f}}};
    for (std::size_t k = 0; k < germ.size(); ++k) {
        const std::string picture = numbered("legcare_germs_%d.png", static_cast<int>(k) + 1);
        germ[k] = b.sprite(*magnifierPopup, picture, {germPlaces[k]});
        // The germ is hidden by its size, because its opacity already holds the state. The twin is
        // the other way round: full size at the same place, but transparent.
        germ[k]->setScale(0);
        germ[k]->setOpacity(foot::NotYet);
        germTwin[k] = b.sprite(*magnifierPopup, picture, {germPlaces[k]});
        germTwin[k]->setOpacity(0);
    }
    // Added last, so the frame of the glass draws over the legs and the germs.
    magnifierFrame = b.sprite(*magnifierPopup, "legcare_Magnifying_glass_popup.png", {screenMiddle});
    magnifierFrame->setOpacity(foot::NotYet);
}

// The first stitching pop-up: its backdrop, leg and ten pins.
void footCareView::buildFirstStitchPopup() {
    const Builder b{*this, units};
    firstStitchPopup = panel::addPopup(*this);
    stitchBackdrop1 = popupArt(b, *firstStitchPopup, "legcare_bandage_popup_black_page.png");
    stitchLeg1 = popupArt(b, *firstStitchPopup, "legcare_popup_stitching_leg_1.png");
    constexpr std::array<engine::Vec2, 10> pins{{{249.6f, 457.0f},
                                                 {282.0f, 460.6f},
                                                 {313.2f, 468.7f},
                                                 {342.0f, 476.8f},
                                                 {373.2f, 488.6f},
                                                 {404.4f, 501.2f},
                                                 {439.2f, 516.5f},
                                                 {470.4f, 534.5f},
                                                 {502.8f, 554.4f},
                                                 {536.4f, 576.9f}}};
    addStitchPins(b, *firstStitchPopup, pins, stitchPin1);
}

// The second stitching pop-up: its backdrop, leg and seven pins.
void footCareView::buildSecondStitchPopup() {
    const Builder b{*this, units};
    secondStitchPopup = panel::addPopup(*this);
    stitchBackdrop2 = popupArt(b, *secondStitchPopup, "legcare_bandage_popup_black_page.png");
    stitchLeg2 = popupArt(b, *secondStitchPopup, "legcare_popup_stitching_leg_2.png");
    constexpr std::array<engine::Vec2, 7> pins{{{290.4f, 496.7f},
                                                {337.2f, 495.8f},
                                                {384.0f, 501.2f},
                                                {430.8f, 513.8f},
                                                {477.6f, 527.3f},
                                                {525.6f, 547.2f},
                                                {566.4f, 563.4f}}};
    // Pins 8 to 10 get no place and stay at the layer's origin, never shown.
    addStitchPins(b, *secondStitchPopup, pins, stitchPin2);
}

// The heel pop-up: its backdrop, card, the heel and its dirt.
void footCareView::buildHeelPopup() {
    const Builder b{*this, units};
    heelPopup = panel::addPopup(*this);
    heelBackdrop = popupArt(b, *heelPopup, "legcare_bandage_popup_black_page.png");
    heelCard = popupArt(b, *heelPopup, "aedi_popup.png");
    heel = b.sprite(*heelPopup, "aedi.png", {{394.8f, 497.6f}}, perAxis());
    // Same centre as the heel and added after it, so the dirt lies exactly on top once its opacity
    // is raised.
    heelDirt = b.sprite(*heelPopup, "aedi_drity.png", {{394.8f, 497.6f}}, perAxis());
    heelDirt->setOpacity(0);
}

// The healing clock, waiting left of the screen.
void footCareView::buildClockLayer() {
    const Builder b{*this, units};
    clockLayer = addChild(engine::make<engine::Layer>());
    // This view is put away by position, not by scale 0 like the pop-ups: it keeps its full size
    // and `clockIn` brings it to (0, 0).
    clockLayer->setPosition({-1000, 0});
    clockLayer->setScale(units.scale());
    clockFace = b.sprite(*clockLayer, "legcare_clock_bg.png", {{160.8f, 368.7f}});
    clockHand2 = b.sprite(*clockLayer, "legcare_clock_point_02.png", {{156.0f, 366.0f}});
    // The anchor is the point a hand turns about. This one pivots a tenth in from its left edge,
    // clockHand1 a tenth up from its bottom edge; with the default middle anchor they would spin
    // like propellers.
    clockHand2->setAnchor({0.1f, 0.5f});
    clockHand1 = b.sprite(*clockLayer, "legcare_clock_point_01.png", {{157.2f, 363.3f}});
    clockHand1->setAnchor({0.5f, 0.1f});
    // Added last to cover the pivots of both hands.
    clockCentre = b.sprite(*clockLayer, "legcare_clock_point.png", {{157.2f, 362.4f}});
}

}  // namespace game
