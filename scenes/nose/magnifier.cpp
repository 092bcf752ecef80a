// The magnifier's close view over the nose surgery: germs that pop up and wander, and the laser
// that zaps one of them at each pick-up.

#include "scenes/nose/magnifier.h"

#include <chrono>

#include "app/application.h"
#include "app/globals.h"
#include "engine/director.h"
#include "scenes/common/build_kit.h"
#include "scenes/common/scene_factory.h"
#include "scenes/common/scene_kit.h"
#include "scenes/nose/nose_kit.h"
#include "shell/corner_buttons.h"
#include "shell/hint_layer.h"

namespace game {

using namespace std::chrono_literals;

namespace {

// The thumbnail waits here before it flies in, and Exit_Tool sends it back here; both flights keep
// the height of Laser_Pos, so they run level.
constexpr float offLeft = -500;
constexpr engine::Seconds arrival = 0.5s;
// A delay of this length runs on Trans_Bg after a pick, and touchBegan refuses another pick while
// it is running.
constexpr engine::Seconds pickGuard = 0.5s;
constexpr engine::Seconds laserMove = 0.2s;
constexpr engine::Vec2 probeWaits{1200, 92};
// The laser from the finger, and its tip probe from the laser (points).
constexpr engine::Vec2 laserAtPick{-80, 0};
constexpr engine::Vec2 laserHeld{-60, 5};
constexpr engine::Vec2 tipFromLaser{-180, 0};
constexpr float probeWidth = 4;
// Counted from the moment the last germ is gone; it outlasts the 0.5 s in which the thumbnail
// leaves.
constexpr engine::Seconds popAfterLast = 1.5s;

constexpr std::array<engine::Vec2, 7> germHomes{{{195.58f, 662.45f},
                                                 {201.73f, 472.08f},
                                                 {396.29f, 701.6f},
                                                 {419.84f, 481.3f},
                                                 {513.02f, 612.56f},
                                                 {434.18f, 852.82f},
                                                 {238.59f, 831.33f}}};
// Paired by index with germHomes: where the laser stands while that germ dies. Each point lies
// about 203 to 213 design units right of its germ, because the tip is on the laser's left; for the
// first, 408.58 against 195.58.
constexpr std::array<engine::Vec2, 7> laserAims{{{408.58f, 667.06f},
                                                 {404.48f, 476.69f},
                                                 {602.11f, 705.44f},
                                                 {625.66f, 485.9f},
                                                 {718.85f, 613.33f},
                                                 {643.07f, 854.36f},
                                                 {446.46f, 835.93f}}};

}  // namespace

// Each global is cleared only if it still points at this view's own layer, so a pointer that
// another scene has put there since survives.
Nose_Magnifier::~Nose_Magnifier() {
    if (Hand_Nose_Magnifier == hints) Hand_Nose_Magnifier = nullptr;
    if (coin_Nose_Magnifier == corner) coin_Nose_Magnifier = nullptr;
}

std::unique_ptr<engine::Scene> Nose_Magnifier::createScene() {
    return sceneOf<Nose_Magnifier>("Nose_Magnifier");
}

// The order matters: build() reads units, and Enter_Tool() runs its action on the thumbnail that
// build() makes. Touches are heard at once, the keys 1.5 s later.
bool Nose_Magnifier::init() {
    units = designUnits();
    const nose::SceneLayers layers = nose::openNoseScene(*this);
    hints = layers.hints;
    Hand_Nose_Magnifier = hints;
    corner = layers.corner;
    coin_Nose_Magnifier = corner;
    build();

    nose::listenAsNoseScene(*this);
    Enter_Tool(1, 0.5f);
    return true;
}

void Nose_Magnifier::build() {
    const DesignUnits& u = units;
    const engine::Size win = engine::Director::get().windowSize();
    // Divided back into design units, the form in which the other addSprite calls pass their
    // positions.
    const engine::Vec2 middle{win.width / 2 / u.fx, win.height / 2 / u.fy};
    Trans_Bg = addSprite(*this, "bg_transqox.png", middle, perAxis(), u);
    Bg_Zoom = addSprite(*this, "A_NS_Bg_Zoom.png", middle, perAxis(), u);
    Magnifying_Glass = addSprite(*this, "A_NS_Magnifying.png", engine::Vec2{376.83f, 363.08f}, perAxis(), u);
    Laser_Pos = u.at(372.74f, 66.78f);
    Laser_Thumb = addSprite(*this, "A_NS_lasar_thumb.png", engine::Vec2{0, 0}, perAxis(), u, 2);
    Laser_Thumb->setPosition({offLeft, Laser_Pos.y});
    Laser_Use = addSprite(*this, "A_NS_lasar_Use.png", engine::Vec2{0, 0}, perAxis(), u, 10);
    park(*Laser_Use, farParked);
    Laser_Light = Laser_Use->addChild(engine::make<engine::Sprite>("A_NS_lasar_light.png"), -1);
    Laser_Light->setPosition({-67, 45});

    auto& random = engine::Director::get().random();
    for (int k = 0; k < germCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        Germ_Name[i] = numbered("A_NS_Germ_%d.png", k + 1);
        Germ_Pos[i] = u.at(germHomes[i].x, germHomes[i].y);
        Laser_Aim[i] = u.at(laserAims[i].x, laserAims[i].y);
        engine::Sprite* germ = addChild(engine::make<engine::Sprite>(Germ_Name[i]), 0);
        germ->setPosition(Germ_Pos[i]);
        // Scaled to nothing until its pop-up below, so no germ shows when the view opens.
        germ->setScale(0);
        Germ[i] = germ;
        const int turn = random.range(10, 12);
        const float r1 = static_cast<float>(random.range(30, 40));
        const float r2 = static_cast<float>(random.range(30, 40));
        const double back = 1.0 + 0.5 * random.real01();
        const bool even = k % 2 == 0;
        // Even germs set out up and then left, odd ones left and then up. With r1 = 35 and r2 = 30
        // an even germ ends its two steps at (-20, 45) from home, an odd one at (-25, 40).
        const engine::Vec2 first = even ? engine::Vec2{10, r1} : engine::Vec2{-r1, 10};
        const engine::Vec2 second = even ? engine::Vec2{-r2, 10} : engine::Vec2{10, r2};
        // Germs pop up one after another: the first starts at 0.2 s, the seventh at 1.4 s. The
        // pop, the spin and the wandering are separate actions that run side by side.
        germ->run(engine::sequence(engine::delay(engine::Seconds{0.2 * (k + 1)}),
                                   engine::scaleTo(0.5s, 1).eased(engine::Ease::BackOut)));
        germ->run(engine::forever(engine::rotateBy(engine::Seconds{turn}, 360)));
        // The last leg goes to the absolute home and not by an offset, so the rounds never add up
        // to a drift.
        germ->run(engine::forever(engine::sequence(engine::moveBy(3s, first), engine::moveBy(3s, second),
                                                   engine::moveTo(engine::Seconds{back}, Germ_Pos[i]))));
    }
    Panal = addSprite(*this, "A_NS_Panal.png", engine::Vec2{0, 149.69f}, perAxis(), u, 1);
    Panal->setPosition({win.width / 2, 149.69f * u.fy});
    Dummy_Dot = addSprite(*this, "dummy_dot.png", engine::Vec2{0, 0}, perAxis(), u, -1);
    Dummy_Dot->setPosition(probeWaits);
}

void Nose_Magnifier::EnabledKeyBack() { listenForKeys(*this); }

void Nose_Magnifier::keyReleased(engine::KeyCode) {}

// The thumbnail slides in with its sound, and the hint is decided only on arrival. Tool_No stays 0
// until the first pick, which is how an early pick is noticed.
void Nose_Magnifier::Enter_Tool(int a, float delay) {
    Laser_Thumb->run(
        engine::sequence(engine::delay(engine::Seconds{static_cast<double>(delay)}),
                         engine::together(engine::moveTo(arrival, Laser_Pos).eased(engine::Ease::BackIn),
                                          engine::call([] { play("Entry_SFX.mp3"); })),
                         engine::call([this, a] {
                             // A laser picked on its way in needs no hint any more.
                             if (a == 1 && Tool_No == 0)
                                 hints->OneWayMove(Laser_Pos, Germ_Pos[0], 0, 0, 1, -1);
                         })));
}

void Nose_Magnifier::Exit_Tool(int, float delay) {
    Laser_Thumb->run(engine::sequence(
        engine::delay(engine::Seconds{static_cast<double>(delay)}),
        engine::together(engine::moveTo(arrival, {offLeft, Laser_Pos.y}).eased(engine::Ease::BackIn),
                         engine::call([] { play("Entry_SFX.mp3"); }))));
}

void Nose_Magnifier::change_scene() { engine::Director::get().popScene(); }

// Returns true whether or not the laser was taken; touchMoved and touchEnded sort out idle touches
// through Tool_In_Hand. The thumbnail's tag stays -1 until the last germ is dead, after which no
// pick succeeds.
bool Nose_Magnifier::touchBegan(const engine::Touch& touch) {
    Touch_Pos = toNodeSpace(touch.location);
    // The laser is taken only from its shown thumbnail: while it zaps or flies home it is not there.
    if (Tool_In_Hand || !Laser_Thumb->boundingBox().contains(Touch_Pos) || Trans_Bg->runningActions() != 0 ||
        Laser_Thumb->tag() != -1 || !Laser_Thumb->isVisible())
        return true;
    play("tapbutton.mp3");
    Tool_No = 1;
    hints->HideHand();
    Trans_Bg->run(engine::delay(pickGuard));
    Laser_Thumb->setVisible(false);
    Laser_Use->setVisible(true);
    Tool_In_Hand = true;
    Dummy_Dot->setRotation(0);
    Dummy_Dot->setScaleX(probeWidth);
    // The id is kept because the sound is stopped elsewhere: by touchEnded on a release, or by the
    // kill's callback after a zap.
    Laser_Sound_Id = engine::Director::get().audio().play("WUX_9_laser_sound.mp3", true);
    Laser_Use->setPosition(Touch_Pos + laserAtPick);
    return true;
}

void Nose_Magnifier::touchMoved(const engine::Touch& touch) {
    Touch_Pos = toNodeSpace(touch.location);
    if (open_check != 0 || !Tool_In_Hand || Tool_No != 1) return;
    Laser_Use->setPosition(Touch_Pos + laserHeld);
    // Set from the laser's new position, so the laser must move first. A finger at (700, 400) puts
    // the laser at (640, 405) and the probe at (460, 405).
    Dummy_Dot->setPosition(Laser_Use->position() + tipFromLaser);
    Tool1_Action();
}

// Tests the germs by index and returns after the first hit, so of two overlapping germs the lower
// index dies. A tag of -1 means alive; the tag set here keeps a dying germ from being hit again.
void Nose_Magnifier::Tool1_Action() {
    for (int k = 0; k < germCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        engine::Sprite* germ = Germ[i];
        if (!Dummy_Dot->boundingBox().intersects(germ->boundingBox()) || germ->tag() != -1) continue;
        park(*Dummy_Dot, farParked);
        play("put_sfx.mp3");
        hints->Particle(Germ_Pos[i], 1.4f, false);
        ++Germ_Kills;
        // Ends the drag while the finger is still down: touchMoved and touchEnded now do nothing,
        // and the callback below brings the laser home. This is what limits a pick-up to one germ.
        Tool_In_Hand = false;
        Laser_Use->run(engine::moveTo(laserMove, Laser_Aim[i]));
        germ->setTag(10);
        // The endless spin and wandering must stop first, or they would pull against the move
        // home.
        germ->stopAllActions();
        // The steps add up to 1.4 s, during which the laser stays at its aim and the sound goes
        // on; only then does the callback run.
        germ->run(engine::sequence(
            {engine::moveTo(0.2s, Germ_Pos[i]), engine::scaleTo(0.4s, 1.1f).eased(engine::Ease::BackOut),
             engine::scaleTo(0.4s, 1).eased(engine::Ease::BackOut), engine::scaleTo(0.4s, 0),
             engine::call([this] {
                 play("WUX_Kill_Germ.mp3");
                 engine::Director::get().audio().stop(Laser_Sound_Id);
                 engine::Sprite* thumb = Laser_Thumb;
                 Laser_Use->run(engine::sequence(engine::moveTo(laserMove, Laser_Pos), engine::hide(),
                                                 engine::call([thumb] { thumb->setVisible(true); })));
                 // Kills are counted at the hit, but the thumbnail stays hidden until after this
                 // callback, so no second zap can begin before it.
                 if (Germ_Kills < germCount) return;
                 Germ_Kills = 0;
                 Exit_Tool(0, 0);
                 // Hides the laser at once but leaves its flight running, since the end of that
                 // flight shows the thumbnail again.
                 Laser_Use->setScale(0);
                 Laser_Thumb->setTag(10);
                 scheduleOnce(
                     "change_scene", [this] { change_scene(); }, popAfterLast);
             })}));
        return;
    }
}

// Handles only a release without a hit. The thumbnail returns after the 0.2 s flight, so the laser
// cannot be picked again in mid-air.
void Nose_Magnifier::touchEnded(const engine::Touch& touch) {
    Touch_Pos = toNodeSpace(touch.location);
    if (!Tool_In_Hand) return;
    engine::Sprite* thumb = Laser_Thumb;
    Laser_Use->run(engine::sequence(engine::moveTo(laserMove, Laser_Pos), engine::hide(),
                                    engine::call([thumb] { thumb->setVisible(true); })));
    Tool_In_Hand = false;
    hints->HideArrow1();
    engine::Director::get().audio().stop(Laser_Sound_Id);
    park(*Dummy_Dot, farParked);
}

}  // namespace game
