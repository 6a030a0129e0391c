/*
 * Scans an SVG document once with a cursor and answers with its declared size or the first reason
 * to refuse it. After a pass for control bytes, each step consumes one piece (text, comment, tag)
 * and either moves the cursor or refuses, so the loop ends. Start tags push onto a stack of open
 * elements and end tags must match its top; the root tag's attributes give the size. A refusal
 * sets a flag that stops the loop. The file variant tests the length, loads the bytes and hands
 * them to the same scan.
 */
#include "engine/world/SvgCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace motor {
namespace {

// What each byte may be, looked up once per byte: a picture is mostly short attributes, so the
// scan's cost is in these questions.
enum : std::uint8_t { kSpace = 1, kNameStart = 2, kNameChar = 4 };
// Bytes from 0x80 up count as name letters, so names in UTF-8 pass without being decoded. Digits,
// '-' and '.' may continue a name but not start one.
constexpr std::array<std::uint8_t, 256> kByteKinds = [] {
    std::array<std::uint8_t, 256> kinds{};
    for (int c = 0; c < 256; ++c) {
        const bool start = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
        const bool name = start || (c >= '0' && c <= '9') || c == '-' || c == '.';
        const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        kinds[static_cast<std::size_t>(c)] =
            static_cast<std::uint8_t>((space ? kSpace : 0) | (start ? kNameStart : 0) | (name ? kNameChar : 0));
    }
    return kinds;
}();
// The cast matters where char is signed: a byte such as 0xC3 would otherwise be a negative index.
bool is(char c, std::uint8_t kind) { return (kByteKinds[static_cast<unsigned char>(c)] & kind) != 0; }
bool isSpace(char c) { return is(c, kSpace); }
bool isNameStart(char c) { return is(c, kNameStart); }
bool isNameChar(char c) { return is(c, kNameChar); }

// True when one of the eight bytes is below 0x20 (a tab or line feed as much as a control
// byte): only those words are looked at byte by byte.
bool anyBelowSpace(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
    // The subtraction sets a byte's high bit when the byte is below 0x20, and ~word drops bytes
    // that had it set already. 0x0A gives 0xEA and is caught; 0x41 gives 0x21 and is not; 0xC3 is
    // masked out. A borrow can only leave a byte that is itself below 0x20, so the answer for the
    // whole word is exact.
    return ((word - kOnes * 0x20) & ~word & kHighs) != 0;
}

std::string sizeText(std::size_t bytes) {
    char buf[32];
    if (bytes >= (1u << 20))
        std::snprintf(buf, sizeof buf, "%.1f MB", static_cast<double>(bytes) / (1u << 20));
    else
        std::snprintf(buf, sizeof buf, "%zu bytes", bytes);
    return buf;
}

std::string numberText(double v) {
    char buf[32];
    // %g drops trailing zeros, so the default limits read as 8192 and 100000.
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// A plain decimal number ("12", "-0.5", "1e3"); no "inf", "nan" or hexadecimal.
bool readNumber(std::string_view s, std::size_t& at, double& out) {
    // `at` and `out` are written only on success, so a caller's position still stands at the bad
    // text after a failure.
    const std::size_t start = at;
    std::size_t i = at;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    }
    // Digits on either side of the point will do: "5." and ".5" are numbers, "." and "-" are not.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        // The exponent is taken only when a digit follows it. In "12em" the number ends before the
        // 'e', and the caller then sees the unit "em".
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && s[j] >= '0' && s[j] <= '9') {
            while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
            i = j;
        }
    }
    // strtod needs a terminated string, which a view is not; copying just the scanned characters
    // also keeps it from reading further. An overflow such as "1e999" comes back as infinity with
    // a true result, so callers must test the range.
    out = std::strtod(std::string(s.substr(start, i - start)).c_str(), nullptr);
    at = i;
    return true;
}

// The name is a view into the scanned text and `at` is the offset of the tag's '<', turned into a
// line number only if a message needs it.
struct OpenElement {
    std::string_view name;
    std::size_t at;
};

