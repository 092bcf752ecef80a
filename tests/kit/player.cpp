/*
 * Plays a treatment by asking its player, again and again, which step is due and which gesture
 * belongs to it, and turning that gesture into touches on the harness. Autoplay waits for the
 * target to come to rest, aims afresh, checks the aim, touches the screen and lets the game run on
 * before it looks again. With a seed it may slip one trick into a call of nextGesture. outcome_
 * carries the play from call to call, and once its end is no longer Playing no more gestures are
 * made. The end checks run after a finished play, not after a stuck one.
 */
#include "tests/kit/player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "tests/kit/level_table.h"

namespace testkit {

// --- gestures ----------------------------------------------------------------------------------

Gesture Gesture::hintedBy(const engine::Node& pointer) const {
    // Works on a copy, so a table can chain these calls on a fresh gesture. The hint is kept as a
    // bare pointer, so the node must outlive the gesture.
    Gesture g = *this;
    g.hint = &pointer;
    return g;
}

Gesture Gesture::atSpeed(float unitsPerSecond) const {
    Gesture g = *this;
    g.speed = unitsPerSecond;
    return g;
}

Gesture tap(Vec2 p) {
    Gesture g;
    g.path = {p};
    return g;
}

Gesture tap(const engine::Node& target) {
    // The point is fixed now, while the node may still be moving. That is why Autoplay asks for
    // the gesture again after waiting instead of using the one it already has.
    Gesture g = tap(centreOf(target));
    g.aim = &target;
    return g;
}

Gesture drag(Vec2 from, std::vector<Vec2> via) {
    Gesture g;
    g.kind = Gesture::Kind::Drag;
    g.path = {from};
    // With an empty `via` the path is the one point `from`, which framesOf turns into no moves at
    // all: a press and a lift on the spot.
    g.path.insert(g.path.end(), via.begin(), via.end());
    return g;
}

Gesture drag(const engine::Node& tool, std::vector<Vec2> via) {
    Gesture g = drag(centreOf(tool), std::move(via));
    g.aim = &tool;
    return g;
}

Gesture rub(const engine::Node& tool, Vec2 centre, float reach, int strokes) {
    std::vector<Vec2> via{centre};
    // Even strokes go right and odd ones left. With centre (100, 200), reach 30 and 3 strokes the
    // finger visits x = 100, 130, 70, 130 and 100, so strokes after the first are twice the reach
    // long.
    for (int i = 0; i < strokes; ++i) via.push_back(centre + Vec2{i % 2 == 0 ? reach : -reach, 0});
    via.push_back(centre);
    return drag(tool, std::move(via));
}

Gesture backKey() {
    Gesture g;
    g.kind = Gesture::Kind::Key;
    return g;
}

Gesture idle(double seconds) {
    Gesture g;
    g.kind = Gesture::Kind::Idle;
    g.seconds = seconds;
    return g;
}

// --- the registry --------------------------------------------------------------------------------

// The players of the game's own scenes, listed in players.cpp.
std::vector<std::pair<std::string, PlayerFactory>> builtInPlayers();

namespace {

std::map<std::string, PlayerFactory, std::less<>>& registry() {
    // Built on first use, so a player can be registered from another file's static initialiser
    // without depending on the order in which files are initialised. The transparent std::less<>
    // lets findPlayer look up a string_view without making a string.
    static std::map<std::string, PlayerFactory, std::less<>> players = [] {
        std::map<std::string, PlayerFactory, std::less<>> all;
        // emplace keeps the first of two players listed under one name, whereas registerPlayer
        // replaces the one that is there.
        for (auto& [name, factory] : builtInPlayers()) all.emplace(name, std::move(factory));
        return all;
    }();
    return players;
}

std::string point(Vec2 p) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", p.x, p.y);
    return text;
}

// Something a child can see: shown with all its ancestors, not faded out entirely, and at least
// partly on the screen (a thumbnail still waiting below the panel is not there yet).
bool seen(const engine::Node* node) {
    // The null test comes first because a gesture may have no aim or no hint, and callers pass
    // both without looking.
    if (!node || !node->isVisibleOnScreen() || node->opacity() == 0) return false;
    const engine::Rect screen{{0, 0}, engine::designSize};
    return screenBox(*node).intersects(screen);
}

// The moves of a drag, one a frame at the drag's speed.
std::vector<Vec2> framesOf(const Gesture& g) {
    // Holds only the moves after the press: the path's first point is left out because callers put
    // the finger down there themselves.
    std::vector<Vec2> points;
    if (g.path.empty()) return points;
    // At the default speed of 900 this is 15 units a frame. The floor of 1 keeps a zero or tiny
    // speed from dividing by zero or making an endless list of moves.
    const float perFrame = std::max(g.speed / 60.0f, 1.0f);
    Vec2 at = g.path.front();
    for (std::size_t i = 1; i < g.path.size(); ++i) {
        const Vec2 leg = g.path[i] - at;
        // Rounded up, so a move is never longer than perFrame: a leg of 100 units at 15 a frame
        // takes 7 moves of about 14.3. A leg of no length still gives one move, and each leg ends
        // exactly on its path point.
        const int moves = std::max(1, static_cast<int>(std::ceil(leg.length() / perFrame)));
        for (int m = 1; m <= moves; ++m) points.push_back(at + leg * (static_cast<float>(m) / moves));
        at = g.path[i];
    }
    return points;
}

}  // namespace

