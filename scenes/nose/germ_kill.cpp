// The germ tapping over the nose surgery: the room, the swinging big germ, the seven small germs
// let out one by one, and the taps that send them into the oxygen cylinder.

#include "scenes/nose/germ_kill.h"

#include <chrono>
#include <cstdint>
#include <limits>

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

constexpr int layerTag = 5000;

constexpr int burstOrder = 10;

// Time of one way of the swing. Germ_Layer and Mouth_Marker both use it, which keeps the hidden
// marker in step with the drawn mouth: the layer moves 300 and the marker about 297.
constexpr engine::Seconds swing = 5s;
constexpr float swingBy = 300;
constexpr engine::Vec2 mouthLeft{313.199188f, 93.746666f};
constexpr engine::Vec2 mouthRight{610, 94};
constexpr engine::Vec2 outOfMouth{410.39917f, 833.802673f};
constexpr engine::Vec2 cylinderMouth{164, 303};
constexpr std::array<engine::Vec2, 4> wanderPath{{{652.79895f, 635.49292f},
                                                  {418.799164f, 730.140747f},
                                                  {106.799332f, 539.042236f},
                                                  {283.199249f, 861.746277f}}};
constexpr engine::Seconds wanderLeg = 3s;
constexpr engine::Seconds mouthOpen = 2s;
constexpr engine::Seconds nextGerm = 3s;
constexpr engine::Seconds popAfterLast = 4s;
// One below full opacity: it looks the same, but touchBegan takes only germs at exactly 255, so a
// caught germ cannot be tapped twice.
constexpr std::uint8_t caught = 254;

}  // namespace

// Another scene may have put its own layers into these globals by now, so each is cleared only
// while it still points to this scene's.
Nose_Germ_Kill::~Nose_Germ_Kill() {
    if (Hand_Germs_Kill == hints) Hand_Germs_Kill = nullptr;
    if (coin_Germs_Kill == corner) coin_Germs_Kill = nullptr;
}

std::unique_ptr<engine::Scene> Nose_Germ_Kill::createScene() {
    return sceneOf<Nose_Germ_Kill>("Nose_Germ_Kill");
}

bool Nose_Germ_Kill::init() {
    units = designUnits();
    const nose::SceneLayers layers = nose::openNoseScene(*this);
    setTag(layerTag);
    // Its hint layer is never used; it is made so that the game has one, as every nose scene does.
    hints = layers.hints;
    Hand_Germs_Kill = hints;
    corner = layers.corner;
    coin_Germs_Kill = corner;
    build();

    Germ_Layer->run(engine::forever(
        engine::sequence(engine::moveTo(swing, Germ_Layer->position() - engine::Vec2{swingBy, 0}),
                         engine::moveTo(swing, Germ_Layer->position()))));
    // The small germs are children of this layer, not of the moving Germ_Layer, so letOut needs
    // the mouth's place in this layer's coordinates. The marker starts at mouthRight, where the
    // second leg ends, so the round closes without a jump.
    Mouth_Marker->run(engine::forever(
        engine::sequence(engine::moveTo(swing, mouthLeft), engine::moveTo(swing, mouthRight))));
    // Runs on this layer so that the stopAllActions() of a tap cancels it: a germ caught within
    // mouthOpen of its release is then not sent wandering.
    run(engine::sequence(engine::delay(0s), engine::call([this] { letOut(0); }), engine::delay(mouthOpen),
                         engine::call([this] {
                             closeMouth();
                             wander(Germ_Count);
                         })));

    nose::listenAsNoseScene(*this);
    EyeBlink();
    return true;
}

