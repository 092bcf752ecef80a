#pragma once
// The front of the foot: three grazes creamed and covered with bandages, a plaster spread over
// them while the healing clock turns, and four stickers on top. A nail cutter and a cream bowl
// have their stages too; the treatment's own start never reaches them (`startWithNails` does).
// Nothing opens it and it leads nowhere; it is played by opening it by name.
//
// There is no step code: each tool's opacity, and each target's rotation, is its state, and every
// touch runs every test in the same order, gated only by those states. A stage's tools wait 1000
// below the screen and come and go together (`toolsComes`, `toolsGoes`).

#include <vector>

#include "scenes/common/panel_stage.h"
#include "scenes/common/treatment_scene.h"

namespace game {

namespace frontfoot {

inline constexpr int Available = panel::available;
inline constexpr int InHand = panel::inHand;
inline constexpr int Done = panel::done;
inline constexpr int Finished = 252;  ///< the cream stick once the cream is on
inline constexpr int NotYet = 250;    ///< a target not yet in play
inline constexpr int ThumbAway = 0;   ///< the cutter's thumbnail while the cutter is out

inline constexpr float Pending = 0;
inline constexpr float Marked = 1;

/// The arrivals, one per stage. The treatment plays 1, 2, 6; 3 leads through 5 back to 1; 4 is
/// never called.
enum class Stage : int { Bandages = 1, Plaster = 2, NailCutter = 3, Spare = 4, CreamBowl = 5, Stickers = 6 };
/// The departures, numbered apart from the stages they end.
enum class Away : int { NailCutter = 1, CreamBowl = 2 };
/// The drag hints, each from the panel to the foot; `None` shows none.
enum class Hint : int {
    None = 0,
    PanelToSide = 1,
    PlasterToFoot,
    CutterToNail,
    PanelToMiddle,
    BandageToGraze,
    PanelToAnkle,
    PanelToShin,
    LeftToToes,
    MiddleToToes,
    RightToToes,
    ToTheAnkle,
    ToTheSole,
};

}  // namespace frontfoot

class FrontFoot : public engine::Layer {
public:
    FrontFoot();
    ~FrontFoot() override;
    /// A new scene holding a built treatment; it is opened by name.
    static std::unique_ptr<engine::Scene> createScene();
    /// The same treatment started on the nail cutter instead of the bandages: the cutter, then
    /// the cream bowl, lead into the bandages and on to the end.
    static std::unique_ptr<engine::Scene> createSceneWithNails();
    /// Builds the whole scene, its first arrival that of `first`; false only when the layer
    /// itself cannot be set up.
    bool init(frontfoot::Stage first = frontfoot::Stage::Bandages);

    bool touchBegan(const engine::Touch& touch);
    void touchMoved(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);
    /// Any key release opens the exit pop-up, unless one is open.
    void keyReleased(engine::KeyCode key);

    // --- the panel-stage routines --------------------------------------------------------------

    void toolsComes(frontfoot::Stage n);
    void toolsGoes(frontfoot::Away n);
    void handAction(frontfoot::Hint n);
    void progressBarComesOut(int mode);
    void ParticleCallTools(int kind);
    void randomSound();
    void callParticleBackground();

    void stopHint() { panel::stopHint(*hintHand); }
    [[nodiscard]] static int state(const engine::Node& n) { return n.opacity(); }
    [[nodiscard]] static bool pending(const engine::Node& n) { return n.rotation() == frontfoot::Pending; }

    // --- the stages: picks (touch began) and drags (touch moved) --------------------------------

    bool pickCreamStick(engine::Vec2 p);
    bool pickBandage(engine::Vec2 p);
    bool pickSticker(engine::Vec2 p);
    bool wipeCream(engine::Vec2 p);
    bool dragBandage(engine::Vec2 p);
    bool dragPlaster(engine::Vec2 p);
    bool dragCutter(engine::Vec2 p);
    bool dragSticker(engine::Vec2 p);

    // The arrivals' extras.
    void injuryRingsShown();
    void ringOnFoot();
    void nailRingsShown();
    void ringLowOnFoot();
    void stopBowlStage();
    void injuryRingsOnInjuries();
    void stickerRingsOnFoot();

    using Sprites3 = std::array<engine::Sprite*, 3>;
    using Sprites4 = std::array<engine::Sprite*, 4>;
    using Sprites5 = std::array<engine::Sprite*, 5>;
    using Sprites9 = std::array<engine::Sprite*, 9>;

    // --- nodes -----------------------------------------------------------------------------------

