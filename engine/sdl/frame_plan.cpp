#include "engine/sdl/frame_plan.h"

#include <algorithm>

namespace engine {
namespace {

using Kind = DrawCommand::Kind;

// A frame read as a tree: pictures, and clips that hold their stencil marks and their content.
struct Item {
    float z = 0;
    int command = -1;  // a picture or triangles, or
    int clip = -1;     // a clip
};

struct Clip {
    bool inverted = false;
    float threshold = 1;
    std::vector<int> marks;
    std::vector<Item> content;
};

bool draws(Kind kind) { return kind == Kind::Quad || kind == Kind::Triangles; }

class Planner {
public:
    Planner(const std::vector<DrawCommand>& commands, Size area, FramePlan& plan)
        : commands_(commands), area_(area), plan_(plan) {}

    void run() {
        std::size_t at = 0;
        std::vector<Item> top;
        while (at < commands_.size()) readInto(top, at, false);
        emit(top, 0);
    }

private:
    // Reads one command (or one whole clip) at `at` into `group`; false at the end of a clip.
    bool readInto(std::vector<Item>& group, std::size_t& at, bool inClip) {
        const DrawCommand& command = commands_[at];
        switch (command.kind) {
            case Kind::Quad:
            case Kind::Triangles:
                group.push_back({command.globalZ, static_cast<int>(at), -1});
                ++at;
                return true;
            case Kind::PushClip:
            case Kind::PushInvertedClip: {
                const int index = static_cast<int>(clips_.size());
                clips_.push_back({command.kind == Kind::PushInvertedClip, command.alphaThreshold, {}, {}});
                ++at;
                readMarks(index, at);
                std::vector<Item> content;
                while (at < commands_.size() && readInto(content, at, true)) {
                }
                clips_[static_cast<std::size_t>(index)].content = std::move(content);
                group.push_back({command.globalZ, -1, index});
                return true;
            }
            case Kind::StencilDone:  // a stray one: nothing to end
                ++at;
                return true;
            case Kind::PopClip:
                ++at;
                return !inClip;  // a stray one at the top is dropped
        }
        ++at;
        return true;
    }

    // Everything up to the clip's own StencilDone marks the stencil, nested clips included.
    void readMarks(int clip, std::size_t& at) {
        int depth = 0;
        while (at < commands_.size()) {
            const DrawCommand& command = commands_[at++];
            if (draws(command.kind)) {
                clips_[static_cast<std::size_t>(clip)].marks.push_back(
                    static_cast<int>(&command - commands_.data()));
            } else if (command.kind == Kind::PushClip || command.kind == Kind::PushInvertedClip) {
                ++depth;
            } else if (command.kind == Kind::StencilDone) {
                if (depth == 0) return;
            } else if (command.kind == Kind::PopClip) {
                if (depth > 0) --depth;
            }
        }
    }

    void emit(std::vector<Item>& group, int level) {
        const auto byOrder = [](const Item& a, const Item& b) { return a.z < b.z; };
        // Most frames draw everything at one global order, or already in order: nothing to sort.
        if (!std::is_sorted(group.begin(), group.end(), byOrder))
            std::stable_sort(group.begin(), group.end(), byOrder);
        for (const Item& item : group) {
            if (item.command >= 0) {
                add(commands_[static_cast<std::size_t>(item.command)], drawing(level));
            } else {
                emitClip(clips_[static_cast<std::size_t>(item.clip)], level);
            }
        }
    }

    void emitClip(Clip& clip, int level) {
        if (clip.marks.empty()) {
            // Nothing marked: a plain clip shows nothing, an inverted one everything.
            if (clip.inverted) emit(clip.content, level);
            return;
        }
        if (level >= FramePlan::maxClipDepth) {  // deeper than 8 bits can count: left unclipped
            emit(clip.content, level);
            return;
        }
        const auto marking = [](int reference, StencilState::Write write, float threshold) {
            return StencilState{true, reference, write, false, threshold};
        };
        const float threshold = clip.threshold < 1 ? clip.threshold : 1;
        if (clip.inverted) {
            // Raise the whole visible area a level, then lower it again where the stencil marks.
            addScreen(marking(level, StencilState::Write::Increment, 1));
            for (int mark : clip.marks) {
                add(commands_[static_cast<std::size_t>(mark)],
                    marking(level + 1, StencilState::Write::Decrement, threshold));
            }
        } else {
            for (int mark : clip.marks) {
                add(commands_[static_cast<std::size_t>(mark)],
                    marking(level, StencilState::Write::Increment, threshold));
            }
        }
        emit(clip.content, level + 1);
        addScreen(marking(level + 1, StencilState::Write::Decrement, 1));
    }

