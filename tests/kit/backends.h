#pragma once
// The windowless back ends a harness is built from.

#include <memory>
#include <string>

#include "engine/services.h"

namespace testkit {

/// A renderer that reads only each picture's size and draws nothing.
std::unique_ptr<engine::Renderer> makeSizeRenderer();
/// A renderer that draws into an offscreen GL context, or null (with `why` set) when there is none.
std::unique_ptr<engine::Renderer> makeDrawingRenderer(std::string& why);
/// Audio that makes no sound but knows which effects still sound; a missing sound file is reported.
std::unique_ptr<engine::Audio> makeQuietAudio(engine::Files& files);
/// Settings kept in memory for the life of the harness.
std::unique_ptr<engine::Settings> makeMemorySettings();

}  // namespace testkit