std::unique_ptr<TestPlayer> findPlayer(std::string_view name) {
    const auto it = registry().find(name);
    // The factory runs on each call, so callers get a player of their own and own it.
    return it == registry().end() ? nullptr : it->second();
}

void registerPlayer(std::string name, PlayerFactory factory) {
    registry().insert_or_assign(std::move(name), std::move(factory));
}

std::vector<std::string> playerNames() {
    std::vector<std::string> names;
    // The map is sorted, so the names come out in alphabetical order, not in the order they were
    // registered.
    for (const auto& [name, factory] : registry()) names.push_back(name);
    return names;
}

// --- outcome ---------------------------------------------------------------------------------------

std::string Outcome::summary() const {
    std::string text;
    switch (end) {
        case End::Playing:
            text = "still playing";
            break;
        case End::Finished:
            text = "finished";
            break;
        case End::Stuck:
            text = "stuck at step " + std::to_string(step) + ": " + why;
            break;
    }
    text += " after " + std::to_string(gestures) + " gestures and " + std::to_string(mischief) + " mischief";
    // The last tricks are the likeliest cause of a stuck run.
    const std::size_t recent = tricks.size() > 3 ? tricks.size() - 3 : 0;
    // Five tricks give recent = 2, so the third to fifth are listed and the bracket closes with
    // "last)". Up to three tricks are all listed, and it closes with a plain ")".
    for (std::size_t i = recent; i < tricks.size(); ++i) text += (i == recent ? " (" : ", ") + tricks[i];
    if (!tricks.empty()) text += recent > 0 ? " last)" : ")";
    for (const std::string& fault : faults) text += "; " + fault;
    return text;
}

// --- playing -------------------------------------------------------------------------------------

Autoplay::Autoplay(Harness& harness, const TestPlayer& player, PlayOptions options)
    : harness_(harness), player_(player), options_(options), chance_(options.mischief.value_or(0)) {}

Outcome Autoplay::play(int n) {
    // One call of nextGesture makes one table gesture, however many tricks or waits come before
    // it. A play that has already ended skips the loop, so calling again is harmless.
    for (int i = 0; i < n && outcome_.end == Outcome::End::Playing; ++i) {
        if (!nextGesture()) break;
    }
    // The last gesture may have been the one that ends the treatment.
    const engine::Scene* running = harness_.scene();
    if (outcome_.end == Outcome::End::Playing && running && player_.finished(*running)) {
        outcome_.end = Outcome::End::Finished;
    }
    finish();
    return outcome_;
}

Outcome Autoplay::toEnd() {
    // No counter is needed: nextGesture returns false only after it has set the end to Finished or
    // Stuck, and its limits on tries, gestures and patience bring a play that gets nowhere to
    // Stuck.
    while (outcome_.end == Outcome::End::Playing && nextGesture()) {
    }
    finish();
    return outcome_;
}

void Autoplay::finish() {
    // checked_ keeps the faults from being added twice when play or toEnd is called again after
    // the end.
    if (outcome_.end != Outcome::End::Finished || checked_) return;
    checked_ = true;
    for (std::string& fault : endChecks()) outcome_.faults.push_back(std::move(fault));
}

std::optional<int> Autoplay::dueStep() const {
    const engine::Scene* running = harness_.scene();
    return running ? player_.step(*running) : std::nullopt;
}

