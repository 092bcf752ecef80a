// Particle systems read from property lists.

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "engine/director.h"
#include "engine/effects.h"
#include "engine/paint.h"

namespace engine {

// Loads particle effects from XML property lists, simulates them and draws them as textured quads.
// The constructor gets a shared read-only Config through loadConfig, which calls parse for a file
// that has no living copy. Each call of advance ages and moves the living particles, then emits
// new ones by elapsed time, rolling their values from the Config's base values and variances; draw
// turns the survivors into quads. Each change to emitting_ or particles_ is followed by
// noteWhetherStepped, so that the director's step walk reaches a system just while it is active. A
// system whose file failed to load has a null config_ and stays inert.
struct ParticleSystem::Config {
    std::string texture;
    std::size_t maxParticles = 100;
    // Seconds of emission; a negative value means it goes on without end.
    float duration = -1;
    // At 0 or below, advance derives a rate from maxParticles and lifespan instead.
    float emissionRate = 0;
    float lifespan = 1, lifespanVariance = 0;
    // Degrees counterclockwise from the x axis: the default 90 with speed 100 gives a velocity of
    // (0, 100), straight up.
    float angle = 90, angleVariance = 0;
    float speed = 100, speedVariance = 0;
    Vec2 gravity;
    float radialAccel = 0, radialAccelVariance = 0;
    float tangentialAccel = 0, tangentialAccelVariance = 0;
    Vec2 sourceVariance;
    // A negative endSize means the particle keeps the start size it was given, so it neither grows
    // nor shrinks.
    float startSize = 32, startSizeVariance = 0, endSize = -1, endSizeVariance = 0;
    float startSpin = 0, startSpinVariance = 0, endSpin = 0, endSpinVariance = 0;
    Color4F startColor{1, 1, 1, 1}, startColorVariance{0, 0, 0, 0};
    Color4F endColor{1, 1, 1, 0}, endColorVariance{0, 0, 0, 0};
    bool additive = false;
};

// The state of one live particle. Sizes, spins and colours are stored as start and end values and
// blended by age / life when drawn, so a step has to touch only age, velocity and position.
struct ParticleSystem::Particle {
    Vec2 position;  // in the emitter's own space, so moving the emitter moves its particles
    Vec2 velocity;
    float radialAccel = 0;
    float tangentialAccel = 0;
    float age = 0;
    // Greater than 0 for each particle in the list, since advance discards a roll of 0 or less;
    // draw divides by it.
    float life = 1;
    float startSize = 0, endSize = 0;
    float startSpin = 0, endSpin = 0;
    Color4F startColor, endColor;
};

namespace {

using Config = ParticleSystem::Config;

// --- reading ----------------------------------------------------------------------------------------

struct Plist {
    // The nodes are handles into the parsed document, so a Plist must not outlive the xml_document
    // it was filled from.
    std::map<std::string, pugi::xml_node> values;

