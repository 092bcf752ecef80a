#pragma once
// Fonts through SDL2_ttf: TrueType files opened once at each size and weight the game asks for.

#include <map>
#include <memory>
#include <string>

#include "engine/services.h"

namespace engine {

class TtfFonts final : public Fonts {
public:
    TtfFonts();
    ~TtfFonts() override;
    TtfFonts(const TtfFonts&) = delete;
    TtfFonts& operator=(const TtfFonts&) = delete;

    [[nodiscard]] const Font* open(const std::string& path, int size, bool bold) override;

private:
    std::map<std::string, std::unique_ptr<Font>> fonts_;  // by path, size and weight
    bool started_ = false;                               // SDL2_ttf counts its users
};

}  // namespace engine