void Nose_Germ_Kill::build() {
    const DesignUnits& u = units;
    const float s = u.scale();
    const engine::Size win = engine::Director::get().windowSize();
    Main_Layer = addChild(engine::make<engine::Layer>(), 0);
    auto room = [&](engine::Node& parent, const char* picture, engine::Vec2 p) {
        auto* sprite = parent.addChild(engine::make<engine::Sprite>(picture));
        sprite->setPosition(p);
        sprite->setScale(s);
        return sprite;
    };
    auto boy = [&](const char* picture, engine::Vec2 design) {
        return addSprite(*Character_Layer, picture, design, perAxis(), u);
    };
    Bg = room(*Main_Layer, "A_NS_Bg.png", {384, 512});
    Character_Layer = Main_Layer->addChild(engine::make<engine::Layer>());
    Boy_Character = boy("A_NS_boy_character.png", {win.width / 2 / u.fx, win.height / 2 / u.fy});
    Eye_Blink = boy("A_NS_boy_eye_blink.png", {377.86f, 758.4f});
    Eye_Blink->setVisible(false);
    Sad_Lip = boy("A_NS_boy_sad_lip.png", {379.9f, 649.4f});
    Boy_Injury = boy("A_NS_boy_injury.png", {377.86f, 708.51f});
    Trans_Bg = room(*Main_Layer, "bg_transqox.png", {384, 512});
    Table = room(*Main_Layer, "Tableqox.png", {383.999176f, 49.577705f});
    Shadow = room(*Main_Layer, "Shadow2qox.png", {83.999344f, 48.676319f});
    Cylinder = room(*Main_Layer, "Cilender1qox.png", {86.399361f, 60.394562f});
    // Puts the pivot near the foot, so wobbleCylinder rocks the cylinder about its base.
    Cylinder->setAnchor({0.4f, 0.1f});
    Germ_Layer = Main_Layer->addChild(engine::make<engine::Layer>());
    Big_Germ = room(*Germ_Layer, "germqox.png", {611.999023f, 142.422745f});
    Germ_Mouth = room(*Germ_Layer, "Smile_1qox.png", {613.199036f, 96.450905f});
    // All seven are made here and wait at scale 0, where they offer no area to tap. The pictures
    // are numbered from 1 and the array from 0: index 6 shows O2_Germ7qox.png.
    for (int g = 0; g < germCount; ++g) {
        auto* germ = addChild(engine::make<engine::Sprite>(numbered("O2_Germ%dqox.png", g + 1)));
        germ->setScale(0);
        park(*germ);
        Germ[static_cast<std::size_t>(g)] = germ;
    }
    Mouth_Marker = room(*this, "CloseNormal.png", mouthRight);
    Mouth_Marker->setVisible(false);
    // The room is drawn for the design screen and scaled to the window as one piece.
    Main_Layer->setScale(s);
}

void Nose_Germ_Kill::EnabledKeyBack() { listenForKeys(*this); }

void Nose_Germ_Kill::keyReleased(engine::KeyCode) {}

void Nose_Germ_Kill::EyeBlink() {
    Eye_Blink->run(nose::blinkForEver(engine::Director::get().random().range(2, 3)));
}

void Nose_Germ_Kill::Change_Scene() { engine::Director::get().popScene(); }

// An index out of range is ignored. The germ starts at half size where the mouth is at that
// moment, and in 1 s it turns twice, grows to full size and flies out. It can be tapped during the
// flight.
void Nose_Germ_Kill::letOut(int g) {
    if (g < 0 || g >= germCount) return;
    const float s = units.scale();
    Germ_Mouth->setPicture("Smile_2qox.png");
    engine::Sprite* germ = Germ[static_cast<std::size_t>(g)];
    germ->setPosition(Mouth_Marker->position());
    germ->setScale(s / 2);
    germ->run(engine::together(engine::rotateTo(1s, 720), engine::scaleTo(1s, s),
                               engine::moveTo(1s, outOfMouth).eased(engine::Ease::BackOut),
                               engine::call([] { play("mouthgenerate.mp3"); })));
}

void Nose_Germ_Kill::closeMouth() { Germ_Mouth->setPicture("Smile_1qox.png"); }

// Four legs of 3 s make a 12 s round. It is called 2 s after the release, when the 1 s flight out
// is over; started earlier, two moves would pull at the same germ.
void Nose_Germ_Kill::wander(int g) {
    if (g < 0 || g >= germCount) return;
    std::vector<engine::Action> legs;
    legs.reserve(wanderPath.size());
    for (engine::Vec2 p : wanderPath) legs.push_back(engine::moveTo(wanderLeg, p));
    Germ[static_cast<std::size_t>(g)]->run(engine::forever(engine::sequence(legs)));
}

