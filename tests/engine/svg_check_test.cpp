/*
 * Pins down which SVG texts checkSvg and checkSvgFile accept, the size they report and the reason
 * they give for a refusal. Most texts are built in memory; later tests go through files on disk,
 * the pictures of the content folder and the sprite library, where a refusal has to come out as a
 * placeholder and one logged error. Two builders make documents of a chosen element count or
 * depth, so the limits of SvgLimits are tried on both sides.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Platform.h"
#include "engine/world/SvgCheck.h"
#include "support/EngineWorld.h"

using motor::checkSvg;
using motor::SvgLimits;

namespace {

// The root counts as an element too: n rectangles make n + 1 elements, so maxElements - 1 is the
// largest n that passes and maxElements the first that fails.
std::string manyElements(std::size_t n) {
    std::string s = "<svg width=\"10\" height=\"10\">";
    s.reserve(s.size() + n * 8 + 8);
    for (std::size_t i = 0; i < n; ++i) s += "<rect/>";
    return s + "</svg>";
}

// The root is the first level: a depth of 63 puts the innermost group on level 64, the last one
// allowed, and a depth of 64 would reach 65.
std::string nestedGroups(std::size_t depth) {
    std::string s = "<svg width=\"10\" height=\"10\">";
    for (std::size_t i = 0; i < depth; ++i) s += "<g>";
    for (std::size_t i = 0; i < depth; ++i) s += "</g>";
    return s + "</svg>";
}

TEST(SvgCheck, SoundDocumentsPassWithTheirDeclaredSize) {
    struct Case {
        const char* label;
        std::string text;
        motor::Vec2 size;
    };
    // Where width and height are percentages or missing, the size comes from the viewBox. Absolute
    // units convert at 96 pixels to the inch: 72pt is one inch, hence 96, the same as 1in. The
    // prolog case puts misleading text in parts that have to be skipped, such as an svg tag of
    // width 1 inside a comment, and must still measure 10 x 20.
    const Case cases[] = {
        {"width and height",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"32px\"><rect width=\"4\" height=\"4\"/></svg>",
         {64, 32}},
        {"viewBox only", "<svg viewBox=\"0 0 200 100\"/>", {200, 100}},
        {"percentages and a viewBox", "<svg width='100%' height='100%' viewBox='0,0,48,48'></svg>", {48, 48}},
        {"units", "<svg width=\"72pt\" height=\"1in\"/>", {96, 96}},
        {"prolog, comment, doctype, CDATA",
         "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- <svg width='1'> -->\n"
         "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"x.dtd\" [ <!ENTITY a \"b\"> ]>\n"
         "<svg:svg xmlns:svg=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"20\">\n"
         "  <svg:g transform=\"translate(1 , 2)\"><![CDATA[ <not a tag> ]]>&amp;</svg:g>\n</svg:svg>\n<!-- end -->\n",
         {10, 20}},
        {"the shipped picture size", "<svg width=\"1280\" height=\"720\" viewBox=\"0 0 1280 720\"></svg>", {1280, 720}},
        {"at the element limit", manyElements(SvgLimits{}.maxElements - 1), {10, 10}},
        {"at the depth limit", nestedGroups(SvgLimits{}.maxDepth - 1), {10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const motor::SvgCheck r = checkSvg(c.text, "sprites/a.svg");
        EXPECT_TRUE(r.ok) << r.reason;
        EXPECT_EQ(r.reason, "");
        EXPECT_EQ(r.size.x, c.size.x);
        EXPECT_EQ(r.size.y, c.size.y);
    }
}

// Every byte below a space but tab, line feed and carriage return is refused wherever it
// stands, among plain text, high bytes or line breaks, and every other byte is let through.
TEST(SvgCheck, AControlByteIsFoundWhereverItStands) {
    // The tried byte sits inside a comment, where "<", "&" or a quote has no meaning as markup, so
    // the outcome depends on the control byte rule alone.
    const std::string head = "<svg width=\"1\" height=\"1\"><!--", tail = "--></svg>";
    for (const char filler : {'a', '\xFF', '\n'})
        for (std::size_t at = 0; at < 19; ++at)
            for (int c = 0; c < 256; ++c) {
                std::string text = head + std::string(19, filler) + tail;
                text[head.size() + at] = static_cast<char>(c);
                // c is an int, so bytes from 0x80 up stand as 128 to 255; in a signed char they
                // would be negative and count as below 0x20.
                const bool control = c < 0x20 && c != '\t' && c != '\n' && c != '\r';
                const auto check = checkSvg(text, "");
                // ASSERT ends the test at the first mismatch: the loops make 3 * 19 * 256 = 14592
                // checks, and one broken rule could otherwise report thousands of failures.
                ASSERT_EQ(static_cast<bool>(check), !control)
                    << "byte " << c << " at " << at << " among " << static_cast<int>(static_cast<unsigned char>(filler)) << ": "
                    << check.reason;
            }
}

TEST(SvgCheck, BadDocumentsAreRefusedWithTheFileTheLineAndWhatWasExpected) {
    // Each part has its own line, so a cut at a known text ends on a known line. The searches
    // match one place only: height="2" is the rectangle's, as the root's is "10", and the "2"
    // followed by "/>" cannot be its width. Adding 2 there keeps the opening quote and the digit;
    // adding 3 to the end tag keeps all but its ">".
    const std::string good = "<svg width=\"10\" height=\"10\">\n<g>\n<rect width=\"2\" height=\"2\"/>\n</g>\n</svg>\n";
    struct Case {
        const char* label;
        std::string text;
        const char* reason;  // the whole reason after "sprites/a.svg: "
    };
    // The order of the limit checks shows in these cases. 400,000 rectangles also break the
    // element limit, but at 7 bytes each they come to about 2,800,000 bytes, 2.7 MB, and the size
    // is what gets reported. 100,000 nested groups are only about 0.7 MB, so they get past the
    // size and are refused at level 65. The binary garbage passes its length, 10, because a string
    // made from the bare literal would end at the first zero byte.
    const Case cases[] = {
        {"empty", "", "line 1: expected an SVG document with an <svg> root element"},
        {"only blanks", " \n\n", "line 3: expected an SVG document with an <svg> root element"},
        {"cut before the end tag", good.substr(0, good.find("</svg>")),
         "line 5: the file ends inside <svg> (opened on line 1); expected </svg> (is the file cut short?)"},
        {"cut inside a tag", good.substr(0, good.find("height=\"2\"")),
         "line 3: the file ends inside the tag <rect>; expected \">\" (is the file cut short?)"},
        {"cut inside a value", good.substr(0, good.find("\"2\"/>") + 2),
         "line 3: <rect>: height's value never ends; expected a closing quote (is the file cut short?)"},
        {"cut inside an end tag", good.substr(0, good.find("</g>") + 3),
         "line 4: an end tag cut short; expected \">\" (is the file cut short?)"},
        {"cut in a comment", "<svg width=\"1\" height=\"1\"><!-- half",
         "line 1: a comment never closed; expected \"-->\" (is the file cut short?)"},
        {"an unclosed group", "<svg width=\"1\" height=\"1\">\n<g>\n</svg>",
         "line 3: </svg> where <g> (opened on line 2) is still open; expected </g>"},
        {"an end tag closing nothing", "<svg width=\"1\" height=\"1\"></svg></g>",
         "line 1: </g> closes nothing; expected no end tag here"},
        {"a second root", "<svg width=\"1\" height=\"1\"/><svg width=\"1\" height=\"1\"/>",
         "line 1: a second root element <svg>; expected one <svg> element holding everything"},
        {"text after the end", "<svg width=\"1\" height=\"1\"/>\ntrailing",
         "line 2: text after the </svg> end; expected the end of the file"},
        {"binary garbage", std::string("\x89PNG\r\n\x1a\n\0\0", 10),
         "line 2: a control byte 0x1A; expected the text of an SVG document"},
        {"text garbage", "this is not a picture", "line 1: text before the <svg> root; expected an SVG document"},
        {"another root", "<html></html>", "line 1: <html>: expected the <svg> root element"},
        {"an unquoted value", "<svg width=10 height=\"1\"/>",
         "line 1: <svg>: width's value is not quoted; expected width=\"...\""},
        {"an attribute without value", "<svg width=\"1\" height=\"1\"><rect hidden/></svg>",
         "line 1: <rect>: hidden has no value; expected hidden=\"...\""},
        {"attributes run together", "<svg width=\"1\"height=\"1\"/>",
         "line 1: <svg>: attributes run together; expected a space between them"},
        {"a tag inside a value", "<svg width=\"1\" height=\"1\"><rect fill=\"<g>\"/></svg>",
         "line 1: <rect>: fill's value holds \"<\"; expected &lt; (or a quote was left open)"},
        {"a lone <", "<svg width=\"1\" height=\"1\">< rect/></svg>",
         "line 1: \"<\" not followed by an element name; expected a tag (or &lt; in text)"},
        {"no size", "<svg><rect/></svg>",
         "line 1: <svg>: the picture declares no size; expected width and height in pixels, or a viewBox"},
        {"percentages without viewBox", "<svg width=\"100%\" height=\"100%\"/>",
         "line 1: <svg>: the picture declares no size; expected width and height in pixels, or a viewBox"},
        {"sized 1e9", "<svg width=\"1e9\" height=\"1e9\"/>", "line 1: <svg>: width=\"1e9\": expected at most 8192 pixels"},
        {"a negative size", "<svg width=\"10\" height=\"-5\"/>", "line 1: <svg>: height=\"-5\": expected a size above 0"},
        {"a zero size", "<svg width=\"0\" height=\"10\"/>", "line 1: <svg>: width=\"0\": expected a size above 0"},
        {"an infinite size", "<svg width=\"inf\" height=\"10\"/>",
         "line 1: <svg>: width=\"inf\": expected a length such as \"64\" or \"64px\""},
        {"a size past double range", "<svg width=\"1e400\" height=\"10\"/>",
         "line 1: <svg>: width=\"1e400\": expected at most 8192 pixels"},
        {"an unknown unit", "<svg width=\"10em\" height=\"10\"/>",
         "line 1: <svg>: width=\"10em\": expected a length in px, pt, pc, mm, cm, in or %"},
        {"a viewBox of 1e9", "<svg viewBox=\"0 0 1e9 1e9\"/>",
         "line 1: <svg>: viewBox=\"0 0 1e9 1e9\": expected numbers between -100000 and 100000"},
        {"a viewBox too large to draw", "<svg viewBox=\"0 0 20000 100\"/>",
         "line 1: <svg>: the viewBox gives a size of 20000x100 pixels; expected at most 8192 (or a width and height)"},
        {"a viewBox of three numbers", "<svg width=\"1\" height=\"1\" viewBox=\"0 0 10\"/>",
         "line 1: <svg>: viewBox=\"0 0 10\": expected four numbers, \"min-x min-y width height\""},
        {"a viewBox with junk", "<svg viewBox=\"0 0 10 10 x\"/>",
         "line 1: <svg>: viewBox=\"0 0 10 10 x\": expected four numbers, \"min-x min-y width height\""},
        {"a negative viewBox", "<svg viewBox=\"0 0 -10 10\"/>",
         "line 1: <svg>: viewBox=\"0 0 -10 10\": expected a width and height above 0"},
        {"one element too many", manyElements(SvgLimits{}.maxElements),
         "line 1: more than 10000 elements; expected a simpler picture"},
        {"400,000 elements", manyElements(400000), "line 1: the file is 2.7 MB; expected a picture of at most 2.0 MB"},
        {"nested too deep", nestedGroups(100000), "line 1: <g> nested 65 deep; expected at most 64 levels"},
        {"past the byte limit", std::string("<svg width=\"1\" height=\"1\">") + std::string(3u << 20, ' ') + "</svg>",
         "line 1: the file is 3.0 MB; expected a picture of at most 2.0 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const motor::SvgCheck r = checkSvg(c.text, "sprites/a.svg");
        EXPECT_FALSE(r.ok);
        // Prefix, line and wording are compared whole, so a reworded message in the checker has to
        // be changed here too.
        EXPECT_EQ(r.reason, std::string("sprites/a.svg: ") + c.reason);
    }
    // Without a file name the reason starts with the line.
    EXPECT_EQ(checkSvg("", "").reason, "line 1: expected an SVG document with an <svg> root element");
}

TEST(SvgCheck, AFilePastTheLimitIsRefusedBeforeItIsRead) {
    const auto file = std::filesystem::temp_directory_path() / ("zampira-svgcheck-" + std::to_string(::getpid()) + ".svg");
    {
        std::ofstream out(file, std::ios::binary);
        out << "<svg width=\"3\" height=\"4\">" << std::string(200, ' ') << "</svg>";
    }
    std::string text;
    const motor::SvgCheck sound = motor::checkSvgFile(file, "sprites/a.svg", &text);
    EXPECT_TRUE(sound.ok) << sound.reason;
    EXPECT_EQ(sound.size.x, 3.f);
    EXPECT_EQ(text.size(), std::filesystem::file_size(file));
    SvgLimits small;
    // The file is 26 + 200 + 6 = 232 bytes: well inside the default limit and over this one.
    small.maxBytes = 100;
    // Starts with a known value, so a refusal that had already filled the caller's string would
    // show.
    std::string untouched = "x";
    const motor::SvgCheck big = motor::checkSvgFile(file, "sprites/a.svg", &untouched, small);
    EXPECT_EQ(big.reason, "sprites/a.svg: line 1: the file is " + std::to_string(std::filesystem::file_size(file)) +
                              " bytes; expected a picture of at most 100 bytes");
    EXPECT_EQ(untouched, "x");
    std::filesystem::remove(file);
    // The same path, now removed: there is no text to point into, so the reason carries no line
    // number.
    EXPECT_EQ(motor::checkSvgFile(file, "sprites/a.svg").reason, "sprites/a.svg: not found or not readable");
}

TEST(SvgCheck, EveryShippedPicturePasses) {
    const std::filesystem::path content = ZAMPIRA_DEFAULT_CONTENT_DIR;
    std::size_t pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
        if (entry.path().extension() != ".svg") continue;
        ++pictures;
        const motor::SvgCheck r = motor::checkSvgFile(entry.path(), entry.path().string());
        EXPECT_TRUE(r.ok) << r.reason;
    }
    // Keeps the test from passing with nothing checked, as it would if the folder held no
    // pictures.
    EXPECT_GT(pictures, 100u);
}

// The sprite loader measures a picture only through the check: a bad one is a placeholder
// with one error that names it and says why, never a sprite of the size it claims.
using SvgSprites = enginetest::EngineWorld;

// The two files fail in different ways: one declares a size past the 8192 limit, the other a
// plausible 10 x 10 but ends with two elements still open.
TEST_F(SvgSprites, ARefusedPictureLoadsAsAPlaceholderNamingTheReason) {
    writeFile("sprites/enorme.svg", "<svg width=\"1e9\" height=\"1e9\"></svg>");
    writeFile("sprites/cortada.svg", "<svg width=\"10\" height=\"10\"><g>");
    for (const char* path : {"sprites/enorme.svg", "sprites/cortada.svg"}) {
        SCOPED_TRACE(path);
        // Each pass counts its own errors: with the first path's line still there, the count of
        // one below would fail for the second.
        motor::Log::clear();
        std::string error;
        const motor::SpriteRef s = motor::SpriteLibrary::instance().load(path, error);
        // A refused picture still gives a sprite, not a null reference. The checks below show it
        // to be a placeholder: not decoded, and 100 x 100 instead of the 10 x 10 the second file
        // declares.
        ASSERT_TRUE(s) << error;
        EXPECT_FALSE(s->decoded());
        EXPECT_EQ(s->textureSize(), (motor::Vec2{100.f, 100.f}));
        const auto errors = log.lines(motor::LogSeverity::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("expected"), std::string::npos) << errors[0];
    }
}

}  // namespace
