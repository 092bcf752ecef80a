#pragma once
// A sound that lasts as long as an action: it starts with its step in a sequence or spawn and is
// cut off when the step's time is over or the node's actions are stopped.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/action.h"

namespace game {

class SoundAction {
public:
    /// An action of `duration` seconds that plays `file` while it runs.
    static SoundAction create(std::string file, float duration);
    /// Sets up this action again from a file name and a duration; true on success.
    bool initWithFileName(std::string file, float duration);

    /// The action to run, or to put in a sequence, spawn or repeat.
    [[nodiscard]] engine::Action action() const;
    operator engine::Action() const { return action(); }  // NOLINT: reads as the action it is

    /// A fresh action with the same sound and duration, which has not played yet.
    [[nodiscard]] SoundAction clone() const;
    /// Played backwards a sound is the same sound: a fresh copy.
    [[nodiscard]] SoundAction reverse() const;

    /// The sound it plays.
    [[nodiscard]] const std::string& getFileName() const { return state_->file; }
    /// The id of the effect it started last; 0 until it first starts.
    [[nodiscard]] std::uint32_t getID() const { return state_->id; }
    /// Its length in seconds.
    [[nodiscard]] float duration() const { return state_->duration; }

private:
    struct State {
        std::string file;
        float duration = 0;
        std::uint32_t id = 0;
    };
    SoundAction() = default;
    std::shared_ptr<State> state_;
};

}  // namespace game
