// A small child at the screen: random taps, drags, cancels and back presses on screens whose
// buttons, menus, scroll views, actions and timers change scene, push, pop, pause and stop
// things from inside their own callbacks. Nothing may crash, hang or leak, and the engine's
// promises about touches must hold throughout.

#include <deque>
#include <random>
#include <string>

#include "tests/stage_fixture.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Plays 20000 frames of seeded random input against screens whose handlers change the engine while
// it is calling them. screen() builds a scene whose buttons, cards, menu item and ticker call
// mischief(), and mischief() may ask screen() for another scene. The test sends pointer, focus and
// key events to the director, steps it, and puts a counting listener behind the running scene.
// Every random choice is drawn through roll() from one generator, so adding, removing or
// reordering a draw changes the run from there on.
class Monkey : public stage::Stage {
protected:
    // The fixed seed makes a failing run repeat with the same build; another standard library may
    // turn the generator's numbers into ranges differently and so play another run.
    Monkey() : chance(20240611) {
        picture("button.png", 160, 110);
        picture("item.png", 90, 90);
        picture("card.png", 150, 150);
        write("sparks.plist",
              "<plist><dict><key>maxParticles</key><integer>30</integer><key>lifespan</key><real>0.5</real>"
              "</dict></plist>");
    }

    // Gives 0 to n - 1, so n must be at least 1.
    int roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(chance); }
    // x runs from -26 to 793 and y from -28 to 1051, so some points have negative coordinates.
    Vec2 anywhere() { return {static_cast<float>(roll(820) - 26), static_cast<float>(roll(1080) - 28)}; }

    // Something a handler may do: every kind of change the game makes from its callbacks.
    void mischief(Node& self) {
        Director& d = *director;
        // 14 and 15 fall to default, so two calls in sixteen change nothing.
        switch (roll(16)) {
            case 0:
                d.replaceScene(screen());
                break;
            case 1:
                d.replaceSceneWithFade(screen(), 0.3s);
                break;
            case 2:
                // pushed counts pushes not yet popped since the last return to the root: at most
                // six pile up, and popScene is never called more often than pushScene.
                if (pushed < 6) {
                    ++pushed;
                    d.pushScene(screen());
                }
                break;
            case 3:
                if (pushed > 0) {
                    --pushed;
                    d.popScene();
                }
                break;
            case 4:
                pushed = 0;
                d.popToRootScene();
                break;
            case 5:
                if (d.isPaused()) {
                    d.resume();
                } else {
                    d.pause();
                }
                break;
            case 6:
                self.stopAllActions();
                break;
            case 7:
                // The sequence ends in another mischief on the same node 0.2 s later, so one touch
                // can start a chain of changes.
                self.run(sequence(scaleTo(0.1s, 1.2f), scaleTo(0.1s, 1.0f),
                                  call([this, &self] { mischief(self); })));
                break;
            case 8:
                self.setVisible(!self.isVisible());
                break;
            case 9:
                self.scheduleOnce(
                    "later", [this, &self] { mischief(self); }, 0.05s);
                break;
            case 10:
                self.unscheduleAll();
                break;
            case 11:
                if (Scene* s = d.runningScene())
                    s->addChild(make<Sprite>("card.png"))->setPosition(anywhere());
                break;
            case 12:
                self.run(moveBy(0.2s, {static_cast<float>(roll(200) - 100), 0}));
                break;
            case 13:
                // A scene asked for and overruled in the same handler dies at once, unseen.
                d.replaceScene(screen());
                d.replaceScene(screen());
                break;
            default:
                break;
        }
    }

    std::unique_ptr<Scene> screen() {
        auto s = make<Scene>("Screen" + std::to_string(++made));
        for (int i = 0; i < 6; ++i) {
            // The order is -1, 0 or 1, so overlapping buttons can lie above or below each other.
            auto* b = s->addChild(make<ImageButton>("button.png"), roll(3) - 1);
            b->setPosition(anywhere());
            b->setPressZoom(roll(2) == 0 ? 0 : 0.1f);
            if (roll(3) == 0) b->run(forever(sequence(scaleTo(0.2s, 1.1f), scaleTo(0.2s, 1.0f))));
            b->onTouch([this](ImageButton& self, ButtonEvent e) {
                ++buttonEvents;
                // A release always makes mischief, any other button event one time in four; the
                // roll is drawn only for those others.
                if (e == ButtonEvent::Ended || roll(4) == 0) mischief(self);
            });
        }
        auto* view = s->addChild(make<ScrollView>(Size{768, 300}));
        view->setContainerSize({2000, 400});
        for (int i = 0; i < 5; ++i) {
            auto* card = view->container().addChild(make<ImageButton>("card.png"));
            // The cards stand at x = 100, 480, 860, 1240 and 1620, so the later ones lie beyond
            // the view's width of 768 until it scrolls.
            card->setPosition({100.0f + 380 * static_cast<float>(i), 200});
            card->onTouch([this](ImageButton& self, ButtonEvent e) {
                if (e == ButtonEvent::Ended) mischief(self);
            });
        }
        if (roll(2) == 0) view->scrollToRight(2s);
        auto* menu = s->addChild(make<Menu>());
        Node* menuNode = menu;
        auto* item =
            menu->addItem(make<MenuItem>("item.png", "item.png", [this, menuNode] { mischief(*menuNode); }));
        item->setPosition(anywhere());
        s->addChild(make<ParticleSystem>("sparks.plist"))->setPosition(anywhere());
        Node* ticker = s->addChild(make<Node>());
        // The delay, 0.05 to 0.5 s, is drawn once per screen, while the one-in-eight chance is
        // drawn anew at each tick. This changes things with no touch involved.
        ticker->run(forever(sequence(delay(Seconds{0.05 * (1 + roll(10))}), call([this, ticker] {
                                         if (roll(8) == 0) mischief(*ticker);
                                     }))));
        return s;
    }

    std::mt19937 chance;
    int made = 0;
    int pushed = 0;
    int buttonEvents = 0;
};