bool Autoplay::stuck(std::string why) {
    // Returns false so that nextGesture can record the reason and give up in one statement.
    outcome_.end = Outcome::End::Stuck;
    outcome_.why = std::move(why);
    return false;
}

bool Autoplay::nextGesture() {
    // Counts as done from the start when there is no seed. Otherwise it is set before the choice
    // is made, so a call gets one chance of a trick even when the loop starts over.
    bool mischiefDone = !options_.mischief.has_value();
    bool hurry = false;
    std::optional<Mischief> variant;
    // Patience is measured from the start of this call, so time spent on a trick also counts while
    // no gesture is due.
    const double since = harness_.seconds();
    while (true) {
        const engine::Scene* running = harness_.scene();
        if (!running) return stuck("no scene on stage");
        // Asked before the step, so a treatment at its end counts as finished whatever its step
        // code says.
        if (player_.finished(*running)) {
            outcome_.end = Outcome::End::Finished;
            return false;
        }
        const std::optional<int> step = player_.step(*running);
        if (!step) return stuck("the game left for " + running->name());
        if (*step != outcome_.step) {
            outcome_.step = *step;
            // Tries are counted for one step code in a row; a change of step starts them afresh.
            triesHere_ = 0;
        }
        std::optional<Gesture> g = player_.gesture(*running, *step);
        if (!g) {
            // The game is busy between steps; a child waits.
            if (harness_.seconds() - since > options_.patience)
                return stuck("nothing happens, and no gesture is due");
            harness_.step();
            continue;
        }

        if (!mischiefDone) {
            mischiefDone = true;
            // The trick is counted and reported as it begins, so it stays in the outcome even if
            // the step changes before it is carried out.
            if (const auto how = pickMischief(*g)) {
                ++outcome_.mischief;
                outcome_.tricks.emplace_back(nameOf(*how));
                // The observer gets a view into the list, which can move its strings as it grows,
                // so a name that is to be kept must be copied.
                if (trickObserver_) trickObserver_(outcome_.tricks.back());
                switch (*how) {
                    case Mischief::StrayDrag:
                        strayDrag();
                        continue;
                    case Mischief::ExitAndNo:
                        exitAndNo();
                        continue;
                    case Mischief::EarlyRelease:
                    case Mischief::PickUpDuringFlyBack: {
                        // These two tricks spoil a drag first and then go round the loop, so the
                        // proper gesture still follows. The spoiled drag counts neither as a
                        // gesture nor as a try.
                        const Readiness ready = waitUntilReady(*step, false);
                        if (ready == Readiness::Stuck) return false;
                        if (ready == Readiness::Changed) continue;
                        // Time has passed in the wait, so the gesture is aimed again; the point in
                        // `g` may be out of date.
                        const auto now = player_.gesture(*harness_.scene(), *step);
                        if (!now) continue;
                        releaseEarly(*now);
                        if (*how == Mischief::PickUpDuringFlyBack) catchInFlight(*now);
                        continue;
                    }
                    case Mischief::PickUpDuringArrival:
                        // Changes only the wait below: the touch itself is the ordinary one, made
                        // while the thing may still be moving.
                        hurry = true;
                        break;
                    case Mischief::DoubleTap:
                    case Mischief::LiftOnTheHit:
                        variant = how;
                        break;
                }
            }
        }

        const Readiness ready = waitUntilReady(*step, hurry);
        if (ready == Readiness::Stuck) return false;
        if (ready == Readiness::Changed) continue;
        // Aim again: things may have moved while the child waited.
        g = player_.gesture(*harness_.scene(), *step);
        if (!g) continue;
        // Must come before the touch, while the scene still stands as the gesture was aimed;
        // afterwards the target may have moved or gone.
        checkAim(*g);
        perform(*g, *step, variant);
        ++outcome_.gestures;
        // With the default of 25 it is the 26th gesture at one step code that ends the play.
        if (++triesHere_ > options_.triesPerStep) {
            return stuck(std::to_string(options_.triesPerStep) + " gestures changed nothing");
        }
        if (outcome_.gestures >= options_.maxGestures) {
            return stuck("no end after " + std::to_string(outcome_.gestures) + " gestures");
        }
        // Gives the game a moment to answer the touch before the next call reads the step.
        harness_.step(2);
        return true;
    }
}

