// Pixels through the real GL renderer, drawn offscreen: blending, global order, nested and
// inverted clips; and pictures decoded once at their true size, with one line for a bad file.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/director.h"
#include "engine/headless/headless_renderer.h"
#include "engine/headless/offscreen_renderer.h"
#include "engine/sdl/picture.h"
#include "engine/services.h"
#include "engine/widgets.h"

namespace {

using engine::Color4F;
using engine::DrawList;
using engine::Image;
using engine::Texture;
using engine::Vec2;

struct Pixel {
    int r, g, b;
};

constexpr Color4F red{1, 0, 0, 1};
constexpr Color4F blue{0, 0, 1, 1};
constexpr Color4F white{1, 1, 1, 1};

// A rectangle in design units from its lower left corner.
void box(DrawList& list, const Texture* texture, float x, float y, float w, float h, Color4F colour,
         float z = 0) {
    const Vec2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    list.addQuad(texture, corners, uv, colour, z);
}

// A scratch path of this test process: ctest runs tests as separate processes side by side, so a
// shared name would let one test read another's half-written file.
std::filesystem::path scratch(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
}

// A PNG file's bytes, from straight-alpha RGBA pixels.
std::vector<std::uint8_t> pngBytes(int w, int h, const std::vector<std::uint8_t>& straight) {
    std::vector<std::uint8_t> pixels = straight;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    const std::filesystem::path file = scratch("render_test.png");
    SDL_RWops* out = SDL_RWFromFile(file.c_str(), "wb");
    IMG_SavePNG_RW(surface, out, 1);
    SDL_FreeSurface(surface);
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::filesystem::remove(file);
    return bytes;
}

// An image of one straight-alpha colour.
std::vector<std::uint8_t> filled(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                 std::uint8_t a) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < w * h; ++i) rgba.insert(rgba.end(), {r, g, b, a});
    return rgba;
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        renderer_ = engine::OffscreenRenderer::create(engine::designSize, &why);
        if (!renderer_) GTEST_SKIP() << "no offscreen GL context here: " << why;
    }

    // Draws the list and reads the pixel at (x, y) in design units from the lower left.
    Pixel at(float x, float y) {
        const auto pixel = [&] {
            const int row = static_cast<int>(engine::designSize.height) - 1 - static_cast<int>(y);
            const std::size_t i = (static_cast<std::size_t>(row) * static_cast<std::size_t>(frame_->width) +
                                   static_cast<std::size_t>(x)) *
                                  4;
            return Pixel{frame_->rgba[i], frame_->rgba[i + 1], frame_->rgba[i + 2]};
        };
        return pixel();
    }
    void draw(const DrawList& list) {
        renderer_->render(list);
        frame_ = renderer_->readPixels();
        ASSERT_TRUE(frame_);
        ASSERT_EQ(frame_->width, 768);
        ASSERT_EQ(frame_->height, 1024);
    }

    std::unique_ptr<engine::OffscreenRenderer> renderer_;
    std::optional<Image> frame_;
};

void expectPixel(Pixel got, Pixel want, const char* where) {
    EXPECT_NEAR(got.r, want.r, 2) << where;
    EXPECT_NEAR(got.g, want.g, 2) << where;
    EXPECT_NEAR(got.b, want.b, 2) << where;
}

TEST_F(RenderTest, HalfTransparentPictureBlendsPremultipliedOverWhatIsBeneath) {
    // Straight (0, 255, 0, 128) in the file becomes (0, 128, 0, 128) in the texture.
    const auto picture = renderer_->makeTexture("green.png", pngBytes(4, 4, filled(4, 4, 0, 255, 0, 128)));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 4);
    EXPECT_EQ(picture->alphaAt(1, 1), 128);
    DrawList list;
    box(list, nullptr, 0, 0, 768, 1024, red);
    box(list, picture.get(), 100, 100, 200, 200, white);
    box(list, picture.get(), 400, 100, 200, 200, {0.5f, 0.5f, 0.5f, 0.5f});  // at half opacity
    draw(list);
    expectPixel(at(200, 200), {127, 128, 0}, "picture over red");
    expectPixel(at(500, 200), {191, 64, 0}, "picture at half opacity over red");
    expectPixel(at(50, 50), {255, 0, 0}, "red alone");
    EXPECT_EQ(renderer_->drawCalls(), 2);  // the two pictures share one call
}