    // Accepts real and integer elements, and reads true as 1 and false as 0. Another kind of
    // element, such as a string holding digits, gives the fallback.
    [[nodiscard]] float number(const std::string& key, float fallback) const {
        auto it = values.find(key);
        if (it == values.end()) return fallback;
        const std::string_view kind = it->second.name();
        if (kind == "real" || kind == "integer") return it->second.text().as_float(fallback);
        if (kind == "true") return 1;
        if (kind == "false") return 0;
        return fallback;
    }
    // A true element is true and a false element is false; otherwise the text counts as true when
    // it reads as a nonzero number, so an integer 1 is true and 0 is false.
    [[nodiscard]] bool flag(const std::string& key, bool fallback) const {
        auto it = values.find(key);
        if (it == values.end()) return fallback;
        return std::string_view(it->second.name()) == "true" ||
               (std::string_view(it->second.name()) != "false" && it->second.text().as_float(0) != 0);
    }
    [[nodiscard]] std::vector<float> numbers(const std::string& key) const {
        std::vector<float> out;
        auto it = values.find(key);
        if (it == values.end() || std::string_view(it->second.name()) != "array") return out;
        for (const pugi::xml_node item : it->second.children()) {
            // An item that is not a number is kept as 0 rather than skipped, so the items after it
            // hold their positions.
            if (item.type() == pugi::node_element) out.push_back(item.text().as_float(0));
        }
        return out;
    }
    // Takes the first two numbers and ignores the rest. An array with fewer than two gives the
    // whole fallback, never a mix of both; color does the same with four.
    [[nodiscard]] Vec2 pair(const std::string& key, Vec2 fallback) const {
        const auto v = numbers(key);
        return v.size() >= 2 ? Vec2{v[0], v[1]} : fallback;
    }
    [[nodiscard]] Color4F color(const std::string& key, Color4F fallback) const {
        const auto v = numbers(key);
        return v.size() >= 4 ? Color4F{v[0], v[1], v[2], v[3]} : fallback;
    }
};

// Returns null and sets `why` on each failure, leaving the reporting to loadConfig. What the
// Config needs is copied out of the document, which goes when this function returns.
std::shared_ptr<const Config> parse(std::string_view file, std::string& why) {
    if (!Director::exists()) {
        why = "particle effect read with no game running";
        return nullptr;
    }
    const auto bytes = Director::get().files().read(file);
    if (!bytes) {
        why = "missing particle effect";
        return nullptr;
    }
    pugi::xml_document doc;
    if (!doc.load_buffer(bytes->data(), bytes->size())) {
        why = "damaged particle effect (not a property list)";
        return nullptr;
    }
    const pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) {
        why = "damaged particle effect (no dictionary at its root)";
        return nullptr;
    }
    Plist p;
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        // In a property list a key is followed by its value as a sibling, so the value is the next
        // element after it, past any text or comment between them.
        pugi::xml_node value = key.next_sibling();
        while (value && value.type() != pugi::node_element) value = value.next_sibling();
        // When a key occurs twice, the later value replaces the earlier one.
        if (value) p.values[key.text().as_string()] = value;
    }
    auto c = std::make_shared<Config>();
    if (auto it = p.values.find("texture"); it != p.values.end()) c->texture = it->second.text().as_string();
    // Compared so that a count that is not a number reads as none rather than as garbage.
    const float most = p.number("maxParticles", 100);
    // Capped at 100000 and cut to a whole number: 250000 becomes 100000, 0.5 becomes 0, and a
    // negative count becomes 0.
    c->maxParticles = most > 0 ? static_cast<std::size_t>(std::min(most, 100000.0f)) : 0;
    // The fallbacks here and below repeat the defaults in Config and override them, so a changed
    // default has to be changed in both places.
    c->duration = p.number("duration", -1);
    c->emissionRate = p.number("emissionRate", 0);
    c->lifespan = p.number("lifespan", 1);
    c->lifespanVariance = p.number("lifespanVariance", 0);
    c->angle = p.number("angle", 90);
    c->angleVariance = p.number("angleVariance", 0);
    c->speed = p.number("speed", 100);
    c->speedVariance = p.number("speedVariance", 0);
    c->gravity = p.pair("gravity", {0, 0});
    c->radialAccel = p.number("radialAcceleration", 0);
    c->radialAccelVariance = p.number("radialAccelerationVariance", 0);
    c->tangentialAccel = p.number("tangentialAcceleration", 0);
    c->tangentialAccelVariance = p.number("tangentialAccelerationVariance", 0);
    c->sourceVariance = p.pair("sourceVariance", {0, 0});
    c->startSize = p.number("startSize", 32);
    c->startSizeVariance = p.number("startSizeVariance", 0);
    c->endSize = p.number("endSize", -1);
    c->endSizeVariance = p.number("endSizeVariance", 0);
    c->startSpin = p.number("startSpin", 0);
    c->startSpinVariance = p.number("startSpinVariance", 0);
    c->endSpin = p.number("endSpin", 0);
    c->endSpinVariance = p.number("endSpinVariance", 0);
    c->startColor = p.color("startColor", {1, 1, 1, 1});
    c->startColorVariance = p.color("startColorVariance", {0, 0, 0, 0});
    c->endColor = p.color("endColor", {1, 1, 1, 0});
    c->endColorVariance = p.color("endColorVariance", {0, 0, 0, 0});
    c->additive = p.flag("additive", false);
    // These three decide how many particles are owed and for how long, so an infinity or NaN in
    // one of them rejects the whole file.
    if (!std::isfinite(c->lifespan) || !std::isfinite(c->emissionRate) || !std::isfinite(c->duration)) {
        why = "damaged particle effect (a number is not finite)";
        return nullptr;
    }
    return c;
}

