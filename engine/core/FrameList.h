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
        m_entries.insert(at, Entry{c.m_serial, &c});
        if (m_walking) {
            if (index <= m_cursor) ++m_cursor;
            m_moved = true;
        }
    }

    void remove(const Component& c) {
        const auto at = std::lower_bound(m_entries.begin(), m_entries.end(), c.m_serial,
                                         [](const Entry& e, std::uint64_t s) { return e.serial < s; });
        if (at == m_entries.end() || at->serial != c.m_serial || !at->component) return;
        at->component = nullptr;
        ++m_holes;
    }

    // The walk keeps its place in registers: only an insertion (which sets m_moved) makes it
    // read the list again, so a frame pays a load, a test and the call per component.
    template <class F>
    void forEach(F&& f) {
        m_walking = true;
        m_moved = false;
        const Entry* entries = m_entries.data();
        std::size_t count = m_entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component* c = entries[i].component;
            if (!c) continue;
            m_cursor = i;
            f(c);
            if (m_moved) [[unlikely]] {
                m_moved = false;
                entries = m_entries.data();
                count = m_entries.size();
                i = m_cursor;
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
    std::size_t m_cursor = 0;
    std::size_t m_holes = 0;
    bool m_walking = false;
    bool m_moved = false;  // an entry was inserted during the walk: its place moved
};

}  // namespace motor