// Serves a single run. It holds views of the text and file name and a reference to the limits, so
// all three must outlive it.
class Scanner {
public:
    Scanner(std::string_view text, std::string_view file, const SvgLimits& limits)
        : m_text(text), m_file(file), m_limits(limits) {}

    SvgCheck run() {
        // Tested before any pass over the bytes; a text of exactly maxBytes is accepted.
        if (m_text.size() > m_limits.maxBytes)
            return refuse(
                0, "the file is " + sizeText(m_text.size()) + "; expected a picture of at most " + sizeText(m_limits.maxBytes));
        // A UTF-8 byte order mark is stepped over, since its bytes would otherwise be refused as
        // text before the root.
        if (m_text.starts_with("\xEF\xBB\xBF")) m_pos = 3;
        // This covers the whole document before the first tag is read, so a control byte near the
        // end is reported ahead of a tag error near the start.
        if (!controlBytesOk()) return m_result;
        while (m_pos < m_text.size() && !m_refused) step();
        if (m_refused) return m_result;
        if (!m_open.empty()) {
            // The top of the stack is the innermost open element, the one whose end tag was due
            // next.
            const OpenElement& e = m_open.back();
            return refuse(m_text.size(), "the file ends inside <" + std::string(e.name) + "> (opened on line " +
                                             std::to_string(lineAt(e.at)) + "); expected </" + std::string(e.name) +
                                             "> (is the file cut short?)");
        }
        // Reached by an empty document, or one with nothing but space, comments and the like.
        if (!m_sawRoot) return refuse(m_text.size(), "expected an SVG document with an <svg> root element");
        m_result.ok = true;
        return m_result;
    }

private:
    // Counts line feeds from the start of the text on each call, which is affordable because only
    // refusals ask for a line. Lines start at 1, and a position past the end is taken as the end.
    std::size_t lineAt(std::size_t pos) const {
        pos = std::min(pos, m_text.size());
        return 1 + static_cast<std::size_t>(std::count(m_text.begin(), m_text.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
    }

    // Callers must return straight after this, or a later refusal would overwrite the reason. The
    // element count and a root size already read stay in the result, so `ok` has to be tested
    // before they are used.
    SvgCheck refuse(std::size_t at, const std::string& why) {
        m_refused = true;
        m_result.ok = false;
        m_result.reason =
            (m_file.empty() ? std::string() : std::string(m_file) + ": ") + "line " + std::to_string(lineAt(at)) + ": " + why;
        return m_result;
    }

    bool controlBytesOk() {
        for (std::size_t i = m_pos; i < m_text.size();) {
            if (i + 8 <= m_text.size()) {
                std::uint64_t word = 0;
                // memcpy reads the word at any alignment.
                std::memcpy(&word, m_text.data() + i, 8);
                if (!anyBelowSpace(word)) {
                    i += 8;
                    continue;
                }
            }
            // Handles a word that holds a low byte, or the last few bytes of the text. It stops at
            // the end of that block so that the quick test resumes with the next one.
            for (const std::size_t end = std::min(i + 8, m_text.size()); i < end; ++i) {
                const auto c = static_cast<unsigned char>(m_text[i]);
                if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "0x%02X", c);
                    refuse(i, std::string("a control byte ") + buf + "; expected the text of an SVG document");
                    return false;
                }
            }
        }
        return true;
    }

    // Moves past `end`, or refuses with `what` when the file ends first.
    bool skipPast(std::string_view end, const char* what) {
        // The search starts at the opening mark, and a failure leaves m_pos there, so the message
        // names the line where the section began. step() can ignore the result because the refusal
        // has already set m_refused.
        const std::size_t found = m_text.find(end, m_pos);
        if (found == std::string_view::npos) {
            refuse(m_pos, std::string(what) + " never closed; expected \"" + std::string(end) + "\" (is the file cut short?)");
            return false;
        }
        m_pos = found + end.size();
        return true;
    }

    void skipSpace() {
        while (m_pos < m_text.size() && isSpace(m_text[m_pos])) ++m_pos;
    }

    // Returns an empty view and leaves m_pos alone when no name starts here; callers treat that as
    // an error.
    std::string_view readName() {
        const std::size_t start = m_pos;
        if (m_pos < m_text.size() && isNameStart(m_text[m_pos])) {
            ++m_pos;
            while (m_pos < m_text.size() && isNameChar(m_text[m_pos])) ++m_pos;
        }
        return m_text.substr(start, m_pos - start);
    }

