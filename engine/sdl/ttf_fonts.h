#pragma once
// Fonts through SDL2_ttf: TrueType files opened once at each size and weight the game asks for.

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/services.h"

namespace engine {

class TtfFonts final : public Fonts {
public:
    TtfFonts();
    ~TtfFonts() override;
    TtfFonts(const TtfFonts&) = delete;
    TtfFonts& operator=(const TtfFonts&) = delete;

    /// The font, or null when it is missing or damaged (a damaged one is not opened again).
    [[nodiscard]] const Font* open(const std::string& path, int size, bool bold) override;

private:
    std::map<std::string, std::unique_ptr<Font>> fonts_;  // by path, size and weight
    std::set<std::string> damaged_;                       // by path: not opened again
    bool started_ = false;                                // SDL2_ttf counts its users
};

}  // namespace engine
