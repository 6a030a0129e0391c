/*
 * Gives out and takes back the slots of a thread's handle table, reusing freed indexes before
 * growing.
 */
#include "engine/core/Handle.h"

namespace motor {

HandleTable& HandleTable::makeInstance() {
    static thread_local HandleTable table;
    t_instance = &table;
    return table;
}

HandleId HandleTable::add(Handled* target) {
    std::uint32_t index;
    if (!m_free.empty()) {
        index = m_free.back();
        m_free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(m_slots.size());
        m_slots.emplace_back();
        // Growth can move the storage, and get() reads through this copy.
        m_data = m_slots.data();
        m_size = static_cast<std::uint32_t>(m_slots.size());
    }
    m_slots[index].target = target;
    return {index, m_slots[index].generation};
}

void HandleTable::remove(HandleId id) {
    // A repeated removal stops here, so an index is not freed twice: after {5, 1} is removed, slot
    // 5 holds generation 2.
    if (id.index >= m_slots.size() || m_slots[id.index].generation != id.generation) return;
    Slot& s = m_slots[id.index];
    s.target = nullptr;
    // Skip 0 on wrap-around: it stands for the empty handle.
    if (++s.generation == 0) s.generation = 1;
    m_free.push_back(id.index);
    ++m_removals;
}

}  // namespace motor