    void step() {
        if (m_text[m_pos] != '<') {
            // Without another '<', find gives npos, and the min turns that into the end of the
            // text.
            const std::size_t next = std::min(m_text.find('<', m_pos), m_text.size());
            // Text within an element is passed over unread; outside the root only white space may
            // stand.
            if (m_open.empty())
                for (std::size_t i = m_pos; i < next; ++i)
                    if (!isSpace(m_text[i])) {
                        refuse(i, m_sawRoot ? "text after the </svg> end; expected the end of the file"
                                            : "text before the <svg> root; expected an SVG document");
                        return;
                    }
            m_pos = next;
            return;
        }
        const std::string_view rest = m_text.substr(m_pos);
        if (rest.starts_with("<!--")) {
            skipPast("-->", "a comment");
        } else if (rest.starts_with("<![CDATA[")) {
            if (m_open.empty())
                refuse(m_pos, "a CDATA section outside the <svg> element; expected it inside an element");
            else
                skipPast("]]>", "a CDATA section");
        } else if (rest.starts_with("<?")) {
            skipPast("?>", "a processing instruction");
        } else if (rest.starts_with("<!DOCTYPE")) {
            if (m_sawRoot)
                refuse(m_pos, "a <!DOCTYPE> after the root element; expected it before <svg>");
            else
                skipDoctype();
        } else if (rest.starts_with("</")) {
            endTag();
        } else {
            // Other "<!" forms land here too and are refused, as '!' cannot start a name.
            startTag();
        }
    }

    void skipDoctype() {
        const std::size_t start = m_pos;
        int brackets = 0;
        // Starts after the nine characters of "<!DOCTYPE". Brackets are counted because
        // declarations inside them have a '>' of their own: in <!DOCTYPE svg [<!ENTITY a "b">]>
        // only the last one ends it.
        for (m_pos += 9; m_pos < m_text.size(); ++m_pos) {
            const char c = m_text[m_pos];
            if (c == '[')
                ++brackets;
            else if (c == ']')
                --brackets;
            else if (c == '>' && brackets <= 0) {
                ++m_pos;
                return;
            }
        }
        refuse(start, "a <!DOCTYPE> never closed; expected \">\" (is the file cut short?)");
    }

    void endTag() {
        const std::size_t at = m_pos;
        // Past "</". The name must follow at once, while space is allowed between it and the '>'.
        m_pos += 2;
        const std::string_view name = readName();
        skipSpace();
        if (name.empty() || m_pos >= m_text.size() || m_text[m_pos] != '>') {
            refuse(at, m_pos >= m_text.size() ? "an end tag cut short; expected \">\" (is the file cut short?)"
                                              : "a malformed end tag; expected </name>");
            return;
        }
        ++m_pos;
        if (m_open.empty()) {
            refuse(at, "</" + std::string(name) + "> closes nothing; expected no end tag here");
            return;
        }
        const OpenElement open = m_open.back();
        // Names are compared whole, prefix and letter case included, and only with the innermost
        // element: in <g><a></g> the end tag meets <a> and is refused.
        if (open.name != name) {
            refuse(at, "</" + std::string(name) + "> where <" + std::string(open.name) + "> (opened on line " +
                           std::to_string(lineAt(open.at)) + ") is still open; expected </" + std::string(open.name) + ">");
            return;
        }
        m_open.pop_back();
    }