TEST_F(RenderTest, GlobalOrderSortsTheFrameAndTiesKeepVisitingOrder) {
    DrawList list;
    box(list, nullptr, 100, 100, 200, 200, red, 1);  // visited first, drawn last
    box(list, nullptr, 150, 150, 200, 200, blue, 0);
    box(list, nullptr, 500, 100, 100, 100, blue, -2);
    box(list, nullptr, 500, 100, 100, 100, white, -2);  // a tie: the later one covers
    box(list, nullptr, 500, 100, 50, 50, red, -5);      // behind everything
    draw(list);
    expectPixel(at(200, 200), {255, 0, 0}, "higher order covers");
    expectPixel(at(320, 320), {0, 0, 255}, "lower order where alone");
    expectPixel(at(550, 150), {255, 255, 255}, "tie: later covers");
    expectPixel(at(520, 120), {255, 255, 255}, "lowest order is covered");
}

TEST_F(RenderTest, InvertedClipInsideAClipShowsTheOuterRectangleLessTheInnerStencil) {
    DrawList list;
    list.beginClip(false, 1);
    box(list, nullptr, 0, 0, 384, 1024, white);  // outer stencil: the left half
    list.endStencil();
    list.beginClip(true, 1);
    box(list, nullptr, 200, 400, 400, 200, white);  // inner stencil, reaching past the outer one
    list.endStencil();
    box(list, nullptr, 0, 0, 768, 1024, red);
    list.endClip();
    box(list, nullptr, 0, 900, 768, 124, blue);  // still inside the outer clip only
    list.endClip();
    box(list, nullptr, 700, 0, 68, 68, white);  // after both clips: unclipped
    draw(list);
    expectPixel(at(100, 100), {255, 0, 0}, "inside outer, outside inner stencil");
    expectPixel(at(300, 500), {0, 0, 0}, "inside the inner stencil");
    expectPixel(at(500, 100), {0, 0, 0}, "outside the outer clip");
    expectPixel(at(500, 500), {0, 0, 0}, "inner stencil outside the outer clip");
    expectPixel(at(100, 950), {0, 0, 255}, "outer clip's own content");
    expectPixel(at(600, 950), {0, 0, 0}, "outer clip's content clipped");
    expectPixel(at(730, 30), {255, 255, 255}, "after the clips");
}

TEST_F(RenderTest, AlphaThresholdMarksOnlyTheOpaquePartOfAStencilPicture) {
    // Left half clear, right half opaque.
    std::vector<std::uint8_t> half;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            half.insert(half.end(), {255, 255, 255, static_cast<std::uint8_t>(x < 4 ? 0 : 255)});
    }
    const auto stencil = renderer_->makeTexture("half.png", Image{8, 8, half});
    ASSERT_TRUE(stencil);
    for (const float threshold : {0.05f, 1.0f}) {
        DrawList list;
        list.beginClip(true, threshold);
        box(list, stencil.get(), 0, 0, 768, 1024, white);
        list.endStencil();
        box(list, nullptr, 0, 0, 768, 1024, red);
        list.endClip();
        draw(list);
        if (threshold < 1) {
            expectPixel(at(100, 500), {255, 0, 0}, "clear half marks nothing");
        } else {
            expectPixel(at(100, 500), {0, 0, 0}, "whole rectangle marks");
        }
        expectPixel(at(650, 500), {0, 0, 0}, "opaque half marks");
    }
}

TEST_F(RenderTest, EmptyStencilHidesPlainClipAndShowsInvertedOne) {
    DrawList list;
    list.beginClip(false, 1);
    list.endStencil();
    box(list, nullptr, 0, 0, 384, 1024, red);
    list.endClip();
    list.beginClip(true, 1);
    list.endStencil();
    box(list, nullptr, 384, 0, 384, 1024, blue);
    list.endClip();
    draw(list);
    expectPixel(at(100, 500), {0, 0, 0}, "plain clip with nothing marked");
    expectPixel(at(600, 500), {0, 0, 255}, "inverted clip with nothing marked");
}

