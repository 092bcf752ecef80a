#pragma once
// Level 2 begins in the flu patient's untidy bed-room: the bin comes up, eleven pieces of litter,
// the floor cloth and the dirty bed cover go into it, the bin leaves, and a clean sheet from the
// panel is laid on the bed and pulled up it with four taps. The next button then fades to the
// flu treatment.
//
// A panel-stage scene: its nodes keep their state in their opacity (and a litter item also in
// its rotation), and its stages and hints are tables run by the shared panel-stage routines.

#include <array>
#include <functional>
#include <memory>

#include "engine/effects.h"
#include "engine/input.h"
#include "engine/node.h"
#include "scenes/common/panel_stage.h"
#include "scenes/common/step_kit.h"
#include "scenes/common/touch_route.h"
#include "shell/design_units.h"

namespace game {

/// A litter item's opacity states; its rotation is 0 until it is binned, then 1 and its spin.
enum LitterState : int { LitterWaiting = 250, LitterAvailable = 255, LitterInHand = 254, LitterBinned = 253 };
/// The carried cloth's and cover's states; they are "not yet" again once in the bin.
enum CarriedState : int { CarriedNotYet = 252, CarriedAvailable = 255, CarriedInHand = 254 };
/// The floor cloth and the dirty cover show while their carried twin is not out.
enum LyingState : int { LyingShown = 255, LyingLifted = 0 };
/// The clean sheet on the panel.
enum PanelSheetState : int { SheetAvailable = 255, SheetInHand = 254, SheetLaid = 252 };
/// The sheet on the bed: flat, waiting for a tap, or just tapped.
enum BedSheetState : int { BedSheetFlat = 250, BedSheetWaiting = 255, BedSheetTapped = 254 };
/// The next button.
enum NextState : int { NextAvailable = 255, NextUsed = 254 };

/// The room's stages: the bin comes up for the clean-up, the panel with the clean sheet after it.
enum class RoomStage : int { Bin = 1, SheetPanel };
/// The room's drag hints; `None` shows none.
enum class RoomHint : int { None = 0, LitterToBin, CoverToBin, SheetToBed };

class FlueVew : public engine::Layer {
public:
    static constexpr std::size_t litterCount = 11;
    static constexpr int spreadingTaps = 4;

    FlueVew();
    ~FlueVew() override;
    /// A new scene holding a built bed-room; the scene table calls it for level 2.
    static std::unique_ptr<engine::Scene> createScene();
    /// A new built layer, or null when the layer cannot be set up.
    static std::unique_ptr<FlueVew> create();
    /// Builds the room; false only when the layer itself cannot be set up.
    bool init();

    /// Every touch is claimed: corner buttons, then litter, cloth, cover, sheet and taps.
    bool touchBegan(const engine::Touch& touch);
    /// The held thing follows the finger, and drops where it meets its zone.
    void touchMoved(const engine::Touch& touch);
    /// A thing let go off its zone flies home.
    void touchEnded(const engine::Touch& touch);
    /// Any key release opens the exit pop-up, unless one is open.
    void keyReleased(engine::KeyCode key);

    /// Brings the bin, or the panel with the clean sheet.
    void toolsComes(RoomStage stage);
    /// Starts a drag hint: litter to the bin, the cover to the bin or the sheet to the bed.
    void handAction(RoomHint hint);
    /// Ends the litter's touch lock.
    void touchmanage(float delay);
    /// One praise voice.
    void randomSound();
    /// The change sound, and a tool burst of `kind` (1 to 4).
    void ParticleCallTools(int kind);

    // --- the clean-up: one stretch a file ---------------------------------------------------------

    // Each stretch gives its rows (its pick-ups and taps, its drags, true on the drop, and the
    // early releases of what it carries) to the room's table; the step kit runs them.

    /// The litter: a piece picked (rows by data), dragged into the bin.
    bool dragLitter(engine::Vec2 p);
    steps::Rows<FlueVew> litterRows();
    /// The floor cloth and the dirty cover, lifted as their carried twins (rows by data) and
    /// carried to the bin; the bin then leaves.
    bool dragCloth(engine::Vec2 p);
    bool dragCover(engine::Vec2 p);
    steps::Rows<FlueVew> binRows();
    /// The clean sheet, taken from the panel (a row by data) onto the bed, and the four taps that
    /// spread it.
    bool dragSheet(engine::Vec2 p);
    bool tapBedSheet(engine::Vec2 p);
    steps::Rows<FlueVew> sheetRows();