Autoplay::Readiness Autoplay::waitUntilReady(int step, bool hurry) {
    const engine::Scene* running = harness_.scene();
    constexpr int stillFrames = 5;
    constexpr int restlessFrames = 180;  // a thing that never stops moving is touched all the same
    // Patience is in seconds and the loop counts frames at 60 a second, so the default of 60
    // allows 3600 frames.
    const auto limit = static_cast<int>(options_.patience * 60);
    int still = 0;
    int shown = 0;
    Vec2 last;
    bool hasLast = false;
    for (int frame = 0; frame <= limit; ++frame) {
        // The scene is compared before `running` is used, since a scene that has been left may no
        // longer exist.
        if (harness_.scene() != running) return Readiness::Changed;
        if (player_.finished(*running) || player_.step(*running) != step) return Readiness::Changed;
        const auto g = player_.gesture(*running, step);
        if (!g) return Readiness::Changed;
        if (!g->aim) {
            // Nothing to aim at: a child gives the screen a moment to settle.
            if (hurry || frame >= 10) return Readiness::Ready;
        } else if (seen(g->aim) || seen(g->hint)) {
            // `shown` counts frames in view whether the thing moves or not, while `still` counts
            // repeats of the same centre. A thing at rest is ready on the sixth look, as the first
            // has nothing to compare with; a restless one after 180 frames, about three seconds.
            ++shown;
            const Vec2 at = centreOf(*g->aim);
            still = hasLast && last == at ? still + 1 : 0;
            last = at;
            hasLast = true;
            // A hurried child grabs a thing on its way in, but only once the spot is on the screen.
            const bool reachable = !g->path.empty() && insideScreen(g->path.front());
            if ((hurry && reachable) || still >= stillFrames || shown >= restlessFrames)
                return Readiness::Ready;
        } else {
            // Starts over when the thing goes out of view, so a rest before it vanished does not
            // count for its return.
            shown = 0;
            still = 0;
            hasLast = false;
        }
        harness_.step();
    }
    // Time is up. The gesture is read once more, and only from the same scene, to tell a target
    // that was out of sight from one that kept moving.
    const auto g = harness_.scene() == running ? player_.gesture(*running, step) : std::nullopt;
    if (g && g->aim && !seen(g->aim) && !seen(g->hint)) {
        stuck("what the child must touch is not to be seen");
    } else {
        stuck("the screen never came to rest");
    }
    return Readiness::Stuck;
}

void Autoplay::checkAim(const Gesture& g) {
    const std::string where = "step " + std::to_string(outcome_.step) + ": ";
    // One fault a gesture is enough, so the first point off the screen ends the check. Faults do
    // not stop the play; they only keep the outcome from being clean.
    for (const Vec2 p : g.path) {
        if (!insideScreen(p)) {
            outcome_.faults.push_back(where + "a touch off the screen at " + point(p));
            return;
        }
    }
    if (!g.aim || g.path.empty()) return;
    // A visible hint stands in for an unseen target, and then the touch is not held against the
    // target's box. When the target itself shows, the first touch must fall inside that box; later
    // points of a drag are free.
    if (!seen(g.aim) && !seen(g.hint)) {
        outcome_.faults.push_back(where + "touched something that cannot be seen");
    } else if (seen(g.aim) && !screenBox(*g.aim).contains(g.path.front())) {
        outcome_.faults.push_back(where + "touched beside its target, at " + point(g.path.front()));
    }
}

void Autoplay::perform(const Gesture& g, int step, std::optional<Mischief> how) {
    switch (g.kind) {
        case Gesture::Kind::Tap:
            harness_.tap(g.path.front());
            if (how == Mischief::DoubleTap) harness_.tap(g.path.front());
            break;
        case Gesture::Kind::Drag:
            // On a drag the double tap comes first, at the pick-up point, and the whole drag
            // follows. Key and idle gestures take no notice of `how`, which matters when the step
            // changed after the trick was picked.
            if (how == Mischief::DoubleTap) {
                harness_.tap(g.path.front());
                harness_.tap(g.path.front());
            }
            if (how == Mischief::LiftOnTheHit) {
                dragLiftingOnHit(g, step);
            } else {
                harness_.down(g.path.front());
                for (const Vec2 p : framesOf(g)) harness_.move(p);
                harness_.up();
            }
            break;
        case Gesture::Kind::Key:
            harness_.key();
            break;
        case Gesture::Kind::Idle:
            harness_.wait(g.seconds);
            break;
    }
}

