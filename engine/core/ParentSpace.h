#pragma once
// The space an object's parents put it in, kept from one frame to the next for something that
// sets the object's world position every frame (a walk, a slide). Transform::setPosition works
// out the parents' world matrix and its inverse at every call; this keeps the inverse while
// nothing on the way up changed (the same parents, each with the same change count) and writes
// the same local position setPosition would. Parents are recognised by handle: no pointer is
// kept from one frame to the next.
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace motor {

class ParentSpace {
public:
    // The local position that puts `t` at `world` under its parents as they are now. Inline:
    // it runs in every frame of every walk.
    [[gnu::always_inline]] Vec3 localFor(const Transform& t, Vec3 world) {
        const GameObject* parent = t.gameObject().parent();
        if (!parent) return world;
        if (!sameAsKept(parent)) keep(parent);
        return m_inverse.apply(world);
    }
    // Puts `t` at `world`, as t.setPosition(world) does.
    [[gnu::always_inline]] void place(Transform& t, Vec3 world) { t.setLocalPosition(localFor(t, world)); }

private:
    // A chain deeper than this is worked out again at every call.
    static constexpr std::size_t kDepth = 8;
    struct Link {
        HandleId object;
        std::uint32_t changes = 0;
    };

    [[gnu::always_inline]] bool sameAsKept(const GameObject* p) const {
        std::size_t n = 0;
        for (; p; p = p->parent(), ++n) {
            if (n == m_count) return false;
            const Link& l = m_links[n];
            if (!(l.object == p->handleId()) || l.changes != p->transform().changeCount()) return false;
        }
        return n == m_count;
    }
    [[gnu::noinline]] void keep(const GameObject* parent) {
        m_inverse = parent->transform().worldMatrix().inverse();
        m_count = 0;
        for (const GameObject* p = parent; p; p = p->parent()) {
            if (m_count == kDepth) {
                m_count = 0;  // never the same as a chain with a parent: worked out every time
                return;
            }
            m_links[m_count++] = {p->handleId(), p->transform().changeCount()};
        }
    }

    Affine2D m_inverse;
    std::array<Link, kDepth> m_links{};
    std::size_t m_count = 0;  // 0: nothing kept
};

}  // namespace motor