    void startTag() {
        const std::size_t at = m_pos;
        ++m_pos;
        const std::string_view name = readName();
        if (name.empty()) {
            refuse(at, "\"<\" not followed by an element name; expected a tag (or &lt; in text)");
            return;
        }
        // A root was seen and nothing is open, so the root has already ended.
        if (m_sawRoot && m_open.empty()) {
            refuse(at, "a second root element <" + std::string(name) + ">; expected one <svg> element holding everything");
            return;
        }
        const bool root = !m_sawRoot;
        if (root) {
            // A namespace prefix is ignored for the root: <svg:svg> passes as "svg".
            const std::size_t colon = name.rfind(':');
            const std::string_view local = colon == std::string_view::npos ? name : name.substr(colon + 1);
            if (local != "svg") {
                refuse(at, "<" + std::string(name) + ">: expected the <svg> root element");
                return;
            }
            m_sawRoot = true;
        }
        // Counted before the test, so the element that breaks the limit is included: with a limit
        // of 10000, the 10001st is refused and `elements` is 10001.
        if (++m_result.elements > m_limits.maxElements) {
            refuse(at, "more than " + std::to_string(m_limits.maxElements) + " elements; expected a simpler picture");
            return;
        }
        // The stack holds this element's ancestors. With a limit of 64, an element with 64 of them
        // would be level 65 and is refused, even if it closes itself.
        if (m_open.size() >= m_limits.maxDepth) {
            refuse(at, "<" + std::string(name) + "> nested " + std::to_string(m_open.size() + 1) + " deep; expected at most " +
                           std::to_string(m_limits.maxDepth) + " levels");
            return;
        }
        RootSize rootSize;
        for (;;) {
            // Remembered to tell whether any space came before the next attribute.
            const std::size_t before = m_pos;
            skipSpace();
            if (m_pos >= m_text.size()) {
                refuse(at, "the file ends inside the tag <" + std::string(name) + ">; expected \">\" (is the file cut short?)");
                return;
            }
            const char c = m_text[m_pos];
            if (c == '>') {
                ++m_pos;
                // Pushed only here; a tag ending in "/>" returns no entry to the stack, so no end
                // tag is expected for it.
                m_open.push_back({name, at});
                break;
            }
            if (c == '/') {
                if (m_pos + 1 >= m_text.size() || m_text[m_pos + 1] != '>') {
                    refuse(m_pos, "<" + std::string(name) + ">: \"/\" not followed by \">\"; expected \"/>\"");
                    return;
                }
                m_pos += 2;
                break;
            }
            // Tested after '>' and '/', which need no space before them. What is left is an
            // attribute, and a="1"b="2" is refused at the b.
            if (before == m_pos) {
                refuse(m_pos, "<" + std::string(name) + ">: attributes run together; expected a space between them");
                return;
            }
            const std::size_t attrAt = m_pos;
            const std::string_view attr = readName();
            if (attr.empty()) {
                refuse(m_pos, "<" + std::string(name) + ">: an unexpected \"" + std::string(1, c) +
                                  "\"; expected an attribute name, \">\" or \"/>\"");
                return;
            }
            skipSpace();
            if (m_pos >= m_text.size() || m_text[m_pos] != '=') {
                refuse(attrAt, "<" + std::string(name) + ">: " + std::string(attr) + " has no value; expected " +
                                   std::string(attr) + "=\"...\"");
                return;
            }
            ++m_pos;
            skipSpace();
            if (m_pos >= m_text.size() || (m_text[m_pos] != '"' && m_text[m_pos] != '\'')) {
                refuse(attrAt, "<" + std::string(name) + ">: " + std::string(attr) + "'s value is not quoted; expected " +
                                   std::string(attr) + "=\"...\"");
                return;
            }
            const char quote = m_text[m_pos++];
            // Only the same kind of quote ends the value, so the other kind may appear inside it.
            const std::size_t close = m_text.find(quote, m_pos);
            if (close == std::string_view::npos) {
                refuse(attrAt, "<" + std::string(name) + ">: " + std::string(attr) +
                                   "'s value never ends; expected a closing quote (is the file cut short?)");
                return;
            }
            const std::string_view value = m_text.substr(m_pos, close - m_pos);
            // XML forbids '<' in a value. The test also catches a forgotten closing quote, when
            // the search ran on into a later tag and found a quote there.
            if (value.find('<') != std::string_view::npos) {
                refuse(attrAt, "<" + std::string(name) + ">: " + std::string(attr) +
                                   "'s value holds \"<\"; expected &lt; (or a quote was left open)");
                return;
            }
            m_pos = close + 1;
            // Attributes of other elements are checked for form only, and their values are
            // dropped.
            if (root) rootSize.take(attr, value);
        }
        if (root) checkRootSize(at, rootSize);
    }

