#pragma once
// How often something an animation can hold has changed: a Transform's place, scale and
// rotation, an object's "active", a renderer's picture and colour. A held animation writes its
// values again only after the count moved. While an animation rests on the thing (held, its
// values in place, skipped by the frame), it watches the count: every change then also bumps
// its animation system's count of watched changes, which makes the resting ones look again.
#include <cstdint>

namespace motor {

class ChangeCount {
public:
    ChangeCount() = default;
    // A copy counts on from the same value, watched by nobody.
    ChangeCount(const ChangeCount& other) : m_value(other.m_value) {}
    ChangeCount& operator=(const ChangeCount& other) {
        m_value = other.m_value;
        return *this;
    }

    std::uint32_t value() const { return m_value; }
    void bump() {
        ++m_value;
        if (m_watchers) [[unlikely]]
            ++*m_wake;
    }

    // Internal (the animation players): every change bumps `*wake` until each watch is undone.
    void watch(std::uint64_t* wake) {
        ++m_watchers;
        m_wake = wake;
    }
    void unwatch() {
        if (m_watchers > 0) --m_watchers;
    }

private:
    std::uint32_t m_value = 0;
    std::uint32_t m_watchers = 0;
    std::uint64_t* m_wake = nullptr;
};

}  // namespace motor