    engine::Sprite* hintHand = nullptr;
    engine::Vec2 touchPoint;
    engine::Sprite* background = nullptr;
    engine::Sprite* moreGamesButton = nullptr;
    engine::Sprite* levelButton = nullptr;
    engine::Sprite* toolPanel = nullptr;
    engine::Sprite* barFrame = nullptr;
    engine::Sprite* tipProbe = nullptr;
    engine::Sprite* spareProbe = nullptr;
    engine::Sprite* secondHintHand = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* foot = nullptr;
    engine::Sprite* legShadow = nullptr;
    engine::Sprite* bowlBack = nullptr;
    engine::Sprite* bowlFront = nullptr;
    Sprites3 injury{};
    Sprites3 cream{};
    engine::Sprite* creamStick = nullptr;
    Sprites3 bandage{};
    Sprites3 injuryRing{};
    Sprites5 nailRing{};
    engine::Sprite* clockFace = nullptr;
    engine::Sprite* clockCentre = nullptr;
    engine::Sprite* clockHand1 = nullptr;
    engine::Sprite* clockHand2 = nullptr;
    engine::Sprite* plasterThumb = nullptr;
    engine::Sprite* cutterThumb = nullptr;
    engine::Sprite* cutter = nullptr;
    Sprites5 longNail{};
    Sprites5 nail{};
    Sprites5 cutPiece{};
    Sprites4 stickerRing{};
    engine::Sprite* tattoo = nullptr;
    Sprites9 wipeSpot{};
    Sprites4 sticker{};
    Sprites4 stickerCopy{};
    Sprites4 stickerTwin{};
    // The first bandage and the four stickers by name, as their arrivals raise them.
    engine::Sprite* firstBandage = nullptr;
    engine::Sprite* sticker1 = nullptr;
    engine::Sprite* sticker2 = nullptr;
    engine::Sprite* sticker3 = nullptr;
    engine::Sprite* sticker4 = nullptr;
    std::array<engine::DrawNode*, 3> creamStencil{};
    std::array<engine::ClippingNode*, 3> creamClip{};
    Sprites3 clippedCream{};
    int creamStencilsBuilt = 0;
    int creamSpots = 0;
    std::uint32_t plasterLoopId = 0;
    int selectedSticker = 1;
    int stickersPlaced = 0;
    engine::Layer* clockLayer = nullptr;
    engine::ProgressBar* bar = nullptr;
    engine::ProgressBar* plaster = nullptr;
    panel::ToolBursts toolBursts;  ///< `particle1` to `particle4`
    engine::ParticleSystem* finaleParticle = nullptr;
    engine::ParticleSystem* clockEndParticle = nullptr;
    engine::ParticleSystem* creamEndParticle = nullptr;
    int selectedBandage = 1;
    int bandageCount = 1;
    std::uint32_t clockLoopId = 0;
    int bandagesDone = 0;
    int nailsCut = 0;
    /// The design factors of the window the scene was built for.
    DesignUnits units;

private:
    void build();
    bool cornerButtons(engine::Vec2 p);
    [[nodiscard]] engine::Vec2 inView(engine::Vec2 p) const;
    void takeTouch(engine::Vec2 p);
    void dragTools(engine::Vec2 p);
    void liftAt(engine::Vec2 p);
    void quietIdleLoop();
    void cutNail(std::size_t k);
    void plasterSpreads();
    void creamDone();
    void levelFinale();
    void buildStencils();
    steps::Rows<FrontFoot> rows();

    ToolReturns returns_;
    steps::Rows<FrontFoot> rows_;
    std::vector<panel::StageEntry<FrontFoot, frontfoot::Stage, frontfoot::Hint>> arrivals_;
    std::vector<panel::StageEntry<FrontFoot, frontfoot::Away, frontfoot::Hint>> departures_;
    std::vector<steps::HintRow> hints_;
    steps::StepKit<FrontFoot> kit_{
        *this, panel::stageWiring<FrontFoot>(&FrontFoot::returns_, &FrontFoot::stopHint, true, nullptr,
                                             {.stopsOldLoop = true, .landingEase = engine::Ease::BackInOut})};
    TouchRoute<FrontFoot> route_{*this,
                                 kit_,
                                 {.cornerButtons = &FrontFoot::cornerButtons,
                                  .begin = &FrontFoot::takeTouch,
                                  .drag = &FrontFoot::dragTools,
                                  .releaseAt = &FrontFoot::liftAt}};
};

}  // namespace game