    static StencilState drawing(int level) {
        return level == 0 ? StencilState{} : StencilState{true, level, StencilState::Write::Keep, true, 1};
    }

    // True when drawing the vertices would change no pixel: all of them lie on one side of the
    // design area, or every colour is zero (with premultiplied blending that adds nothing). Only
    // for pictures that are drawn: a stencil mark counts even where its colour is clear.
    bool invisible(const std::vector<float>& v, const StencilState& state) const {
        if (!state.colour) return false;
        constexpr std::size_t stride = FramePlan::floatsPerVertex;
        float left = v[0], right = v[0], bottom = v[1], top = v[1];
        bool clear = true;
        for (std::size_t i = 0; i + stride <= v.size(); i += stride) {
            left = std::min(left, v[i]);
            right = std::max(right, v[i]);
            bottom = std::min(bottom, v[i + 1]);
            top = std::max(top, v[i + 1]);
            clear = clear && v[i + 4] == 0 && v[i + 5] == 0 && v[i + 6] == 0 && v[i + 7] == 0;
        }
        return clear || right <= 0 || left >= area_.width || top <= 0 || bottom >= area_.height;
    }

    void add(const DrawCommand& command, const StencilState& state) {
        const std::vector<float>& v = command.vertices;
        constexpr std::size_t stride = FramePlan::floatsPerVertex;
        if (v.empty() || invisible(v, state)) return;
        const Texture* page = command.texture ? command.texture->page() : nullptr;
        if (command.texture) plan_.pictures.push_back(command.texture);
        const std::size_t from = plan_.vertices.size();
        if (command.kind == Kind::Quad) {
            if (v.size() != 4 * stride) return;
            DrawRun& run = runFor(page, state);
            plan_.vertices.resize(from + 6 * stride);
            auto out = plan_.vertices.begin() + static_cast<std::ptrdiff_t>(from);
            for (std::size_t corner : {0, 1, 2, 0, 2, 3}) {
                out = std::copy_n(v.begin() + static_cast<std::ptrdiff_t>(corner * stride), stride, out);
            }
            run.count += 6;
        } else {
            if (v.empty() || v.size() % (3 * stride) != 0) return;
            DrawRun& run = runFor(page, state);
            plan_.vertices.insert(plan_.vertices.end(), v.begin(), v.end());
            run.count += static_cast<int>(v.size() / stride);
        }
        if (page != command.texture) toPage(command.texture->pageBox(), from);
    }

    // Moves the texture corners of the vertices from `from` on into the picture's box on its page.
    void toPage(const std::array<float, 4>& box, std::size_t from) {
        const float width = box[2] - box[0];
        const float height = box[3] - box[1];
        for (std::size_t i = from; i < plan_.vertices.size(); i += FramePlan::floatsPerVertex) {
            plan_.vertices[i + 2] = box[0] + plan_.vertices[i + 2] * width;
            plan_.vertices[i + 3] = box[1] + plan_.vertices[i + 3] * height;
        }
    }

    // A quad over the whole design area, for the stencil passes of a clip.
    void addScreen(const StencilState& state) {
        DrawRun& run = runFor(nullptr, state);
        const float w = area_.width;
        const float h = area_.height;
        const float corners[6][2] = {{0, 0}, {w, 0}, {w, h}, {0, 0}, {w, h}, {0, h}};
        for (const auto& c : corners)
            plan_.vertices.insert(plan_.vertices.end(), {c[0], c[1], 0, 0, 1, 1, 1, 1});
        run.count += 6;
    }

    // The last run when it can take more triangles, else a new one.
    DrawRun& runFor(const Texture* texture, const StencilState& state) {
        if (!plan_.runs.empty() && plan_.runs.back().texture == texture &&
            plan_.runs.back().stencil == state) {
            return plan_.runs.back();
        }
        const int first = static_cast<int>(plan_.vertices.size() / FramePlan::floatsPerVertex);
        return plan_.runs.emplace_back(DrawRun{texture, state, first, 0});
    }

    const std::vector<DrawCommand>& commands_;
    Size area_;
    FramePlan& plan_;
    std::vector<Clip> clips_;
};

}  // namespace

void planFrame(const DrawList& frame, Size area, FramePlan& plan) {
    plan.vertices.clear();
    plan.runs.clear();
    plan.pictures.clear();
    Planner(frame.commands(), area, plan).run();
}

}  // namespace engine
