#pragma once
// The components that take one per-frame hook, kept in creation order as they start, are
// enabled and are disabled, so a frame walks only those and checks nothing per component.
// A component joining while the list is walked is visited in the same walk when it comes
// later in creation order (as a re-enabled one always was); one leaving is skipped at once.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace motor {

class FrameList {
public:
    void add(Component& c) {
        const auto at = std::lower_bound(m_entries.begin(), m_entries.end(), c.m_serial,
                                         [](const Entry& e, std::uint64_t s) { return e.serial < s; });
        if (at != m_entries.end() && at->serial == c.m_serial) {
            if (!at->component) --m_holes;
            at->component = &c;
            return;
        }
        const std::size_t index = static_cast<std::size_t>(at - m_entries.begin());
        if (m_walking) {
            // The walk's place as an index, worked out at the first insertion of this hook
            // (later ones in the same hook move the index along).
            if (!m_moved) m_cursor = static_cast<std::size_t>(m_walkAt - m_entries.data());
            if (index <= m_cursor) ++m_cursor;
            m_moved = true;
        }
        m_entries.insert(at, Entry{c.m_serial, &c});
    }

    void remove(const Component& c) {
        const auto at = std::lower_bound(m_entries.begin(), m_entries.end(), c.m_serial,
                                         [](const Entry& e, std::uint64_t s) { return e.serial < s; });
        if (at == m_entries.end() || at->serial != c.m_serial || !at->component) return;
        at->component = nullptr;
        ++m_holes;
    }

    // The walk keeps its place in registers (and leaves it in m_walkAt for add()): only an
    // insertion (which sets m_moved) makes it read the list again, so a frame pays a load, a
    // test, a store and the call per component.
    template <class F>
    void forEach(F&& f) {
        m_walking = true;
        m_moved = false;
        const Entry* at = m_entries.data();
        const Entry* end = at + m_entries.size();
        for (; at != end; ++at) {
            Component* c = at->component;
            if (!c) continue;
            m_walkAt = at;
            f(c);
            if (m_moved) [[unlikely]] {
                m_moved = false;
                at = m_entries.data() + m_cursor;
                end = m_entries.data() + m_entries.size();
            }
        }
        m_walking = false;
        if (m_holes > 0) {
            std::erase_if(m_entries, [](const Entry& e) { return e.component == nullptr; });
            m_holes = 0;
        }
    }

    std::size_t size() const { return m_entries.size() - m_holes; }
    void clear() {
        m_entries.clear();
        m_holes = 0;
    }

private:
    struct Entry {
        std::uint64_t serial;
        Component* component;
    };
    std::vector<Entry> m_entries;
    const Entry* m_walkAt = nullptr;  // the entry the walk is visiting
    std::size_t m_cursor = 0;         // its index, once an insertion during the walk moved it
    std::size_t m_holes = 0;
    bool m_walking = false;
    bool m_moved = false;  // an entry was inserted during the walk: its place moved
};

}  // namespace motor