// Rocking takes 1 s and squashing 1.2 s, ending upright at the unit scale. Started 1 s after a
// tap, it is over at 3.2 s. The next germ comes out at 3 s, so its own wobble begins at 4 s at the
// earliest and the two do not overlap.
void Nose_Germ_Kill::wobbleCylinder() {
    play("metalhitsound.mp3");
    const float fx = units.fx;
    const float fy = units.fy;
    Cylinder->run(
        engine::sequence({engine::rotateTo(0.1s, -5), engine::rotateTo(0.1s, 5), engine::rotateTo(0.3s, -5),
                          engine::rotateTo(0.3s, 5), engine::rotateTo(0.2s, 0),
                          engine::scaleTo(0.2s, 0.95f * fx, fy), engine::scaleTo(0.2s, fx, 0.9f * fy),
                          engine::scaleTo(0.2s, fx, fy), engine::scaleTo(0.2s, 1.1f * fx, 0.95f * fy),
                          engine::scaleTo(0.2s, fx, fy), engine::scaleTo(0.2s, fx, fy)}));
}

bool Nose_Germ_Kill::touchBegan(const engine::Touch& touch) {
    Touch_Pos = toNodeSpace(touch.location);
    engine::Sprite* germ = nullptr;
    for (engine::Sprite* g : Germ) {
        if (g->boundingBox().contains(Touch_Pos) && g->opacity() == 255) {
            germ = g;
            break;
        }
    }
    if (!germ) return true;
    // Now both the number caught and the index of the next germ: after the first tap it is 1, and
    // letOut(1) releases the second germ.
    ++Germ_Count;
    // Without this the flight out or the endless wandering would go on against the move to the
    // cylinder.
    germ->stopAllActions();
    // This ends the banner keeper's calls too, and whatever of the last germ's release is pending.
    stopAllActions();
    germ->setOpacity(caught);
    const int sound = engine::Director::get().random().range(1, 4);
    play(numbered("germs_out_%d.mp3", sound).c_str());
    const float s = units.scale();
    Germ_Particle = addChild(engine::make<engine::ParticleSystem>("Multi_germs.plist"), burstOrder);
    Germ_Particle->setPosition(germ->position());
    Germ_Particle->setScale(s);
    Germ_Particle->setDuration(0.05f);
    Germ_Particle->run(engine::sequence(engine::moveTo(1s, cylinderMouth), engine::hide()));
    germ->run(engine::sequence(
        engine::together(engine::moveTo(1s, cylinderMouth).eased(engine::Ease::ElasticInOut, 0.3f),
                         engine::scaleTo(1s, s / 2), engine::rotateTo(1s, 720)),
        engine::hide()));
    // The germ arrives after 1 s, and the cylinder rocks at that moment. This call and the next
    // release must stay below stopAllActions(), which would cancel them.
    run(engine::sequence(engine::delay(1s), engine::call([this] { wobbleCylinder(); })));
    if (Germ_Count >= germCount) {
        // Waits on Main_Layer, out of reach of this layer's stopAllActions(). The 4 s leave room
        // for the flight and the wobble, 3.2 s together.
        Main_Layer->run(
            engine::sequence(engine::delay(popAfterLast), engine::call([this] { Change_Scene(); })));
    } else {
        // Germ_Count is read when each call runs. No germ is out during the 3 s wait, and a tap
        // after the release cancels the rest, so letOut and wander get the same index.
        run(engine::sequence(engine::delay(nextGerm), engine::call([this] { letOut(Germ_Count); }),
                             engine::delay(mouthOpen), engine::call([this] {
                                 closeMouth();
                                 wander(Germ_Count);
                             })));
    }
    return true;
}

void Nose_Germ_Kill::touchMoved(const engine::Touch& touch) { Touch_Pos = toNodeSpace(touch.location); }

void Nose_Germ_Kill::touchEnded(const engine::Touch& touch) { Touch_Pos = toNodeSpace(touch.location); }

}  // namespace game
