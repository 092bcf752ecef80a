#pragma once
// The praise voices of the shell's screens, in the order the hint layer says them in turn.

#include <array>

namespace game {

inline constexpr std::array praiseVoices{
    "amazing.mp3",
    "awesome.mp3",
    "perfect.mp3",
    "fantastic.mp3",
    "great.mp3",
    "welldone.mp3",
    "wonderful.mp3",
    "you_are_very_telented.mp3",
    "you_have_got_skills.mp3",
    "excellent.mp3",
};
/// The older story screen's own file for the last of them.
inline constexpr const char* olderExcellent = "Excellent.mp3";

}  // namespace game
