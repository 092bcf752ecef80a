#include "engine/sdl/mp3_length.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace engine {

namespace {

struct FrameHeader {
    int sampleRate = 0;
    int samples = 0;       // per channel
    std::size_t size = 0;  // in bytes, header included
};

// MPEG-1, -2 and -2.5 audio, layers I to III.
std::optional<FrameHeader> frameAt(std::span<const std::uint8_t> bytes, std::size_t at) {
    if (at + 4 > bytes.size()) return std::nullopt;
    const std::uint32_t h = (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
                            (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
    if ((h >> 21) != 0x7FF) return std::nullopt;
    const unsigned version = (h >> 19) & 3;  // 0: 2.5, 2: 2, 3: 1
    const unsigned layer = (h >> 17) & 3;    // 1: III, 2: II, 3: I
    const unsigned rateIndex = (h >> 12) & 15;
    const unsigned frequencyIndex = (h >> 10) & 3;
    const unsigned padding = (h >> 9) & 1;
    if (version == 1 || layer == 0 || rateIndex == 0 || rateIndex == 15 || frequencyIndex == 3)
        return std::nullopt;

    static constexpr std::array<std::array<int, 15>, 5> kilobits{{
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // 1, layer I
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // 1, layer II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // 1, layer III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // 2 and 2.5, layer I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // 2 and 2.5, II and III
    }};
    static constexpr std::array<int, 3> mpeg1Rates{44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const int divisor = version == 3 ? 1 : version == 2 ? 2 : 4;
    const int rate = mpeg1Rates[frequencyIndex] / divisor;
    const int row = mpeg1 ? static_cast<int>(3 - layer) : (layer == 3 ? 3 : 4);
    const int bitrate = kilobits[static_cast<std::size_t>(row)][rateIndex] * 1000;

    FrameHeader frame;
    frame.sampleRate = rate;
    if (layer == 3) {
        frame.samples = 384;
        const int bytes = (12 * bitrate / rate + static_cast<int>(padding)) * 4;
        frame.size = static_cast<std::size_t>(bytes);
    } else {
        frame.samples = layer == 1 && !mpeg1 ? 576 : 1152;
        const int bytes = frame.samples / 8 * bitrate / rate + static_cast<int>(padding);
        frame.size = static_cast<std::size_t>(bytes);
    }
    return frame;
}

// Where the frames begin: after an ID3v2 tag, if there is one.
std::size_t firstFrame(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 10 || bytes[0] != 'I' || bytes[1] != 'D' || bytes[2] != '3') return 0;
    const std::size_t size = (std::size_t{bytes[6]} & 0x7F) << 21 | (std::size_t{bytes[7]} & 0x7F) << 14 |
                             (std::size_t{bytes[8]} & 0x7F) << 7 | (std::size_t{bytes[9]} & 0x7F);
    const bool footer = (bytes[5] & 0x10) != 0;
    return 10 + size + (footer ? 10 : 0);
}

std::size_t find(std::span<const std::uint8_t> bytes, std::string_view what) {
    for (std::size_t i = 0; i + what.size() <= bytes.size(); ++i) {
        if (std::string_view(reinterpret_cast<const char*>(bytes.data() + i), what.size()) == what) return i;
    }
    return bytes.size();
}

// The first frame of an encoder's file may carry no sound but the file's tag ("Xing" or
// "Info"), and with it the encoder's delay and padding, in samples.
struct GaplessTag {
    bool present = false;
    int trimmed = 0;
};

GaplessTag tagIn(std::span<const std::uint8_t> frame) {
    GaplessTag tag;
    const std::span<const std::uint8_t> head = frame.first(std::min<std::size_t>(frame.size(), 64));
    if (find(head, "Xing") == head.size() && find(head, "Info") == head.size()) return tag;
    tag.present = true;
    const std::size_t lame = find(frame, "LAME");
    constexpr std::size_t field = 21;  // three bytes after the encoder's name and version
    if (lame + field + 3 <= frame.size()) {
        const std::uint32_t value = (std::uint32_t{frame[lame + field]} << 16) |
                                    (std::uint32_t{frame[lame + field + 1]} << 8) | frame[lame + field + 2];
        tag.trimmed = static_cast<int>((value >> 12) + (value & 0xFFF));
    }
    return tag;
}

// The frames after the first that the encoder's tag in it counts, when it counts them.
std::optional<std::uint32_t> countedFrames(std::span<const std::uint8_t> frame) {
    for (const std::string_view name : {"Xing", "Info"}) {
        const std::size_t at = find(frame, name);
        if (at + 12 > frame.size()) continue;
        const auto word = [&frame](std::size_t from) {
            return (std::uint32_t{frame[from]} << 24) | (std::uint32_t{frame[from + 1]} << 16) |
                   (std::uint32_t{frame[from + 2]} << 8) | std::uint32_t{frame[from + 3]};
        };
        if ((word(at + 4) & 1) != 0) return word(at + 8);  // the first flag: a frame count follows
    }
    return std::nullopt;
}

}  // namespace

std::string mp3Damage(std::span<const std::uint8_t> bytes) {
    constexpr const char* cut = "damaged sound (cut short)";
    std::size_t at = firstFrame(bytes);
    if (at > bytes.size()) return cut;
    const auto first = frameAt(bytes, at);
    if (!first) return {};
    const auto counted = countedFrames(bytes.subspan(at, std::min(first->size, bytes.size() - at)));
    std::uint32_t frames = 0;
    while (const auto frame = frameAt(bytes, at)) {
        if (at + frame->size > bytes.size()) return cut;
        ++frames;
        at += frame->size;
    }
    // The stream ends at a closing tag, at whatever else follows it, or in the next header.
    const bool headerCut = at < bytes.size() && bytes.size() - at < 4 && bytes[at] == 0xFF;
    if (headerCut || (counted && frames < *counted + 1)) return cut;
    return {};
}

std::optional<Seconds> mp3Length(std::span<const std::uint8_t> bytes) {
    std::size_t at = firstFrame(bytes);
    std::int64_t samples = 0;
    int rate = 0;
    bool first = true;
    int trimmed = 0;
    while (const auto frame = frameAt(bytes, at)) {
        if (at + frame->size > bytes.size()) break;  // a frame cut short sounds as nothing
        if (first) {
            first = false;
            rate = frame->sampleRate;
            const GaplessTag tag = tagIn(bytes.subspan(at, frame->size));
            if (tag.present) {
                trimmed = tag.trimmed;
                at += frame->size;
                continue;
            }
        }
        samples += frame->samples;
        at += frame->size;
    }
    if (rate == 0) return std::nullopt;
    samples = std::max<std::int64_t>(samples - trimmed, 0);
    return Seconds{static_cast<double>(samples) / rate};
}

}  // namespace engine