// Each file is read once however many bursts are made from it.
std::shared_ptr<const Config> loadConfig(std::string_view file) {
    // Weak pointers let a Config go with the last system that uses it; the next request then finds
    // an expired entry, reads the file again and overwrites it. The std::less<> comparator allows
    // a lookup by string_view without building a string.
    static std::map<std::string, std::weak_ptr<const Config>, std::less<>> cache;
    if (auto it = cache.find(file); it != cache.end()) {
        if (auto alive = it->second.lock()) return alive;
    }
    std::string why;
    auto config = parse(file, why);
    // A failure is not cached, so the next system made from the same file tries to read it again.
    if (!config) {
        reportBadFile(file, why);
        return nullptr;
    }
    cache[std::string(file)] = config;
    return config;
}

// A soft round dot, for effects that name no picture of their own.
std::shared_ptr<Texture> softDot() {
    // Held weakly, so the dot lasts as long as some system uses it and is made again when next
    // needed.
    static std::weak_ptr<Texture> shared;
    if (auto alive = shared.lock()) return alive;
    constexpr int size = 32;
    Image image;
    image.width = size;
    image.height = size;
    image.rgba.resize(size * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Pixel centres are mapped to -1..1 across the image, so r is 0 in the middle and 1
            // where the circle touches the edges.
            const float dx = (static_cast<float>(x) + 0.5f) / size * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / size * 2 - 1;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float a = std::clamp(1 - r, 0.0f, 1.0f);
            // Squaring the falloff softens the rim. At x = y = 15, r is about 0.044 and a about
            // 0.956, giving a byte of 233; in the corners r is about 1.37, so a clamps to 0.
            const auto byte = static_cast<std::uint8_t>(std::lround(a * a * 255));
            const std::size_t at = (static_cast<std::size_t>(y) * size + static_cast<std::size_t>(x)) * 4;
            // The same byte in all four channels is white premultiplied by its alpha, the form in
            // which the quads' colours are given too.
            for (std::size_t c = 0; c < 4; ++c) image.rgba[at + c] = byte;
        }
    }
    auto texture = Director::get().renderer().makeTexture("particle soft dot", std::move(image));
    shared = texture;
    return texture;
}

// A uniform real in [-1, 1) from the game's one random source, so seeded runs repeat.
float spread() { return static_cast<float>(Director::get().random().real01() * 2 - 1); }

// Varies each channel on its own and clamps it to 0..1. It takes four random draws even when the
// variance is 0, so adding, removing or reordering draws changes what a seeded run produces from
// there on.
Color4F vary(Color4F c, Color4F v) {
    return {std::clamp(c.r + v.r * spread(), 0.0f, 1.0f), std::clamp(c.g + v.g * spread(), 0.0f, 1.0f),
            std::clamp(c.b + v.b * spread(), 0.0f, 1.0f), std::clamp(c.a + v.a * spread(), 0.0f, 1.0f)};
}

float lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

ParticleSystem::ParticleSystem(std::string_view file) : file_(file), config_(loadConfig(file)) {
    if (config_ && Director::exists()) {
        // An effect that names no picture, or whose picture yields no texture, falls back to the
        // soft dot.
        if (!config_->texture.empty()) texture_ = Director::get().textures().get(config_->texture);
        if (!texture_) texture_ = softDot();
    }
    // Node starts out unmarked, so a system that is active from the start has to register itself
    // here.
    noteWhetherStepped();
}

ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::loaded() const { return config_ != nullptr; }

// Overrides the file's duration for this system alone; the shared Config stays as it is. The
// override also outlasts resetSystem, as do the start and end colours set below.
void ParticleSystem::setDuration(float seconds) { duration_ = seconds; }

float ParticleSystem::duration() const {
    if (duration_) return *duration_;
    return config_ ? config_->duration : -1;
}

// Colours are read when a particle is emitted, so those already in flight keep the ones they have.
void ParticleSystem::setStartColor(Color4F c) { startColor_ = c; }

void ParticleSystem::setEndColor(Color4F c) { endColor_ = c; }