TEST_F(RenderTest, ScreenshotIsWrittenAsPng) {
    DrawList list;
    box(list, nullptr, 0, 0, 768, 1024, blue);
    renderer_->render(list);
    const auto path = scratch("render_test_shot.png");
    std::string why;
    ASSERT_TRUE(renderer_->savePng(path.string(), &why)) << why;
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 768);
    EXPECT_EQ(shot->h, 1024);
    SDL_FreeSurface(shot);
}

// Rows of straight RGBA from the top: the upper `split` rows one colour, the rest another; or,
// with `sideways`, the left `split` columns.
std::vector<std::uint8_t> twoTone(int w, int h, int split, bool sideways, std::array<std::uint8_t, 3> first,
                                  std::array<std::uint8_t, 3> second) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto& c = (sideways ? x : y) < split ? first : second;
            rgba.insert(rgba.end(), {c[0], c[1], c[2], 255});
        }
    }
    return rgba;
}

// The crop shows the matching part of the picture, not the whole picture squeezed into it.
TEST_F(RenderTest, ProgressBarShowsTheMatchingPartOfItsPicture) {
    const auto folder = scratch("render_test_bar");
    std::filesystem::create_directories(folder);
    const auto write = [&](const char* name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(folder / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    // Red on the left, blue on the right; and red below, green above.
    write("across.png", pngBytes(200, 100, twoTone(200, 100, 100, true, {255, 0, 0}, {0, 0, 255})));
    write("upward.png", pngBytes(200, 100, twoTone(200, 100, 50, false, {0, 255, 0}, {255, 0, 0})));
    engine::FolderFiles files(folder.string());
    engine::Platform platform;
    platform.files = &files;
    platform.renderer = renderer_.get();
    engine::Director director(platform);
    director.setDesignSize(engine::designSize);
    auto scene = engine::make<engine::Scene>("Bars");
    const auto bar = [&](const char* picture, Vec2 place, Vec2 midpoint, Vec2 rate, float percent) {
        auto* made = scene->addChild(engine::make<engine::ProgressBar>(picture));
        made->setAnchor({0, 0});
        made->setPosition(place);
        made->setMidpoint(midpoint);
        made->setBarChangeRate(rate);
        made->setPercentage(percent);
    };
    bar("across.png", {100, 100}, {0, 0}, {1, 0}, 50);  // fills from the left
    bar("across.png", {100, 500}, {1, 0}, {1, 0}, 50);  // fills from the right
    bar("upward.png", {400, 100}, {0, 0}, {0, 1}, 50);  // fills from the bottom
    director.runWithScene(std::move(scene));
    director.drawFrame();
    frame_ = renderer_->readPixels();
    ASSERT_TRUE(frame_);
    expectPixel(at(150, 150), {255, 0, 0}, "left half of a bar from the left");
    expectPixel(at(250, 150), {0, 0, 0}, "right half of a bar from the left");
    expectPixel(at(150, 550), {0, 0, 0}, "left half of a bar from the right");
    expectPixel(at(250, 550), {0, 0, 255}, "right half of a bar from the right");
    expectPixel(at(500, 120), {255, 0, 0}, "lower half of a bar from the bottom");
    expectPixel(at(500, 180), {0, 0, 0}, "upper half of a bar from the bottom");
    std::filesystem::remove_all(folder);
}

TEST(Pictures, WindowlessRendererKnowsTrueSizesAndAlpha) {
    engine::HeadlessRenderer renderer;
    auto rgba = filled(3, 5, 10, 20, 30, 255);
    rgba[3] = 0;  // the top left pixel is clear
    const auto texture = renderer.makeTexture("tall.png", pngBytes(3, 5, rgba));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->height(), 5);
    EXPECT_EQ(texture->alphaAt(0, 0), 0);
    EXPECT_EQ(texture->alphaAt(2, 4), 255);
}

TEST(Pictures, BadFilesGiveOneReportEachAndNoTexture) {
    const auto folder = scratch("render_test_files");
    std::filesystem::create_directories(folder);
    const auto good = pngBytes(16, 16, filled(16, 16, 200, 100, 50, 255));
    const auto write = [&](const char* name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(folder / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    write("good (1).png", good);
    write("truncated.png", {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)});
    write("garbage.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'});
    write("empty.png", {});

    engine::FolderFiles files(folder.string());
    engine::HeadlessRenderer renderer;
    engine::TextureCache cache(files, renderer);
    std::vector<std::string> reported;
    engine::onBadFile([&](std::string_view name) { reported.emplace_back(name); });
    const auto kept = cache.get("good (1).png");
    EXPECT_TRUE(kept);
    for (const char* name : {"truncated.png", "garbage.png", "empty.png", "missing.png"}) {
        EXPECT_FALSE(cache.get(name)) << name;
        EXPECT_FALSE(cache.get(name)) << name;  // asked again: no second report
    }
    engine::onBadFile({});
    EXPECT_EQ(reported,
              (std::vector<std::string>{"truncated.png", "garbage.png", "empty.png", "missing.png"}));
    EXPECT_EQ(cache.get("good (1).png"), kept);
    EXPECT_EQ(renderer.decodes(), 1);  // the good picture was decoded once
    std::filesystem::remove_all(folder);
}

}  // namespace

TEST_F(RenderTest, SmallPicturesShareAPageAndItsEdgesReadAsTheirOwn) {
    // Four texels, each corner its own colour; a black picture packed right beside it.
    const auto corners = renderer_->makeTexture(
        "corners.png", Image{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}});
    const auto black = renderer_->makeTexture("black.png", Image{4, 4, filled(4, 4, 0, 0, 0, 255)});
    ASSERT_TRUE(corners && black);
    EXPECT_EQ(corners->page(), black->page());
    EXPECT_NE(corners->page(), corners.get());
    EXPECT_EQ(corners->alphaAt(1, 1), 255);
    DrawList list;
    box(list, corners.get(), 0, 0, 400, 400, white);
    box(list, black.get(), 500, 0, 100, 100, white);
    box(list, black.get(), -300, 0, 100, 100, white);  // wholly off the screen: not drawn at all
    draw(list);
    EXPECT_EQ(renderer_->drawCalls(), 1);
    // Stretched 200 times, the outer texels show clean at the very edges: nothing of the
    // neighbours on the page bleeds in.
    expectPixel(at(1, 1), {0, 0, 255}, "lower left texel");
    expectPixel(at(398, 1), {255, 255, 255}, "lower right texel");
    expectPixel(at(1, 398), {255, 0, 0}, "upper left texel");
    expectPixel(at(398, 398), {0, 255, 0}, "upper right texel");
    expectPixel(at(200, 200), {128, 128, 128}, "the middle blends all four");
    expectPixel(at(550, 50), {0, 0, 0}, "the neighbour on the page");
}

TEST_F(RenderTest, AFreedPlaceOnAPageTakesTheNextPictureThatFits) {
    // A picture that stays keeps the page alive while the first one goes.
    const auto stays = renderer_->makeTexture("stays.png", Image{8, 8, filled(8, 8, 0, 255, 0, 255)});
    std::array<float, 4> place{};
    {
        const auto first = renderer_->makeTexture("first.png", Image{8, 8, filled(8, 8, 255, 0, 0, 255)});
        ASSERT_EQ(first->page(), stays->page());
        place = first->pageBox();
    }
    const auto second = renderer_->makeTexture("second.png", Image{8, 8, filled(8, 8, 0, 0, 255, 255)});
    EXPECT_EQ(second->page(), stays->page());
    EXPECT_EQ(second->pageBox(), place);
    DrawList list;
    box(list, second.get(), 0, 0, 768, 1024, white);
    draw(list);
    expectPixel(at(384, 512), {0, 0, 255}, "the new picture, not the old one");
    expectPixel(at(1, 1), {0, 0, 255}, "to its edge");
}

TEST_F(RenderTest, LargePicturesFromFilesDrawTheirOwnPixelsOnceDecoded) {
    // Too wide to share a page, so each has a texture of its own, made with its pixels once
    // they are decoded; the second's alpha is asked for before any frame draws it.
    auto left = filled(600, 40, 255, 0, 0, 255);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 300; ++x) left[(static_cast<std::size_t>(y) * 600 + x) * 4 + 3] = 0;
    }
    const auto red = renderer_->makeTexture("red.png", pngBytes(600, 40, left));
    const auto blue = renderer_->makeTexture("blue.png", pngBytes(700, 30, filled(700, 30, 0, 0, 255, 255)));
    ASSERT_TRUE(red && blue);
    EXPECT_EQ(red->page(), red.get());
    EXPECT_EQ(blue->alphaAt(650, 20), 255);
    EXPECT_EQ(red->alphaAt(10, 10), 0);
    EXPECT_EQ(red->alphaAt(590, 10), 255);
    DrawList list;
    box(list, red.get(), 0, 0, 600, 400, white);
    box(list, blue.get(), 0, 500, 700, 300, white);
    draw(list);
    expectPixel(at(100, 200), {0, 0, 0}, "the clear half of the first");
    expectPixel(at(500, 200), {255, 0, 0}, "the red half of the first");
    expectPixel(at(650, 650), {0, 0, 255}, "the second");
    expectPixel(at(740, 900), {0, 0, 0}, "beside both");
}

