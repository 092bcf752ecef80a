// Resources on disk, bad-file reports, the frame's draw list and the shared texture cache.

#include "engine/services.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

// --- files -----------------------------------------------------------------------------------

namespace {

// A resource name is a relative path that stays inside the folder: no root, no "..", no NUL.
// Spaces, brackets and any case are fine.
bool isSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::function<void(std::string_view)>& badFileObserver() {
    static std::function<void(std::string_view)> observer;
    return observer;
}

}  // namespace

FolderFiles::FolderFiles(std::string folder) : folder_(std::move(folder)) {}

std::optional<std::string> FolderFiles::find(std::string_view name) const {
    if (!isSafeName(name)) return std::nullopt;
    std::error_code error;
    const fs::path root = fs::canonical(folder_, error);
    if (error) return std::nullopt;
    const fs::path path = fs::canonical(root / fs::path(std::string(name)), error);
    if (error || !fs::is_regular_file(path, error)) return std::nullopt;
    // A link inside the folder must not lead out of it either.
    const auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    if (rootEnd != root.end()) return std::nullopt;
    return path.string();
}

std::optional<std::vector<std::uint8_t>> FolderFiles::read(std::string_view name) const {
    const auto path = find(name);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // In one piece of the size the file has: a character at a time cost the game thread
    // milliseconds for a tune or a background.
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) return std::nullopt;
    // A file cut short meanwhile keeps what was read; one that grew is read to its new end.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in) bytes.insert(bytes.end(), std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

namespace {

// Names already reported in this run of the game: a bad file is named once, however many
// sprites, labels or emitters ask for it.
std::set<std::string, std::less<>>& reportedBadFiles() {
    static std::set<std::string, std::less<>> names;
    return names;
}

}  // namespace

void reportBadFile(std::string_view name, std::string_view why) {
    if (!reportedBadFiles().emplace(name).second) return;
    std::cerr << "error: " << why << ": \"" << name << "\"\n" << std::flush;
    if (badFileObserver()) badFileObserver()(name);
}

void forgetReportedBadFiles() { reportedBadFiles().clear(); }

void onBadFile(std::function<void(std::string_view name)> observer) {
    badFileObserver() = std::move(observer);
}

// --- draw list -------------------------------------------------------------------------------

void DrawList::clear() {
    // A frame draws much what the last one drew: its vertex lists are reused rather than each
    // command allocating and freeing its own every frame.
    for (DrawCommand& command : commands_) {
        if (command.vertices.capacity() == 0) continue;
        command.vertices.clear();
        spare_.push_back(std::move(command.vertices));
    }
    commands_.clear();
}

DrawCommand& DrawList::next() {
    DrawCommand& command = commands_.emplace_back();
    if (!spare_.empty()) {
        command.vertices = std::move(spare_.back());
        spare_.pop_back();
    }
    return command;
}

void DrawList::addQuad(const Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uv)[4], Color4F color,
                       float globalZ) {
    DrawCommand& command = next();
    command.kind = DrawCommand::Kind::Quad;
    command.globalZ = globalZ;
    command.texture = texture;
    command.alphaThreshold = markingStencil() ? threshold_ : 1;
    constexpr std::size_t stride = 8;
    std::array<float, 4 * stride> v{};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::array<float, stride> vertex{corners[i].x, corners[i].y, uv[i].x, uv[i].y,
                                               color.r,      color.g,      color.b, color.a};
        std::copy(vertex.begin(), vertex.end(), v.begin() + static_cast<std::ptrdiff_t>(i * stride));
    }
    command.vertices.assign(v.begin(), v.end());
}

void DrawList::addTriangles(const std::vector<Vec2>& points, Color4F color, float globalZ) {
    if (points.size() < 3) return;
    DrawCommand& command = next();
    command.kind = DrawCommand::Kind::Triangles;
    command.globalZ = globalZ;
    command.alphaThreshold = markingStencil() ? threshold_ : 1;
    const std::size_t count = points.size() / 3 * 3;
    command.vertices.reserve(count * 8);
    for (std::size_t i = 0; i < count; ++i) {
        command.vertices.insert(command.vertices.end(),
                                {points[i].x, points[i].y, 0, 0, color.r, color.g, color.b, color.a});
    }
}

void DrawList::beginClip(bool inverted, float alphaThreshold) {
    DrawCommand& command = next();
    command.kind = inverted ? DrawCommand::Kind::PushInvertedClip : DrawCommand::Kind::PushClip;
    command.alphaThreshold = alphaThreshold;
    thresholds_.push_back(threshold_);
    threshold_ = alphaThreshold;
    ++stencilDepth_;
}

void DrawList::endStencil() {
    next().kind = DrawCommand::Kind::StencilDone;
    if (stencilDepth_ > 0) --stencilDepth_;
    if (!thresholds_.empty()) {
        threshold_ = thresholds_.back();
        thresholds_.pop_back();
    }
}

void DrawList::endClip() { next().kind = DrawCommand::Kind::PopClip; }

// --- textures --------------------------------------------------------------------------------

std::shared_ptr<Texture> TextureCache::get(std::string_view name) {
    if (const auto found = entries_.find(name); found != entries_.end()) {
        if (auto texture = found->second.lock()) return texture;
    }
    if (failed_.contains(name)) return nullptr;
    const auto bytes = files_.read(name);
    if (!bytes) {
        failed_.emplace(name);
        reportBadFile(name, "missing picture");
        return nullptr;
    }
    auto texture = renderer_.makeTexture(name, *bytes);
    if (!texture) {
        failed_.emplace(name);
        reportBadFile(name, "damaged picture");
        return nullptr;
    }
    // Drop the names of textures nobody holds any more before adding one.
    std::erase_if(entries_, [](const auto& entry) { return entry.second.expired(); });
    entries_.insert_or_assign(std::string(name), texture);
    return texture;
}

std::size_t TextureCache::liveCount() const {
    std::size_t count = 0;
    for (const auto& [name, texture] : entries_) count += texture.expired() ? 0 : 1;
    return count;
}

std::vector<std::string> TextureCache::liveNames() const {
    std::vector<std::string> names;
    for (const auto& [name, weak] : entries_) {
        if (!weak.expired()) names.push_back(name);
    }
    return names;
}

std::size_t TextureCache::liveBytes() const {
    std::size_t bytes = 0;
    for (const auto& [name, weak] : entries_) {
        if (const auto texture = weak.lock()) {
            bytes +=
                static_cast<std::size_t>(texture->width()) * static_cast<std::size_t>(texture->height()) * 4;
        }
    }
    return bytes;
}

}  // namespace engine