TEST_F(Monkey, RandomTappingOnScreensThatChangeThemselvesBreaksNothing) {
    director->runWithScene(screen());
    // A listener behind everything on each screen: it must never hear a second press before
    // the end of the first, nor an end it did not claim.
    std::deque<bool> holding;
    int claims = 0;
    int ends = 0;
    int faults = 0;
    Scene* watched = nullptr;
    Vec2 finger = anywhere();
    bool down = false;
    for (int frameNo = 0; frameNo < 20000; ++frameNo) {
        if (director->runningScene() != watched && director->runningScene() != nullptr) {
            watched = director->runningScene();
            // Each listener keeps a pointer to its own flag; a deque leaves earlier elements in
            // place when it grows at the end. A scene returned to by a pop gets a further listener
            // with a new flag.
            bool* held = &holding.emplace_back(false);
            TouchListener tally;
            tally.began = [&faults, &claims, held](const Touch&) {
                // The flag is cleared only in ended, so a touch broken off by a cancel or lost
                // focus must also arrive there, or the next press counts as a fault.
                faults += *held ? 1 : 0;
                *held = true;
                ++claims;
                return true;
            };
            tally.ended = [&faults, &ends, held](const Touch&) {
                faults += *held ? 0 : 1;
                *held = false;
                ++ends;
            };
            listenTouches(*watched->addChild(make<Node>(), -1000), tally);
        }
        for (int events = roll(3); events > 0; --events) {
            using K = PointerEvent::Kind;
            // With a finger down, 3 to 6 are moves and only 9 reaches the last two branches; with
            // none down, 3 to 6 fall through to them as well. Up and Cancel are sent even when
            // nothing is down, and a Down may follow a Down.
            const int what = roll(10);
            if (what < 3) {
                finger = anywhere();
                director->pointer({K::Down, director->designToPixel(finger), roll(8) == 0 ? 1 : 0});
                down = true;
            } else if (what < 7 && down) {
                finger += Vec2{static_cast<float>(roll(61) - 30), static_cast<float>(roll(61) - 30)};
                director->pointer({K::Move, director->designToPixel(finger), 0});
            } else if (what == 7) {
                director->pointer({K::Up, director->designToPixel(finger), 0});
                down = false;
            } else if (what == 8) {
                director->pointer({K::Cancel, director->designToPixel(finger), 0});
                down = false;
            } else if (roll(4) == 0) {
                director->focusLost();
                down = false;
            } else {
                director->keyReleased(KeyCode::Back);
            }
        }
        director->step();
        // Drawing every seventh frame also walks the scenes in whatever state the handlers left
        // them.
        if (frameNo % 7 == 0) director->buildFrame();
        // Ends a pause after about 30 frames on average, so that the run does not depend on a
        // handler to resume it.
        if (director->isPaused() && roll(30) == 0) director->resume();
    }
    // Lifts a finger the loop may have left down, before the counts are read.
    director->pointer({PointerEvent::Kind::Up, director->designToPixel(finger), 0});
    director->step();
    EXPECT_EQ(faults, 0);
    // These lower bounds keep the test from passing on a run in which hardly anything happened.
    EXPECT_GT(made, 20) << "the screens did change";
    EXPECT_GT(buttonEvents, 50) << "the buttons were pressed";
    EXPECT_GT(ends, 20) << "touches reached the back of the screens";
    // Fewer ends than claims is accepted, but an end without a claim is not.
    EXPECT_LE(ends, claims);
}

}  // namespace