TEST_F(RenderTest, APictureAFrameDoesNotShowDrawsItsOwnPixelsInTheFrameThatDoes) {
    // Pictures from files are decoded on other threads, and a frame waits only for those it
    // shows: the others (off the screen, or clear for now) are put in place later, on the page
    // the first frame already drew from as on a texture of their own.
    const auto shown = renderer_->makeTexture("shown.png", pngBytes(8, 8, filled(8, 8, 255, 0, 0, 255)));
    const auto aside = renderer_->makeTexture("aside.png", pngBytes(8, 8, filled(8, 8, 0, 255, 0, 255)));
    const auto large =
        renderer_->makeTexture("large.png", pngBytes(700, 30, filled(700, 30, 0, 0, 255, 255)));
    ASSERT_TRUE(shown && aside && large);
    EXPECT_EQ(shown->page(), aside->page());
    EXPECT_EQ(large->page(), large.get());
    DrawList first;
    box(first, shown.get(), 0, 0, 100, 100, white);
    box(first, aside.get(), -300, 0, 100, 100, white);
    box(first, large.get(), 0, 500, 700, 300, Color4F{0, 0, 0, 0});
    draw(first);
    expectPixel(at(50, 50), {255, 0, 0}, "the picture the first frame shows");
    expectPixel(at(350, 650), {0, 0, 0}, "nothing where the clear one lies");
    DrawList second;
    box(second, shown.get(), 0, 0, 100, 100, white);
    box(second, aside.get(), 200, 0, 100, 100, white);
    box(second, large.get(), 0, 500, 700, 300, white);
    draw(second);
    expectPixel(at(50, 50), {255, 0, 0}, "the first picture still");
    expectPixel(at(250, 50), {0, 255, 0}, "a picture on the same page, shown a frame later");
    expectPixel(at(350, 650), {0, 0, 255}, "a picture of its own, shown a frame later");
}