// Only emission ends; living particles run out their lives, and the system stays active until the
// last one is gone.
void ParticleSystem::stopSystem() {
    emitting_ = false;
    noteWhetherStepped();
}

// Starts over at once: living particles are dropped, and both counters return to 0 together
// because the particles owed are worked out as a total since the start.
void ParticleSystem::resetSystem() {
    emitting_ = true;
    elapsed_ = 0;
    emitted_ = 0;
    particles_.clear();
    noteWhetherStepped();
}

// A spent system's step would do nothing, so the director need not reach it until it is reset.
void ParticleSystem::noteWhetherStepped() { setSteppedEffect(isActive()); }

bool ParticleSystem::isActive() const { return config_ && (emitting_ || !particles_.empty()); }

std::size_t ParticleSystem::particleCount() const { return particles_.size(); }

void ParticleSystem::advance(float dt) {
    if (!config_) return;
    const Config& c = *config_;

    // Age and move what is alive.
    for (Particle& p : particles_) p.age += dt;
    // Removal comes before the movement below, so no time goes into particles that have just
    // expired.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    for (Particle& p : particles_) {
        const float distance = p.position.length();
        // A particle exactly on the emitter has no direction outward, so it gets no radial or
        // tangential push until something else moves it; the test also avoids dividing by 0.
        const Vec2 radial = distance > 0 ? p.position * (1 / distance) : Vec2{};
        // The outward direction turned 90 degrees counterclockwise: (1, 0) gives (0, 1).
        const Vec2 tangential{-radial.y, radial.x};
        const Vec2 accel = c.gravity + radial * p.radialAccel + tangential * p.tangentialAccel;
        // Velocity is updated before position, so this step's acceleration already counts in this
        // step's movement. Swapping the two lines would change every path.
        p.velocity += accel * dt;
        p.position += p.velocity * dt;
    }

    // Emit what the time so far owes, never before the first step. Counting from the start keeps
    // a rate of 60 a second at exactly one a step.
    if (emitting_) {
        const double limit = duration();
        elapsed_ += dt;
        // Time past the end owes nothing: with a limit of 1 and 1.02 elapsed, the span is 1.
        const double span = limit >= 0 ? std::min(elapsed_, limit) : elapsed_;
        const float life = std::max(c.lifespan, 1e-3f);
        // Without a rate of its own, the system emits enough to stay about full: 100 particles
        // living 2 seconds give 50 a second. The floor on life keeps the division away from 0.
        const double rate = c.emissionRate > 0 ? c.emissionRate : static_cast<double>(c.maxParticles) / life;
        // The total owed since the start, not for this step alone. The small addition keeps
        // rounding from losing a particle: 2.9999999 counts as 3.
        const double due = std::floor(rate * span + 1e-6);
        const Color4F startColor = startColor_.value_or(c.startColor);
        const Color4F endColor = endColor_.value_or(c.endColor);
        // One try for each particle owed, but never more than the system can hold: a wild rate in
        // a file must not stall the game here.
        const double owed = due - emitted_;
        // Written as !(owed > 0) so that a NaN also gives no tries. The comparison with
        // maxParticles comes before the cast, so a huge value is never converted to an integer.
        const std::size_t tries = !(owed > 0) ? 0
                                  : owed >= static_cast<double>(c.maxParticles)
                                      ? c.maxParticles
                                      : static_cast<std::size_t>(owed);
        // Advances by everything owed, even what was not emitted. With room for 50 and 80 owed,
        // the other 30 are dropped rather than made up later. Taking the larger value keeps the
        // count from falling when setDuration shortens the span.
        emitted_ = std::max(emitted_, due);
        for (std::size_t k = 0; k < tries && particles_.size() < c.maxParticles; ++k) {
            Particle p;
            p.life = c.lifespan + c.lifespanVariance * spread();
            // A lifespan rolled at 0 or below uses up its try without making a particle.
            if (p.life <= 0) continue;
            p.position = {c.sourceVariance.x * spread(), c.sourceVariance.y * spread()};
            const float degrees = c.angle + c.angleVariance * spread();
            const float speed = c.speed + c.speedVariance * spread();
            const float radians = degrees * std::numbers::pi_v<float> / 180;
            p.velocity = {std::cos(radians) * speed, std::sin(radians) * speed};
            p.radialAccel = c.radialAccel + c.radialAccelVariance * spread();
            p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVariance * spread();
            p.startSize = std::max(0.0f, c.startSize + c.startSizeVariance * spread());
            p.endSize =
                c.endSize < 0 ? p.startSize : std::max(0.0f, c.endSize + c.endSizeVariance * spread());
            p.startSpin = c.startSpin + c.startSpinVariance * spread();
            p.endSpin = c.endSpin + c.endSpinVariance * spread();
            p.startColor = vary(startColor, c.startColorVariance);
            p.endColor = vary(endColor, c.endColorVariance);
            // New particles join after the movement pass, so they are first drawn at age 0, where
            // they were emitted.
            particles_.push_back(p);
        }
        // Checked after emitting, so the last step still gives out its share. The tolerance lets
        // summed steps that fall just short of the limit count as having reached it.
        if (limit >= 0 && elapsed_ >= limit - 1e-6) emitting_ = false;
    }
    noteWhetherStepped();
}

