#include "shell/sound_action.h"

#include <algorithm>

#include "engine/director.h"

namespace game {
namespace {

// One run of the action: the effect starts with it and is stopped with it.
class SoundRun final : public engine::TimedBehaviour {
public:
    // `owner` keeps the file name and the id alive for as long as the run lasts.
    SoundRun(std::shared_ptr<const void> owner, const std::string* file, std::uint32_t* id)
        : owner_(std::move(owner)), file_(file), id_(id) {}
    void start(engine::Node&) override { *id_ = engine::Director::get().audio().play(*file_); }
    void stop(engine::Node&) override { engine::Director::get().audio().stop(*id_); }

private:
    std::shared_ptr<const void> owner_;
    const std::string* file_;
    std::uint32_t* id_;
};

}  // namespace

SoundAction SoundAction::create(std::string file, float duration) {
    SoundAction a;
    a.initWithFileName(std::move(file), duration);
    return a;
}

bool SoundAction::initWithFileName(std::string file, float duration) {
    state_ = std::make_shared<State>();
    state_->file = std::move(file);
    state_->duration = std::max(0.0f, duration);
    return true;
}

engine::Action SoundAction::action() const {
    std::shared_ptr<State> state = state_;
    return engine::custom(engine::Seconds{static_cast<double>(state->duration)},
                          [state] { return std::make_unique<SoundRun>(state, &state->file, &state->id); });
}

SoundAction SoundAction::clone() const { return create(getFileName(), duration()); }

SoundAction SoundAction::reverse() const { return create(getFileName(), duration()); }

}  // namespace game