TEST_F(RenderTest, APageWhosePicturesAllWentTakesTheNextScreensPicturesWithoutTheirOldPixels) {
    // The renderer starts with a page, so the first screen's small pictures go on it; once they
    // are all gone the page is kept, counted in what the renderer holds, and the next picture
    // takes its first place again, drawing its own pixels only.
    const std::size_t held = renderer_->textureBytes();
    std::string page;
    std::array<float, 4> place{};
    {
        const auto old = renderer_->makeTexture("old.png", pngBytes(8, 8, filled(8, 8, 255, 0, 0, 255)));
        const auto beside = renderer_->makeTexture("beside.png", Image{8, 8, filled(8, 8, 0, 255, 0, 255)});
        ASSERT_TRUE(old && beside);
        EXPECT_EQ(renderer_->textureBytes(), held) << "a picture on the first page holds nothing more";
        page = old->page()->name();
        place = old->pageBox();
        DrawList list;
        box(list, old.get(), 0, 0, 100, 100, white);
        draw(list);
    }
    EXPECT_EQ(renderer_->textureBytes(), held);
    const auto next = renderer_->makeTexture("next.png", pngBytes(4, 4, filled(4, 4, 0, 0, 255, 255)));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->page()->name(), page);
    EXPECT_EQ(next->pageBox()[0], place[0]);
    EXPECT_EQ(next->pageBox()[1], place[1]);
    DrawList list;
    box(list, next.get(), 0, 0, 768, 1024, white);
    draw(list);
    expectPixel(at(384, 512), {0, 0, 255}, "the new picture");
    expectPixel(at(1, 1), {0, 0, 255}, "to its lower left edge");
    expectPixel(at(766, 1022), {0, 0, 255}, "to its upper right edge, where the old one went on");
}
