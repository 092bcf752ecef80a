// Skeletal figures: bones, slots and keyframed animations over an atlas of pictures.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <sstream>

#include "engine/director.h"
#include "engine/effects.h"
#include "engine/paint.h"

namespace engine {

namespace {

struct Key {
    float time = 0;
    float x = 0;
    float y = 0;
};

// Linear between keys, held before the first and after the last.
Key sample(const std::vector<Key>& keys, float time) {
    if (time <= keys.front().time) return keys.front();
    if (time >= keys.back().time) return keys.back();
    // Finds the first key later than `time`. The two early returns guarantee it is neither the
    // first key nor past the end, so the key before it exists. Where two keys share a time, `a` is
    // the later of them in file order, which makes an instant jump possible.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    // With keys at 0 s (x 0) and 2 s (x 90), time 0.5 gives f = 0.25 and x = 22.5.
    const float f = span > 0 ? (time - a.time) / span : 1;
    return {time, a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
}

// The resting place of a bone relative to its parent, with rotation in degrees counter-clockwise.
// A parent of -1 marks a root; otherwise it is an index into the same list and smaller than the
// bone's own.
struct BoneSetup {
    std::string name;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

// A picture's rectangle on the atlas page, in page pixels, with y counted down from the top edge.
struct Region {
    float x = 0, y = 0, width = 0, height = 0;
};

struct Attachment {
    int region = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotSetup {
    std::string name;
    int bone = 0;
    int attachment = -1;
    float alpha = 1;
};

struct BoneTimeline {
    int bone = 0;
    std::vector<Key> rotate, translate, scale;
};

struct SlotTimeline {
    int slot = 0;
    std::vector<std::pair<float, int>> attachment;  // time, attachment or -1 for none
    std::vector<Key> alpha;
};

struct Animation {
    std::string name;
    // The latest key time over the timelines kept, so it stays 0 when every key sits at time 0.
    // Timelines of unknown bones or slots are skipped and do not lengthen it.
    float length = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
};

struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    // Derived from the fields above and those of the parents. Only eachPicture() writes it, so it
    // is out of date after a pose change until that runs again.
    Affine world;
};

// Scales first, then turns, then moves. The first pair of numbers is where the x axis lands: at 90
// degrees with sx = 2, the point (1, 0) goes to (0, 2) before the move by x and y.
Affine local(float x, float y, float degreesCcw, float sx, float sy) {
    const float r = degreesCcw * std::numbers::pi_v<float> / 180;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {c * sx, s * sx, -s * sy, c * sy, x, y};
}

}  // namespace

// What was read from the files, shared as const by the figures that use the same pair of files.
// Links between the lists are indexes, checked while parsing, so later code uses them without
// range tests.
struct Skeleton::Data {
    std::shared_ptr<Texture> page;
    std::vector<Region> regions;
    std::vector<BoneSetup> bones;
    std::vector<SlotSetup> slots;
    std::vector<Attachment> attachments;
    std::vector<std::string> attachmentNames;
    std::vector<Animation> animations;

    [[nodiscard]] int findAnimation(std::string_view name) const {
        for (std::size_t i = 0; i < animations.size(); ++i) {
            if (animations[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }
};

// The changing state of one figure. `bones` runs parallel to Data::bones, and `slots` and
// `attachment` run parallel to Data::slots, so one index serves both sides.
struct Skeleton::Pose {
    std::vector<BonePose> bones;
    std::vector<SkeletonSlot> slots;
    std::vector<int> attachment;  // per slot, -1 for none
    struct Track {
        int animation = -1;
        float time = 0;
        bool loop = false;
    };
    // Ordered by track number: advance() applies low tracks first, so where two tracks key the
    // same property the higher number wins.
    std::map<int, Track> tracks;
};

namespace {

using Data = Skeleton::Data;

// A member, or null when it is missing; iterating null visits nothing.
const nlohmann::json& member(const nlohmann::json& j, const char* key) {
    // Static because the function returns a reference, which must outlive the call.
    static const nlohmann::json none;
    if (!j.is_object()) return none;
    const auto it = j.find(key);
    return it != j.end() ? *it : none;
}

float number(const nlohmann::json& j, const char* key, float fallback) {
    // A value of the wrong type counts as missing: "x": "5" yields the fallback, not 5 and not an
    // error.
    const auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

std::vector<Key> keys(const nlohmann::json& list, const char* xKey, const char* yKey, float xDefault,
                      float yDefault) {
    std::vector<Key> out;
    // No list gives no keys, which applyAnimation() takes as "leave this property alone".
    if (!list.is_array()) return out;
    for (const auto& k : list)
        out.push_back({number(k, "time", 0), number(k, xKey, xDefault), number(k, yKey, yDefault)});
    // sample() searches by halves and needs rising times. The stable sort keeps keys of equal time
    // in file order, which decides the pose after a jump.
    std::stable_sort(out.begin(), out.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    return out;
}

// Reads the atlas: the page picture on the first line, then `name x y width height` a line.
bool readAtlas(std::string_view atlasFile, Data& data, std::map<std::string, int>& regionIndex,
               std::string& why) {
    const auto bytes = Director::get().files().read(atlasFile);
    if (!bytes) {
        why = "missing skeleton atlas";
        return false;
    }
    std::istringstream in(std::string(bytes->begin(), bytes->end()));
    int number = 0;  // of the line last read, from 1
    const auto nextLine = [&in, &number](std::string& line) {
        while (std::getline(in, line)) {
            ++number;
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
            if (!line.empty()) return true;
        }
        return false;
    };
    // Errors name the line, not what is on it: a damaged file may hold anything.
    std::string page;
    if (!nextLine(page)) {
        why = "damaged skeleton atlas (no page picture)";
        return false;
    }
    // The cast matters where char is signed: bytes of 0x80 and up, as in UTF-8 names, would
    // otherwise be negative and count as control characters.
    if (std::any_of(page.begin(), page.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; })) {
        why = "damaged skeleton atlas (no page picture on line " + std::to_string(number) + ")";
        return false;
    }
    std::string line;
    while (nextLine(line)) {
        std::istringstream fields(line);
        std::string name;
        Region r;
        // Fields are split at white space, so a region name cannot contain a space. Anything after
        // the fourth number is ignored.
        if (!(fields >> name >> r.x >> r.y >> r.width >> r.height)) {
            why = "damaged skeleton atlas (bad region on line " + std::to_string(number) + ")";
            return false;
        }
        // For a repeated name the last line wins; the earlier region stays in the list, but no
        // name leads to it.
        regionIndex[name] = static_cast<int>(data.regions.size());
        data.regions.push_back(r);
    }
    // Asked for only once every line has been read, so a damaged atlas requests no texture. The
    // result is not tested here; draw() skips a figure without a page.
    data.page = Director::get().textures().get(page);
    return true;
}

std::shared_ptr<const Data> parse(std::string_view jsonFile, std::string_view atlasFile, std::string& bad,
                                  std::string& why) {
    auto data = std::make_shared<Data>();
    std::map<std::string, int> regionIndex;
    // `bad` is set before each file is read, so on failure it names the file that `why` is about.
    bad = std::string(atlasFile);
    if (!readAtlas(atlasFile, *data, regionIndex, why)) return nullptr;
    bad = std::string(jsonFile);
    const auto bytes = Director::get().files().read(jsonFile);
    if (!bytes) {
        why = "missing skeleton";
        return nullptr;
    }
    // The last argument turns exceptions off for syntax errors; they come back as a discarded
    // value, tested next.
    const nlohmann::json root = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        why = "damaged skeleton (not valid JSON)";
        return nullptr;
    }
    // at(), get() and value() throw on missing names or wrong types. Those and the errors thrown
    // below all end in the one handler, and the half-filled data is released.
    try {
        std::map<std::string, int> boneIndex;
        for (const auto& b : member(root, "bones")) {
            BoneSetup bone;
            bone.name = b.at("name").get<std::string>();
            if (b.contains("parent") && !b["parent"].is_null()) {
                // Only bones already read can be found, so a parent's index is smaller than its
                // child's. eachPicture() relies on this to build the matrices in one pass, and it
                // also rules out cycles and a bone that is its own parent.
                const auto it = boneIndex.find(b["parent"].get<std::string>());
                if (it == boneIndex.end())
                    throw std::runtime_error("bone " + bone.name + " before its parent");
                bone.parent = it->second;
            }
            bone.x = number(b, "x", 0);
            bone.y = number(b, "y", 0);
            bone.rotation = number(b, "rotation", 0);
            bone.scaleX = number(b, "scaleX", 1);
            bone.scaleY = number(b, "scaleY", 1);
            boneIndex[bone.name] = static_cast<int>(data->bones.size());
            data->bones.push_back(bone);
        }
        // Must come before the slots are read, because a slot that names no bone falls back to the
        // first one.
        if (data->bones.empty()) throw std::runtime_error("no bones");

        std::map<std::string, int> attachmentIndex;
        for (const auto& [name, a] : member(root, "attachments").items()) {
            Attachment at;
            // Without a "region" entry, the attachment's own name is looked up in the atlas.
            const std::string region = a.value("region", name);
            const auto it = regionIndex.find(region);
            if (it == regionIndex.end()) throw std::runtime_error("no region " + region + " in the atlas");
            at.region = it->second;
            at.x = number(a, "x", 0);
            at.y = number(a, "y", 0);
            at.rotation = number(a, "rotation", 0);
            at.scaleX = number(a, "scaleX", 1);
            at.scaleY = number(a, "scaleY", 1);
            attachmentIndex[name] = static_cast<int>(data->attachments.size());
            data->attachments.push_back(at);
            data->attachmentNames.push_back(name);
        }
        // Null means no picture and gives -1, while an unknown name fails the whole figure.
        auto attachmentFor = [&](const nlohmann::json& name) {
            if (name.is_null()) return -1;
            const auto it = attachmentIndex.find(name.get<std::string>());
            if (it == attachmentIndex.end())
                throw std::runtime_error("no attachment " + name.get<std::string>());
            return it->second;
        };

        std::map<std::string, int> slotIndex;
        for (const auto& s : member(root, "slots")) {
            SlotSetup slot;
            slot.name = s.at("name").get<std::string>();
            const auto bone = boneIndex.find(s.value("bone", data->bones.front().name));
            if (bone == boneIndex.end())
                throw std::runtime_error("slot " + slot.name + " on an unknown bone");
            slot.bone = bone->second;
            slot.attachment = s.contains("attachment") ? attachmentFor(s["attachment"]) : -1;
            slot.alpha = std::clamp(number(s, "alpha", 1), 0.0f, 1.0f);
            slotIndex[slot.name] = static_cast<int>(data->slots.size());
            data->slots.push_back(slot);
        }

        for (const auto& [name, a] : member(root, "animations").items()) {
            Animation anim;
            anim.name = name;
            // Reading only the last key is enough, since keys() has sorted them by time.
            auto stretch = [&anim](const std::vector<Key>& ks) {
                if (!ks.empty()) anim.length = std::max(anim.length, ks.back().time);
            };
            for (const auto& [boneName, timelines] : member(a, "bones").items()) {
                const auto bone = boneIndex.find(boneName);
                if (bone == boneIndex.end()) continue;  // keys for a bone this figure lacks move nothing
                BoneTimeline t;
                t.bone = bone->second;
                // A turn has a single value, so it is read into both x and y, and only x is used.
                // Alpha is handled the same way.
                t.rotate = keys(member(timelines, "rotate"), "value", "value", 0, 0);
                t.translate = keys(member(timelines, "translate"), "x", "y", 0, 0);
                // The default is 1 because scale keys multiply: a key giving only "x" leaves the
                // height as it was set up.
                t.scale = keys(member(timelines, "scale"), "x", "y", 1, 1);
                stretch(t.rotate);
                stretch(t.translate);
                stretch(t.scale);
                anim.bones.push_back(std::move(t));
            }
            for (const auto& [slotName, timelines] : member(a, "slots").items()) {
                const auto slot = slotIndex.find(slotName);
                if (slot == slotIndex.end()) continue;
                SlotTimeline t;
                t.slot = slot->second;
                for (const auto& k : member(timelines, "attachment")) {
                    // A key without a name reaches attachmentFor() as null and so hides the slot's
                    // picture from that time on.
                    t.attachment.emplace_back(number(k, "time", 0), attachmentFor(member(k, "name")));
                    // Taken key by key because this list is not sorted yet.
                    anim.length = std::max(anim.length, t.attachment.back().first);
                }
                std::stable_sort(t.attachment.begin(), t.attachment.end(),
                                 [](const auto& l, const auto& r) { return l.first < r.first; });
                t.alpha = keys(member(timelines, "alpha"), "value", "value", 1, 1);
                stretch(t.alpha);
                anim.slots.push_back(std::move(t));
            }
            data->animations.push_back(std::move(anim));
        }
    } catch (const std::exception& e) {
        why = std::string("damaged skeleton (") + e.what() + ")";
        return nullptr;
    }
    return data;
}

// A figure shown many times is read once.
std::shared_ptr<const Data> loadData(std::string_view json, std::string_view atlas) {
    // Weak pointers keep nothing alive: the data goes when the last figure using it goes, and the
    // next request reads the files again.
    static std::map<std::string, std::weak_ptr<const Data>> cache;
    // The separator keeps pairs apart that would otherwise join to the same text, such as "a" with
    // "bc" and "ab" with "c".
    const std::string key = std::string(json) + '\n' + std::string(atlas);
    if (auto it = cache.find(key); it != cache.end()) {
        if (auto alive = it->second.lock()) return alive;
    }
    if (!Director::exists()) return nullptr;
    std::string bad;
    std::string why;
    auto data = parse(json, atlas, bad, why);
    // A failure is not stored, so the next figure asking for this pair tries the files again.
    if (!data) {
        reportBadFile(bad, why);
        return nullptr;
    }
    cache[key] = data;
    return data;
}

// Writes only the properties that have keys; the rest keep what an earlier track, animation or the
// set-up pose left. Values are worked out from the set-up pose, not the current one, so repeated
// calls do not add up: a set-up turn of 30 with a key of 15 gives 45 every time.
void applyAnimation(const Data& data, Skeleton::Pose& pose, const Animation& anim, float time) {
    for (const BoneTimeline& t : anim.bones) {
        const BoneSetup& setup = data.bones[static_cast<std::size_t>(t.bone)];
        BonePose& bone = pose.bones[static_cast<std::size_t>(t.bone)];
        // Keys are relative to the set-up pose: added for turns and moves, multiplied for scales.
        if (!t.rotate.empty()) bone.rotation = setup.rotation + sample(t.rotate, time).x;
        if (!t.translate.empty()) {
            const Key k = sample(t.translate, time);
            bone.x = setup.x + k.x;
            bone.y = setup.y + k.y;
        }
        if (!t.scale.empty()) {
            const Key k = sample(t.scale, time);
            bone.scaleX = setup.scaleX * k.x;
            bone.scaleY = setup.scaleY * k.y;
        }
    }
    for (const SlotTimeline& t : anim.slots) {
        const auto s = static_cast<std::size_t>(t.slot);
        if (!t.attachment.empty()) {
            // Pictures switch at their keys, never in between.
            int shown = t.attachment.front().second;
            // The last key at or before `time` wins. Before the first key, the first key's picture
            // is already shown.
            for (const auto& [at, which] : t.attachment) {
                if (at <= time) shown = which;
            }
            pose.attachment[s] = shown;
        }
        // Unlike the bone keys, alpha keys replace the set-up value instead of combining with it.
        if (!t.alpha.empty()) pose.slots[s].alpha = std::clamp(sample(t.alpha, time).x, 0.0f, 1.0f);
    }
}

}  // namespace

Skeleton::Skeleton(std::string_view json, std::string_view atlas, float scale)
    : json_(json),
      data_(loadData(json, atlas)),
      pose_(std::make_unique<Pose>()),
      atlas_(atlas),
      scale_(scale) {
    setSteppedEffect(true);
    if (!data_) return;
    // The lists must reach full size before setToSetupPose(), which writes to them by index.
    pose_->bones.resize(data_->bones.size());
    for (const SlotSetup& slot : data_->slots) pose_->slots.push_back({slot.name, slot.alpha});
    pose_->attachment.resize(data_->slots.size(), -1);
    setToSetupPose();
}

Skeleton::~Skeleton() = default;

bool Skeleton::loaded() const { return data_ != nullptr; }

// Restarts the track from time 0, replacing what it played. An unknown name returns false and
// leaves the track and pose untouched.
bool Skeleton::setAnimation(int track, std::string_view name, bool loop) {
    if (!data_) return false;
    const int index = data_->findAnimation(name);
    if (index < 0) return false;
    pose_->tracks[track] = {index, 0, loop};
    // The first pose shows at once, before the next step.
    applyAnimation(*data_, *pose_, data_->animations[static_cast<std::size_t>(index)], 0);
    return true;
}

// The view points into the shared data and must not outlive it.
std::string_view Skeleton::animation(int track) const {
    if (!data_) return {};
    const auto it = pose_->tracks.find(track);
    if (it == pose_->tracks.end()) return {};
    return data_->animations[static_cast<std::size_t>(it->second.animation)].name;
}

// Stops the clocks only; the figure stays in its current pose until something else sets it.
void Skeleton::clearTracks() { pose_->tracks.clear(); }

// Tracks keep running, so the next advance() again overwrites whatever they key.
void Skeleton::setToSetupPose() {
    if (!data_) return;
    for (std::size_t i = 0; i < data_->bones.size(); ++i) {
        const BoneSetup& b = data_->bones[i];
        pose_->bones[i].x = b.x;
        pose_->bones[i].y = b.y;
        pose_->bones[i].rotation = b.rotation;
        pose_->bones[i].scaleX = b.scaleX;
        pose_->bones[i].scaleY = b.scaleY;
    }
    for (std::size_t i = 0; i < data_->slots.size(); ++i) {
        pose_->attachment[i] = data_->slots[i].attachment;
        pose_->slots[i].alpha = data_->slots[i].alpha;
    }
}

std::vector<std::string> Skeleton::slotNames() const {
    std::vector<std::string> names;
    for (const SkeletonSlot& slot : pose_->slots) names.push_back(slot.name);
    return names;
}

// The pointer leads into the live pose. The slot list is filled only in the constructor, so later
// animation calls do not move it, but an animation with alpha keys for the slot overwrites an
// alpha set through it.
SkeletonSlot* Skeleton::findSlot(std::string_view name) {
    for (SkeletonSlot& slot : pose_->slots) {
        if (slot.name == name) return &slot;
    }
    return nullptr;
}

std::vector<std::string> Skeleton::animationNames() const {
    std::vector<std::string> names;
    if (data_) {
        for (const auto& a : data_->animations) names.push_back(a.name);
    }
    return names;
}

void Skeleton::advance(float dt) {
    if (!data_) return;
    for (auto& [track, t] : pose_->tracks) {
        (void)track;
        const Animation& anim = data_->animations[static_cast<std::size_t>(t.animation)];
        t.time += dt * timeScale_;
        // A loop wraps its own clock, so that a figure idling for days keeps its step; otherwise
        // the last pose holds.
        if (t.loop && anim.length > 0) t.time = std::fmod(t.time, anim.length);
        // A finished track is still applied at its end time each step, so it goes on overriding
        // lower tracks until it is cleared or replaced.
        applyAnimation(*data_, *pose_, anim, std::min(t.time, anim.length));
    }
}

void Skeleton::onEnter() { Node::onEnter(); }

void Skeleton::onExit() { Node::onExit(); }

namespace {

// The corners of every picture shown, in the figure's own space (lower left, lower right, upper
// right, upper left), with the slot each belongs to.
template <class Visit>
void eachPicture(const Data& data, Skeleton::Pose& pose, float scale, Visit visit) {
    // Rebuilds every bone's matrix from the current pose. Going in index order, a parent's matrix
    // is ready before its children use it.
    for (std::size_t i = 0; i < data.bones.size(); ++i) {
        const BonePose& b = pose.bones[i];
        const Affine own = local(b.x, b.y, b.rotation, b.scaleX, b.scaleY);
        const int parent = data.bones[i].parent;
        pose.bones[i].world = parent < 0 ? own : own.then(pose.bones[static_cast<std::size_t>(parent)].world);
    }
    // Applied last, so the figure's scale affects the distances between bones as well as the
    // pictures, about the figure's origin.
    const Affine toFigure{scale, 0, 0, scale, 0, 0};
    for (std::size_t s = 0; s < data.slots.size(); ++s) {
        const int a = pose.attachment[s];
        if (a < 0) continue;
        const Attachment& at = data.attachments[static_cast<std::size_t>(a)];
        const Region& r = data.regions[static_cast<std::size_t>(at.region)];
        // A corner passes from the picture's space to the bone's, then to the skeleton's, then to
        // the scaled figure's. Swapping the steps would turn pictures about the wrong point.
        const Affine place = local(at.x, at.y, at.rotation, at.scaleX, at.scaleY)
                                 .then(pose.bones[static_cast<std::size_t>(data.slots[s].bone)].world)
                                 .then(toFigure);
        // A picture is centred on its attachment point: a 40 x 20 region reaches from -20 to 20
        // across and from -10 to 10 up.
        const float hw = r.width / 2;
        const float hh = r.height / 2;
        const Vec2 corners[4] = {place.apply({-hw, -hh}), place.apply({hw, -hh}), place.apply({hw, hh}),
                                 place.apply({-hw, hh})};
        visit(s, r, corners);
    }
}

}  // namespace

// The box is in the parent's space and follows the current pose. Although const, the call
// refreshes the bone matrices held in the pose. With no data or nothing visible, it is an empty
// box at the figure's origin.
Rect Skeleton::boundingBox() const {
    const Affine up = toParent();
    if (!data_) return {up.apply({0, 0}), {0, 0}};
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    eachPicture(*data_, *pose_, scale_, [&](std::size_t slot, const Region&, const Vec2(&corners)[4]) {
        // Pictures faded to nothing are not there to tap.
        if (pose_->slots[slot].alpha <= 0) return;
        for (const Vec2& corner : corners) {
            const Vec2 p = up.apply(corner);
            // The first corner seeds all four limits. Starting from zero would stretch the box to
            // the origin: a picture spanning 100 to 140 would be reported as 0 to 140.
            if (!any) {
                minX = maxX = p.x;
                minY = maxY = p.y;
                any = true;
            }
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    });
    if (!any) return {up.apply({0, 0}), {0, 0}};
    return {{minX, minY}, {maxX - minX, maxY - minY}};
}

void Skeleton::draw(DrawList& list, const Affine& world, float parentOpacity) {
    (void)parentOpacity;
    if (!data_ || !data_->page || opacity() == 0) return;
    const float nodeOpacity = static_cast<float>(opacity()) / 255.0f;
    const auto pageW = static_cast<float>(data_->page->width());
    const auto pageH = static_cast<float>(data_->page->height());
    // Both sizes are divisors for the texture coordinates below.
    if (pageW <= 0 || pageH <= 0) return;
    const Color3B tint = color();
    eachPicture(*data_, *pose_, scale_, [&](std::size_t slot, const Region& r, const Vec2(&corners)[4]) {
        const float alpha = pose_->slots[slot].alpha * nodeOpacity;
        if (alpha <= 0) return;
        const Vec2 onScreen[4] = {world.apply(corners[0]), world.apply(corners[1]), world.apply(corners[2]),
                                  world.apply(corners[3])};
        // Pixels become fractions of the page: on a page 256 wide, a region at x 64 with width 32
        // runs from 0.25 to 0.375.
        const float u0 = r.x / pageW, u1 = (r.x + r.width) / pageW;
        const float vTop = r.y / pageH, vBottom = (r.y + r.height) / pageH;
        // Same corner order as eachPicture() gives, from the lower left. As v grows downwards on
        // the page, the lower corners take vBottom; another order would flip or twist the picture.
        const Vec2 uv[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
        list.addQuad(data_->page.get(), onScreen, uv, paint::premultiplied(tint, alpha), globalZOrder());
    });
}

}  // namespace engine