void Autoplay::releaseEarly(const Gesture& g) {
    if (g.path.empty()) return;
    const std::vector<Vec2> moves = framesOf(g);
    harness_.down(g.path.front());
    // Goes a third of the way, rounded down but at least one move: of 7 moves it makes 2. The
    // second test in the loop covers a path of one point, which has no moves.
    const std::size_t part = std::max<std::size_t>(1, moves.size() / 3);
    for (std::size_t i = 0; i < part && i < moves.size(); ++i) harness_.move(moves[i]);
    harness_.up();
}

void Autoplay::catchInFlight(const Gesture& g) {
    const engine::Scene* running = harness_.scene();
    harness_.step(3);
    // The scene is checked first because g.aim points to a node in it, which may be gone with the
    // scene.
    if (harness_.scene() != running || !g.aim || !seen(g.aim)) return;
    // The tool is on its way home: the finger goes down where it is now and drags on as before.
    Gesture again = g;
    // Only the pick-up point changes. framesOf then measures the first leg from where the tool was
    // caught, and the later points stay as the table gave them.
    again.path.front() = centreOf(*g.aim);
    harness_.down(again.path.front());
    for (const Vec2 p : framesOf(again)) harness_.move(p);
    harness_.up();
}

void Autoplay::dragLiftingOnHit(const Gesture& g, int step) {
    const std::vector<Vec2> moves = framesOf(g);
    const engine::Scene* running = harness_.scene();
    harness_.down(g.path.front());
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (i + 1 == moves.size()) {
            // The last move is the hit the table aims for: the finger leaves in that same frame.
            harness_.moveAndUp(moves[i]);
            return;
        }
        harness_.move(moves[i]);
        // The hit can come before the last move, for instance halfway through a rub. The finger
        // then stops and is lifted at once below.
        if (harness_.scene() != running || player_.step(*running) != step) break;
    }
    harness_.up();
}

void Autoplay::strayDrag() {
    const std::vector<engine::Rect> keepOut = player_.keepOut();
    auto somewhere = [&] {
        for (int attempt = 0; attempt < 50; ++attempt) {
            // Braces fix the order of the two draws, x before y, so a seed repeats the same stroke
            // with the same standard library.
            const Vec2 p{static_cast<float>(std::uniform_real_distribution<double>(20, 748)(chance_)),
                         static_cast<float>(std::uniform_real_distribution<double>(20, 1004)(chance_))};
            if (std::none_of(keepOut.begin(), keepOut.end(),
                             [&](const engine::Rect& r) { return r.contains(p); })) {
                return p;
            }
        }
        // The middle of both ranges, used when 50 draws have all landed in places to keep out of.
        return Vec2{384, 512};
    };
    const Vec2 from = somewhere();
    const Vec2 to = somewhere();
    Gesture g = drag(from, {to});
    // Keep the whole stroke out of the places it must not touch, not just its ends.
    for (const Vec2 p : framesOf(g)) {
        for (const engine::Rect& r : keepOut) {
            // Shrinks the stroke to a press at `from` with one move on the spot. The loop runs
            // over a list made beforehand, so changing the path here does not disturb it.
            if (r.contains(p)) g.path = {from, from};
        }
    }
    harness_.down(from);
    for (const Vec2 p : framesOf(g)) harness_.move(p);
    harness_.up();
}

void Autoplay::exitAndNo() {
    const engine::Scene* running = harness_.scene();
    // A screen deaf to the back key opens the pop-up from a button of its own.
    if (const std::optional<Vec2> opener = player_.exitTap(*running)) {
        harness_.tap(*opener);
    } else {
        harness_.key();
    }
    // The pop-up may grow in; a child waits until No holds still, taps it, and waits for it to go.
    std::optional<Vec2> last;
    int still = 0;
    for (int frame = 0; frame < 120; ++frame) {
        if (harness_.scene() != running) return;
        const std::optional<Vec2> no = player_.exitNo(*running);
        // Counts frames in which No was there and had not moved. A No that is missing or still
        // growing into place sets it back to 0, so the tap comes after five unchanged looks in a
        // row.
        still = no && last && *no == *last ? still + 1 : 0;
        last = no;
        if (still >= 5) break;
        harness_.step();
    }
    if (!last || still < 5) return;  // the back key did nothing just now
    harness_.tap(*last);
    // Waits at most 120 frames, about two seconds, for the pop-up to go, so that the table's next
    // gesture is not made underneath it.
    for (int frame = 0; frame < 120 && harness_.scene() == running && player_.exitNo(*running); ++frame) {
        harness_.step();
    }
}

