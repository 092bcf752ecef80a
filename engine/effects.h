#pragma once
// Particle systems and skeletal animation. Both advance with the logic step, freeze while the
// game is paused, and run while hidden. Their file formats are described in docs/resources.md.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/services.h"

namespace engine {

// --- particles -----------------------------------------------------------------------------------

/// An emitter read from a ".plist" property list. Nothing is emitted before its first step, and
/// a system that is parked and brought back leaves no streak (particles live in the emitter's
/// own space). The node's scale scales the whole effect.
class ParticleSystem : public Node {
public:
    /// Reads `file`; a missing or malformed file gives one error line and an emitter that
    /// emits nothing.
    explicit ParticleSystem(std::string_view file);
    ~ParticleSystem() override;
    [[nodiscard]] bool loaded() const;
    [[nodiscard]] std::string_view pictureName() const override { return file_; }
    /// Seconds of emission; -1 is endless. Overrides the file's value.
    void setDuration(float seconds);
    [[nodiscard]] float duration() const;
    void setStartColor(Color4F c);
    void setEndColor(Color4F c);
    /// Stops emitting; live particles fade out as usual.
    void stopSystem();
    /// Starts emitting again from the beginning.
    void resetSystem();
    /// True while emitting or while particles are alive.
    [[nodiscard]] bool isActive() const;
    /// Live particles.
    [[nodiscard]] std::size_t particleCount() const;

    /// Advances by one logic step (called by the director).
    void advance(float dt);
    void onEnter() override;
    void onExit() override;
    void draw(DrawList& list, const Affine& world, float parentOpacity) override;
    /// Skips the whole visit while there is nothing to draw.
    void visit(DrawList& list, const Affine& parentWorld) override;

    struct Config;
    struct Particle;

private:
    void noteWhetherStepped();

    std::string file_;
    std::shared_ptr<const Config> config_;
    std::shared_ptr<Texture> texture_;
    std::vector<Particle> particles_;
    double elapsed_ = 0;  // seconds since the start, counted in whole steps
    double emitted_ = 0;  // particles emitted since the start
    bool emitting_ = true;
    std::optional<float> duration_;
    std::optional<Color4F> startColor_;
    std::optional<Color4F> endColor_;
};

// --- skeletons -------------------------------------------------------------------------------

/// A slot of a skeleton: a place where one picture of the atlas is shown.
struct SkeletonSlot {
    std::string name;
    /// Alpha from 0 to 1; it outlasts the animation (an animation that keys alpha sets it).
    float alpha = 1;
};

/// A posed figure read from a ".json" of bones, slots and keyframed animations and an ".atlas"
/// of pictures. Its bounding box is that of the posed pictures, so it serves as a tap target.
class Skeleton : public Node {
public:
    /// Loads `json` and `atlas` at `scale`; a missing or malformed file gives one error line and
    /// an empty figure.
    Skeleton(std::string_view json, std::string_view atlas, float scale = 1);
    ~Skeleton() override;
    [[nodiscard]] bool loaded() const;
    [[nodiscard]] std::string_view pictureName() const override { return json_; }
    /// Plays the animation `name` on `track`, looped or holding its last pose; false when unknown.
    bool setAnimation(int track, std::string_view name, bool loop);
    /// The animation playing on `track`, or empty.
    [[nodiscard]] std::string_view animation(int track) const;
    /// Stops every track, leaving the pose where it is.
    void clearTracks();
    /// Speed of every track (1 is normal).
    void setTimeScale(float k) { timeScale_ = k; }
    [[nodiscard]] float timeScale() const { return timeScale_; }
    /// Puts every bone and slot back to the set-up pose.
    void setToSetupPose();
    /// Slot names in drawing order.
    [[nodiscard]] std::vector<std::string> slotNames() const;
    /// The slot `name`, or null.
    [[nodiscard]] SkeletonSlot* findSlot(std::string_view name);
    /// The names of the animations the file holds.
    [[nodiscard]] std::vector<std::string> animationNames() const;

    [[nodiscard]] Rect boundingBox() const override;
    /// Advances by one logic step (called by the director).
    void advance(float dt);
    void onEnter() override;
    void onExit() override;
    void draw(DrawList& list, const Affine& world, float parentOpacity) override;

    struct Data;
    struct Pose;

private:
    std::string json_;
    std::shared_ptr<const Data> data_;
    std::unique_ptr<Pose> pose_;
    std::string atlas_;
    float scale_;
    float timeScale_ = 1;
};

}  // namespace engine