    // --- what the stage tables call ---------------------------------------------------------------

    /// The bin is up: every piece of litter may be picked.
    void litterAvailable();
    /// Ends the litter's touch lock after `wait`; set again while pending, it starts over.
    void unlockAfter(engine::Seconds wait);
    /// Stops the drag hint: something was picked up.
    void stopHint() { panel::stopHint(*hintHand); }

    /// Where things drop into the bin, and the turn that marks a binned piece of litter.
    static constexpr engine::Vec2 binMouth{604.8f, 191.1f};
    static constexpr float binnedTurn = 1;
    static constexpr float lyingTurn = 0;  ///< a piece of litter not yet binned
    /// The clean sheet's place on the panel, its home.
    static constexpr engine::Vec2 panelSheetPlace{384.0f, 55.0f};
    /// The bed's drop zone for the sheet, twice the size of the bin's.
    static constexpr engine::Vec2 bedZonePlace{396.0f, 395.7f};
    static constexpr float bedZoneScale = 2;
    /// Where the next button comes in once the sheet is spread.
    static constexpr engine::Vec2 nextButtonPlace{670.8f, 947.4f};

    // --- the room's nodes, in the order they are added ----------------------------------------------

    DesignUnits units;
    engine::Sprite* background = nullptr;
    engine::Sprite* dirtyCover = nullptr;
    engine::Sprite* pillow = nullptr;
    engine::Sprite* floorCloth = nullptr;
    engine::Sprite* binBack = nullptr;
    engine::Sprite* carriedCover = nullptr;
    engine::Sprite* carriedCloth = nullptr;
    std::array<engine::Sprite*, litterCount> litter{};
    std::array<engine::Sprite*, litterCount> litterHomes{};
    engine::Sprite* binFront = nullptr;
    engine::Sprite* toolPanel = nullptr;
    engine::Sprite* panelSheet = nullptr;
    engine::Sprite* bedSheet = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* binZone = nullptr;
    engine::Sprite* bedZone = nullptr;
    engine::Sprite* hintHand = nullptr;
    engine::Sprite* tapHintHand = nullptr;
    engine::Sprite* levelButton = nullptr;
    /// The pictures of the sheet's four pulls, held from the start so that a tap does not wait for
    /// a whole screen's picture to be decoded.
    std::array<std::shared_ptr<engine::Texture>, spreadingTaps> sheetPulls{};

    // --- plain numbers ------------------------------------------------------------------------------

    engine::Vec2 touchPoint;
    int chosenItem = 1;  ///< 1 to 11: the litter item last picked
    int binnedCount = 0;
    int sheetTaps = 0;
    int touchLock = 0;  ///< 1 from a litter pick until `touchmanage`

    panel::ToolBursts toolBursts;
    engine::ParticleSystem* sparkle = nullptr;
    /// Things let go off their zone, on their way home; a pick-up drops its own thing's flight.
    ToolReturns returns;

    /// The chosen litter item's sprite.
    [[nodiscard]] engine::Sprite& chosen() const { return *litter[static_cast<std::size_t>(chosenItem - 1)]; }

private:
    void buildRoom();
    void buildLitter();
    void buildPanelAndZones();
    void holdSheetPulls();
    // The corner buttons, tested first on every touch; true when the exit pop-up is open.
    bool cornerButtons(engine::Vec2 p);
    // The touch's steps, in the layer's space: every pick-up and tap, every drag, the lift.
    void takeTouch(engine::Vec2 p);
    void dragTools(engine::Vec2 p);
    void liftAt(engine::Vec2 p);
    bool carryToBin(engine::Sprite& carried, engine::Vec2 p);
    void dropIntoBin(engine::Sprite& thing, engine::Vec2 where, bool spins,
                     std::function<void()> afterBurst = {});
    void binLeaves();

    // Every pick-up, tap, drag and early release, the stretches joined in playing order; made
    // once the room's nodes exist.
    steps::Rows<FlueVew> rows_;
    steps::StepKit<FlueVew> kit_{*this, panel::stageWiring(&FlueVew::returns, &FlueVew::stopHint)};
    TouchRoute<FlueVew> route_{*this,
                               kit_,
                               {.cornerButtons = &FlueVew::cornerButtons,
                                .begin = &FlueVew::takeTouch,
                                .drag = &FlueVew::dragTools,
                                .releaseAt = &FlueVew::liftAt,
                                .letsGoOnPause = false}};
};

}  // namespace game
