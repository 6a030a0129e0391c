/*
 * Ties a component to its object and world: the accessors go straight through m_object, which must
 * be set, while a change of the enabled flag or of resting is stored first and passed to the world
 * only if there is an object.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace motor {

Transform& Component::transform() const { return m_object->transform(); }
World& Component::world() const { return m_object->world(); }
const std::string& Component::name() const { return m_object->name(); }

void Component::setEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    if (m_object) m_object->world().markLayoutChanged();
    // m_enabled already holds the new value when the world is told.
    if (m_object && m_object->m_live) world().componentEnabledChanged(*this);
}

const std::string& Component::typeName() const {
    // typeid(*this) gives the concrete class, and a hit is kept in m_type; a miss leaves it null,
    // so the next call searches again.
    if (!m_type) m_type = Registry::instance().find(typeid(*this));
    static const std::string unknown = "Component";
    return m_type ? m_type->name : unknown;
}

SequenceHandle Component::startSequence(Sequence sequence) {
    // A destroyed or hidden component starts nothing: its sequences would stop at once.
    if (isDestroyed() || !m_object || !m_object->activeInHierarchy()) return {};
    return world().sequences().start(*this, std::move(sequence));
}

void Component::restFromFrames() {
    if (m_restsFromFrames) return;
    m_restsFromFrames = true;
    if (m_object) world().restFromFrames(*this);
}

void Component::resumeFrames() {
    if (!m_restsFromFrames) return;
    m_restsFromFrames = false;
    if (m_object) world().resumeFrames(*this);
}

void Component::stopSequence(SequenceHandle handle) { world().sequences().stop(handle); }
void Component::stopAllSequences() { world().sequences().stopAll(*this); }

}  // namespace motor