    // The flags tell an absent attribute from an empty one: width="" is present, so it is read and
    // refused rather than passed over.
    struct RootSize {
        std::string_view width, height, viewBox;
        bool hasWidth = false, hasHeight = false, hasViewBox = false;
        void take(std::string_view attr, std::string_view value) {
            if (attr == "width") {
                width = value;
                hasWidth = true;
            } else if (attr == "height") {
                height = value;
                hasHeight = true;
            } else if (attr == "viewBox") {
                viewBox = value;
                hasViewBox = true;
            }
        }
    };

    // A length of the root: false with `why` set when malformed or out of range; `relative`
    // for a percentage (the picture's size then comes from its viewBox).
    bool readLength(std::string_view attr, std::string_view value, float& px, bool& relative, std::string& why) const {
        std::size_t i = 0;
        while (i < value.size() && isSpace(value[i])) ++i;
        double v = 0.0;
        const std::string quoted = std::string(attr) + "=\"" + std::string(value) + "\"";
        if (!readNumber(value, i, v)) {
            why = quoted + ": expected a length such as \"64\" or \"64px\"";
            return false;
        }
        // Only trailing space is trimmed, so "64px " is accepted and "64 px" is not.
        std::string_view unit = value.substr(i);
        while (!unit.empty() && isSpace(unit.back())) unit.remove_suffix(1);
        // Zero marks a unit not recognised. The factors follow CSS, with 96 pixels to the inch:
        // "72pt" and "25.4mm" both come to 96.
        double factor = 0.0;
        relative = false;
        if (unit.empty() || unit == "px")
            factor = 1.0;
        else if (unit == "pt")
            factor = 96.0 / 72.0;
        else if (unit == "pc")
            factor = 16.0;
        else if (unit == "mm")
            factor = 96.0 / 25.4;
        else if (unit == "cm")
            factor = 96.0 / 2.54;
        else if (unit == "in")
            factor = 96.0;
        else if (unit == "%")
            relative = true;
        if (factor == 0.0 && !relative) {
            why = quoted + ": expected a length in px, pt, pc, mm, cm, in or %";
            return false;
        }
        // Applies to percentages as well, so "0%" is refused.
        if (!(v > 0.0)) {
            why = quoted + ": expected a size above 0";
            return false;
        }
        // `px` is left unset here; the caller must look at `relative` before using it.
        if (relative) return true;
        const double pixels = v * factor;
        // Tested after conversion, so the limit is in pixels whatever the unit: with 8192, "100in"
        // (9600 pixels) is refused. Infinity fails here too.
        if (!(pixels <= m_limits.maxSide)) {
            why = quoted + ": expected at most " + numberText(m_limits.maxSide) + " pixels";
            return false;
        }
        px = static_cast<float>(pixels);
        return true;
    }

    bool readViewBox(std::string_view value, Vec2& size, std::string& why) const {
        double v[4] = {};
        std::size_t i = 0;
        const std::string quoted = "viewBox=\"" + std::string(value) + "\"";
        // Numbers may be parted by space or commas, but a comma before the first is refused.
        // "0,0,64,32" and "0 0 64 32" read the same.
        for (int n = 0; n < 4; ++n) {
            while (i < value.size() && (isSpace(value[i]) || (n > 0 && value[i] == ','))) ++i;
            if (!readNumber(value, i, v[n])) {
                why = quoted + ": expected four numbers, \"min-x min-y width height\"";
                return false;
            }
        }
        while (i < value.size() && isSpace(value[i])) ++i;
        // Anything after the fourth number, a fifth one included, is refused.
        if (i != value.size()) {
            why = quoted + ": expected four numbers, \"min-x min-y width height\"";
            return false;
        }
        const double lim = m_limits.maxViewBox;
        // The bounds hold for all four numbers. The position may be zero or negative; only the
        // width and height must be above zero.
        for (const double x : v)
            if (!std::isfinite(x) || std::fabs(x) > lim) {
                why = quoted + ": expected numbers between -" + numberText(lim) + " and " + numberText(lim);
                return false;
            }
        if (!(v[2] > 0.0) || !(v[3] > 0.0)) {
            why = quoted + ": expected a width and height above 0";
            return false;
        }
        size = {static_cast<float>(v[2]), static_cast<float>(v[3])};
        return true;
    }