const char* Autoplay::nameOf(Mischief m) {
    switch (m) {
        case Mischief::EarlyRelease:
            return "early release";
        case Mischief::PickUpDuringFlyBack:
            return "pick-up during the fly-back";
        case Mischief::DoubleTap:
            return "double tap";
        case Mischief::PickUpDuringArrival:
            return "pick-up during the arrival";
        case Mischief::LiftOnTheHit:
            return "lift on the very hit";
        case Mischief::StrayDrag:
            return "stray drag";
        case Mischief::ExitAndNo:
            return "exit pop-up and No";
    }
    return "?";
}

std::optional<Autoplay::Mischief> Autoplay::pickMischief(const Gesture& g) {
    // Half the time there is no trick. Without a seed the test stops before drawing a number.
    if (!options_.mischief || std::uniform_int_distribution<int>(0, 1)(chance_) == 0) return std::nullopt;
    std::vector<Mischief> kinds{Mischief::StrayDrag};
    if (player_.hasExitPopup()) kinds.push_back(Mischief::ExitAndNo);
    // Key and idle gestures have no touch to vary, so they get only the tricks that stand apart
    // from the gesture. An aimed drag on a screen with an exit pop-up has all seven to choose
    // from, each with a chance of 1 in 14.
    if (g.kind == Gesture::Kind::Tap || g.kind == Gesture::Kind::Drag) {
        kinds.push_back(Mischief::DoubleTap);
        if (g.aim) kinds.push_back(Mischief::PickUpDuringArrival);
    }
    if (g.kind == Gesture::Kind::Drag) {
        kinds.insert(kinds.end(),
                     {Mischief::EarlyRelease, Mischief::PickUpDuringFlyBack, Mischief::LiftOnTheHit});
    }
    return kinds[std::uniform_int_distribution<std::size_t>(0, kinds.size() - 1)(chance_)];
}

std::vector<std::string> Autoplay::endChecks() {
    std::vector<std::string> faults;
    struct Seen {
        std::string name;
        bool shown = false;
        Vec2 at;
        std::optional<Vec2> home;
        // A hidden tool is never away. A shown one is away if it has no home or lies more than 1
        // unit from it: with home (100, 100), a tool at (100.5, 100) has landed and one at (103,
        // 100) has not.
        [[nodiscard]] bool away() const { return shown && (!home || (at - *home).length() > 1.0f); }
        bool operator==(const Seen&) const = default;
    };
    auto look = [&] {
        std::vector<Seen> tools;
        if (const engine::Scene* running = harness_.scene()) {
            for (const ToolCheck& tool : player_.tools(*running)) {
                if (!tool.node) {
                    faults.push_back("tool " + tool.name + " has no node");
                    continue;
                }
                tools.push_back({tool.name, seen(tool.node), tool.node->position(), tool.home});
            }
        }
        return tools;
    };
    // Let tools that are still flying home land, without leaving the scene to do it.
    std::vector<Seen> tools = look();
    for (int frame = 0; frame < 180; ++frame) {
        if (std::none_of(tools.begin(), tools.end(), [](const Seen& t) { return t.away(); })) break;
        const engine::Scene* running = harness_.scene();
        harness_.step();
        // Keeps the last readings from the old scene, since the tools can no longer be read once
        // the game has moved on.
        if (harness_.scene() != running) break;
        std::vector<Seen> next = look();
        // Two equal readings in a row mean that no tool moved or changed in that frame, so those
        // still away are taken as stranded without using up the 180 frames.
        if (next == tools) break;
        tools = std::move(next);
    }
    for (const Seen& tool : tools) {
        if (!tool.away()) continue;
        faults.push_back("tool " + tool.name + " stranded at " + point(tool.at) +
                         (tool.home ? " instead of home at " + point(*tool.home) : " and not hidden"));
    }
    // Read after the wait for the tools, so a loop that falls silent as its tool lands is not
    // reported.
    for (const std::string& loop : harness_.soundingLoops()) faults.push_back("loop still sounding: " + loop);
    for (const std::string& name : harness_.missingFiles()) faults.push_back("missing file: " + name);
    return faults;
}

}  // namespace testkit
