#pragma once
// The components resting from the frame walks until one thing changes (the screen's size, a
// save's status): the thing keeps them here and calls resumeAll when it changes, so between
// changes they cost nothing a frame. Held by handle: one destroyed meanwhile is passed over.
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace motor {

class RestingList {
public:
    // `c` rests until the next resumeAll (or until anything else resumes it). Kept even when
    // it already rests for something else: whichever changes first brings it back, so no
    // change it follows is missed. A list holds a handful, so the look for it is short.
    void add(Component& c) {
        c.restFromFrames();
        for (const Ref<Component>& kept : m_resting)
            if (kept.get() == &c) return;
        m_resting.push_back(Ref<Component>(&c));
    }
    // Every component kept here goes back to the frame walks (the list keeps its room).
    void resumeAll() {
        for (std::size_t i = 0; i < m_resting.size(); ++i)
            if (Component* c = m_resting[i].get()) c->resumeFrames();
        m_resting.clear();
    }
    std::size_t size() const { return m_resting.size(); }

private:
    std::vector<Ref<Component>> m_resting;
};

}  // namespace motor
