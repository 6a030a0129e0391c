#include "engine/core/JsonRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <vector>

#include "engine/core/JsonDirectRead.h"

namespace motor {
// As in the engine's headers (the same name for the same type, so a unit that includes them
// sees one alias, not a second one shadowing it).
using Json = nlohmann::json;
namespace {

// Builds the document itself while it reads, so it knows the path and the depth at every
// token: the depth is refused before a deeper container is opened, and an error names where.
class DepthLimitedBuilder {
public:
    DepthLimitedBuilder(Json& root, int depthLimit) : root_(root), limit_(depthLimit) {}

    bool null() { return add(Json(nullptr)); }
    bool boolean(bool v) { return add(Json(v)); }
    bool number_integer(Json::number_integer_t v) { return add(Json(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return add(Json(v)); }
    bool number_float(Json::number_float_t v, const std::string&) {
        if (!std::isfinite(v)) return refuse("a number outside the range of double");
        return add(Json(v));
    }
    bool string(std::string& v) { return add(Json(std::move(v))); }
    bool binary(Json::binary_t& v) { return add(Json::binary(std::move(v))); }
    bool start_object(std::size_t) { return open(Json::object()); }
    bool key(std::string& k) {
        frames_.back().key = std::move(k);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        return refuse("malformed JSON: " + plainMessage(e.what()));
    }

    const std::string& why() const { return why_; }

private:
    struct Frame {
        Json* node;
        std::string key;
    };

    // "[json.exception.parse_error.101] parse error at line 1, column 3: ..." loses its tag.
    static std::string plainMessage(std::string text) {
        if (!text.empty() && text.front() == '[') {
            const auto end = text.find("] ");
            if (end != std::string::npos) text.erase(0, end + 2);
        }
        return text;
    }

    Json* place(Json value) {
        if (frames_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json& parent = *frames_.back().node;
        if (parent.is_object()) return &(parent[frames_.back().key] = std::move(value));
        parent.push_back(std::move(value));
        return &parent.back();
    }
    bool add(Json value) {
        place(std::move(value));
        return true;
    }
    bool open(Json container) {
        if (static_cast<int>(frames_.size()) >= limit_) return refuse("nested deeper than " + std::to_string(limit_) + " levels");
        Json* node = place(std::move(container));
        frames_.push_back({node, {}});
        return true;
    }
    bool close() {
        frames_.pop_back();
        return true;
    }
    bool refuse(std::string reason) {
        if (why_.empty()) why_ = path() + ": " + reason;
        return false;
    }
    std::string path() const {
        std::string p;
        for (std::size_t i = 0; i < frames_.size(); ++i) {
            const Frame& f = frames_[i];
            if (f.node->is_object()) {
                if (f.key.empty() && f.node->empty()) break;
                p += "/" + f.key;
            } else {
                // Inside an element: it is the last one placed. Between elements: the next one.
                const bool inside = i + 1 < frames_.size();
                p += "/" + std::to_string(inside ? f.node->size() - 1 : f.node->size());
            }
        }
        return p.empty() ? "/" : p;
    }

    Json& root_;
    int limit_;
    std::vector<Frame> frames_;
    std::string why_;
};

}  // namespace

bool parseJson(std::string_view text, Json& out, std::string& why, const JsonReadLimits& limits) {
    out = nullptr;
    if (text.size() > limits.bytes) {
        why = "/: larger than " + std::to_string(limits.bytes) + " bytes";
        return false;
    }
    // Content goes through the quick reader; what it is unsure of, the general reader reads
    // again and, for a document it refuses, says where and why.
    try {
        if (Json quick; readJsonDirectly(text, quick, limits.depth)) {
            out = std::move(quick);
            return true;
        }
    } catch (const std::exception&) {  // out of memory: the general reader says so below
    }
    Json built;
    DepthLimitedBuilder builder(built, limits.depth);
    bool ok = false;
    try {
        ok = Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& e) {  // running out of memory on a huge document
        why = std::string("/: ") + e.what();
        return false;
    }
    if (!ok) {
        why = builder.why().empty() ? "/: malformed JSON" : builder.why();
        return false;
    }
    out = std::move(built);
    return true;
}

bool readJsonFile(const std::filesystem::path& file, Json& out, std::string& why, const JsonReadLimits& limits) {
    out = nullptr;
    // One open, one fstat and the reads: a start reads a few dozen of these files. Opened
    // without waiting, so a pipe or a device in the file's place is refused, not waited on.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        why = "/: cannot read the file (" + std::generic_category().message(errno) + ")";
        return false;
    }
    struct FileCloser {
        int fd;
        ~FileCloser() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        why = "/: cannot read the file (" + std::generic_category().message(S_ISDIR(info.st_mode) ? EISDIR : ENOTSUP) + ")";
        return false;
    }
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    if (size > limits.bytes) {
        why = "/: larger than " + std::to_string(limits.bytes) + " bytes";
        return false;
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = "/: cannot read the file (" + std::generic_category().message(errno) + ")";
            return false;
        }
        if (n == 0) break;  // the file shrank while it was read: what is there is judged
        got += static_cast<std::size_t>(n);
    }
    text.resize(got);
    return parseJson(text, out, why, limits);
}

}  // namespace motor