void ParticleSystem::onEnter() { Node::onEnter(); }

// Children are tested too because they must still be drawn when the system has no particles left.
void ParticleSystem::visit(DrawList& list, const Affine& parentWorld) {
    // With no particle and no child there is nothing to place, so the transform is not worked out.
    if (particles_.empty() && children().empty()) return;
    Node::visit(list, parentWorld);
}

void ParticleSystem::onExit() { Node::onExit(); }

// Only this node's own opacity fades the particles; the parent's is ignored.
void ParticleSystem::draw(DrawList& list, const Affine& world, float parentOpacity) {
    (void)parentOpacity;
    // A finished system, or one faded out, costs nothing.
    if (particles_.empty() || !texture_ || opacity() == 0) return;
    const float nodeOpacity = static_cast<float>(opacity()) / 255.0f;
    const Color3B tint = color();
    // config_ is not null here, because particles are added only by advance, which returns early
    // without a config.
    const bool additive = config_->additive;
    const Rect screen = paint::visibleArea();
    // Matches the corner order below: lower left, lower right, upper right, upper left. Texture
    // rows run from the top, so the lower corners have v = 1.
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        const float half = lerp(p.startSize, p.endSize, t) / 2;
        if (half <= 0) continue;
        const Color4F raw{lerp(p.startColor.r, p.endColor.r, t) * tint.r / 255.0f,
                          lerp(p.startColor.g, p.endColor.g, t) * tint.g / 255.0f,
                          lerp(p.startColor.b, p.endColor.b, t) * tint.b / 255.0f,
                          lerp(p.startColor.a, p.endColor.a, t)};
        Color4F colour = paint::premultiplied(raw, nodeOpacity);
        // This test must come before the additive step, which sets alpha to 0 on purpose; after
        // it, every glowing particle would be skipped.
        if (colour.a <= 0) continue;
        // With premultiplied blending, an alpha of 0 adds the colour: a glow.
        if (additive) colour.a = 0;
        // Spin turns clockwise, as node rotation does.
        const float radians = -lerp(p.startSpin, p.endSpin, t) * std::numbers::pi_v<float> / 180;
        // The cosine and sine already carry the half size, so each corner is just a sum of the
        // two. At a spin of 90, cs is about 0 and sn is -half, which takes the lower left corner
        // to the upper left: a clockwise quarter turn.
        const float cs = std::cos(radians) * half;
        const float sn = std::sin(radians) * half;
        const Vec2 corners[4] = {world.apply(p.position + Vec2{-cs + sn, -sn - cs}),
                                 world.apply(p.position + Vec2{cs + sn, sn - cs}),
                                 world.apply(p.position + Vec2{cs - sn, sn + cs}),
                                 world.apply(p.position + Vec2{-cs - sn, -sn + cs})};
        // Quads wholly outside the visible area are dropped by their bounding box, except while
        // the list is marking a stencil, when each one is added wherever it lies.
        if (!list.markingStencil()) {
            const float minX = std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
            const float maxX = std::max({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
            const float minY = std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
            const float maxY = std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
            if (!Rect{{minX, minY}, {maxX - minX, maxY - minY}}.intersects(screen)) continue;
        }
        list.addQuad(texture_.get(), corners, uv, colour, globalZOrder());
    }
}

}  // namespace engine