    void checkRootSize(std::size_t at, const RootSize& r) {
        std::string why;
        float w = 0.f, h = 0.f;
        bool wRel = false, hRel = false;
        Vec2 box;
        // The chain stops at the first failure, so `why` describes that one. Each attribute
        // present is checked, even one whose value ends up unused.
        if ((r.hasWidth && !readLength("width", r.width, w, wRel, why)) ||
            (r.hasHeight && !readLength("height", r.height, h, hRel, why)) ||
            (r.hasViewBox && !readViewBox(r.viewBox, box, why))) {
            refuse(at, "<svg>: " + why);
            return;
        }
        // The root's own size wins only when both sides are given in absolute units. With
        // width="100%" height="50" viewBox="0 0 32 16" the size is 32x16 and the 50 is not used.
        if (r.hasWidth && r.hasHeight && !wRel && !hRel) {
            m_result.size = {w, h};
            return;
        }
        if (!r.hasViewBox) {
            refuse(at, "<svg>: the picture declares no size; expected width and height in pixels, or a viewBox");
            return;
        }
        // The viewBox stands in for pixels here, so the tighter pixel limit applies: by default a
        // box 20000 wide passes readViewBox but is refused here unless width and height give the
        // size.
        if (box.x > m_limits.maxSide || box.y > m_limits.maxSide) {
            refuse(at, "<svg>: the viewBox gives a size of " + numberText(box.x) + "x" + numberText(box.y) +
                           " pixels; expected at most " + numberText(m_limits.maxSide) + " (or a width and height)");
            return;
        }
        m_result.size = box;
    }

    std::string_view m_text;
    std::string_view m_file;
    const SvgLimits& m_limits;
    // Offset of the next unread byte, counted from the start of the text, byte order mark
    // included.
    std::size_t m_pos = 0;
    bool m_sawRoot = false;
    bool m_refused = false;
    // Outermost first; its size is the current depth.
    std::vector<OpenElement> m_open;
    SvgCheck m_result;
};

}  // namespace

SvgCheck checkSvg(std::string_view bytes, std::string_view file, const SvgLimits& limits) {
    return Scanner(bytes, file, limits).run();
}

SvgCheck checkSvgFile(const std::filesystem::path& path, std::string_view file, std::string* text, const SvgLimits& limits) {
    // For failures that have no place in the text, so the reason carries no line number unless the
    // caller writes one. `ok` keeps its default of false.
    const auto refuse = [&](const std::string& why) {
        SvgCheck r;
        r.reason = (file.empty() ? std::string() : std::string(file) + ": ") + why;
        return r;
    };
    // Binary mode keeps line ends as they are, so the length found by seeking matches the bytes
    // read.
    std::ifstream in(path, std::ios::binary);
    if (!in) return refuse("not found or not readable");
    in.seekg(0, std::ios::end);
    // tellg gives -1 on failure, which the next test turns into a refusal before the length is
    // used as a size.
    const auto length = static_cast<std::streamoff>(in.tellg());
    if (length < 0) return refuse("the file cannot be read");
    // Tested before the buffer is allocated. The wording matches the scanner's own refusal for the
    // same limit.
    if (static_cast<std::uintmax_t>(length) > limits.maxBytes)
        return refuse("line 1: the file is " + sizeText(static_cast<std::size_t>(length)) + "; expected a picture of at most " +
                      sizeText(limits.maxBytes));
    std::string bytes(static_cast<std::size_t>(length), '\0');
    in.seekg(0);
    // An empty file skips the read and is refused by the scan, which finds no root. A read that
    // comes up short counts as a failure.
    if (length > 0 && !in.read(bytes.data(), length)) return refuse("the file cannot be read");
    SvgCheck result = checkSvg(bytes, file, limits);
    // The bytes can be moved out because the result owns its reason and keeps no view of them. On
    // a refusal the caller's string is left as it was.
    if (result.ok && text) *text = std::move(bytes);
    return result;
}

}  // namespace motor
