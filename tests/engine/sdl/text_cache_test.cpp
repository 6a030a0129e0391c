/*
 * Checks that text labels become textures that are reused while they are in use and dropped later,
 * and that missing fonts cost one logged error and no crash. Each test starts with both bundled
 * fonts copied into its content folder and a new cache on the fixture's renderer. The checks
 * compare texture pointers and sizes, the cache's own counters, and the error lines caught by the
 * fixture's log.
 */
#include "engine/backend/sdl/TextCache.h"
#include "support/SoftwareCanvas.h"

using namespace motor;
using namespace motor::sdl;
using namespace sdltest;

namespace {
class TextCacheTest : public SoftwareCanvas {
protected:
    // The base SetUp has to run first: it creates the content folder the fonts are copied into and
    // points the engine at it.
    void SetUp() override {
        SoftwareCanvas::SetUp();
        copyFromGame("fonts/DejaVuSans.ttf");
        copyFromGame("fonts/DejaVuSans-Bold.ttf");
    }
};

TEST_F(TextCacheTest, EachLabelIsRenderedOnce) {
    TextCache cache(renderer);
    const TextTexture a = cache.get("", 24, 0xFFFFFF, "Arepa de huevo");
    const TextTexture b = cache.get("", 24, 0xFFFFFF, "Arepa de huevo");
    ASSERT_NE(a.texture, nullptr);
    EXPECT_EQ(a.texture, b.texture);
    EXPECT_EQ(cache.renders(), 1u);
    // Each part of the key makes another texture.
    cache.get("", 30, 0xFFFFFF, "Arepa de huevo");
    cache.get("", 24, 0xFF0000, "Arepa de huevo");
    cache.get("fonts/DejaVuSans-Bold.ttf", 24, 0xFFFFFF, "Arepa de huevo");
    cache.get("", 24, 0xFFFFFF, "Arepa de queso");
    // One render for the two identical calls, then one each for a new size, colour, font and text:
    // 1 + 4 = 5.
    EXPECT_EQ(cache.renders(), 5u);
}

TEST_F(TextCacheTest, BundledFontHasTheSpanishLetters) {
    TextCache cache(renderer);
    FontPtr font(TTF_OpenFont((content / "fonts/DejaVuSans.ttf").string().c_str(), 20));
    ASSERT_TRUE(font);
    // The U'' literals are whole code points, so each letter is looked up as one glyph whatever
    // its length in UTF-8.
    for (Uint32 ch : {U'á', U'é', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'¡', U'¿', U'ü'})
        EXPECT_TRUE(TTF_GlyphIsProvided32(font.get(), ch)) << ch;
}

TEST_F(TextCacheTest, WrappedLabelIsTallerAndNoWiderThanItsBox) {
    TextCache cache(renderer);
    const TextTexture one = cache.get("", 20, 0xFFFFFF, "¿Quieres un jugo de lulo con tu bandeja paisa?");
    const TextTexture wrapped = cache.get("", 20, 0xFFFFFF, "¿Quieres un jugo de lulo con tu bandeja paisa?", 150);
    // The same text at the same size is the yardstick, so the check holds without knowing the
    // font's line height in pixels.
    EXPECT_GT(wrapped.h, one.h * 2);
    EXPECT_LE(wrapped.w, 150);
}

TEST_F(TextCacheTest, AShortLabelStaysOnOneLineInAWideBox) {
    TextCache cache(renderer);
    const TextTexture one = cache.get("", 20, 0xFFFFFF, "Ajiaco");
    const TextTexture boxed = cache.get("", 20, 0xFFFFFF, "Ajiaco", 400, 1);
    EXPECT_EQ(boxed.w, one.w);
    EXPECT_EQ(boxed.h, one.h);
}

TEST_F(TextCacheTest, MissingFontFallsBackToTheBundledOneWithOneError) {
    TextCache cache(renderer);
    const TextTexture a = cache.get("fonts/nada.ttf", 24, 0xFFFFFF, "Hola");
    // The text differs from the first call, so an already rendered label can't answer it. The
    // missing font is needed a second time, and still only one error may be logged.
    const TextTexture b = cache.get("fonts/nada.ttf", 24, 0xFFFFFF, "Adiós");
    EXPECT_NE(a.texture, nullptr);
    EXPECT_NE(b.texture, nullptr);
    const auto errors = log.lines(LogSeverity::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("fonts/nada.ttf"), std::string::npos);
}

TEST_F(TextCacheTest, NoFontAtAllDrawsNothingAndGoesOn) {
    // Removed before the cache exists, so no earlier call can have opened the font and kept it.
    std::filesystem::remove(content / "fonts/DejaVuSans.ttf");
    TextCache cache(renderer);
    // Repeating the call shows that the failure is remembered: three failed lookups must leave a
    // single error, not one per frame.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cache.get("", 24, 0xFFFFFF, "Hola").texture, nullptr);
    EXPECT_EQ(log.lines(LogSeverity::Error).size(), 1u);
    EXPECT_EQ(cache.get("", 24, 0xFFFFFF, "").texture, nullptr);
}

TEST_F(TextCacheTest, LabelsNotDrawnForAWhileAreFreed) {
    TextCache cache(renderer);
    cache.get("", 24, 0xFFFFFF, "00:59");
    // One label is asked for in every frame and stays; the other was asked for once before the
    // loop and must be gone by the end. Only the final size is checked, so the exact age at which
    // a label is freed is left open.
    for (int frame = 0; frame < 1000; ++frame) {
        cache.get("", 24, 0xFFFFFF, "01:00");
        cache.endFrame();
    }
    EXPECT_EQ(cache.size(), 1u);
}
}  // namespace
