#pragma once
// Weak handles: a `Ref<T>` tests false as soon as its object or component is destroyed.
// Every object and component takes a slot {index, generation} in its thread's handle table;
// a destroyed one bumps its slot's generation, so a stale handle is detected and never
// dereferenced.
#include <cstdint>
#include <type_traits>
#include <vector>

namespace motor {

class Handled;

struct HandleId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is never a live generation: the empty handle
    constexpr bool operator==(const HandleId&) const = default;
};

class HandleTable {
public:
    // One per thread: objects are made, found and destroyed on the thread of their world, so
    // two worlds on two threads never share a slot. Inline: every handle test comes here, and
    // once the thread's table is made it is one read of a plain thread-local pointer (no
    // guard of a first use on every call).
    static HandleTable& instance() {
        if (HandleTable* t = t_instance) [[likely]]
            return *t;
        return makeInstance();
    }
    HandleId add(Handled* target);
    void remove(HandleId id);
    // How many handles have emptied so far: while it stays, every handle found alive still is.
    std::uint64_t removals() const { return m_removals; }
    // No live slot has generation 0, so the empty handle finds nothing here either.
    Handled* get(HandleId id) const {
        if (id.index >= m_size) return nullptr;
        const Slot& s = m_data[id.index];
        return s.generation == id.generation ? s.target : nullptr;
    }

private:
    struct Slot {
        Handled* target = nullptr;
        std::uint32_t generation = 1;
    };
    [[gnu::cold, gnu::noinline]] static HandleTable& makeInstance();
    static inline constinit thread_local HandleTable* t_instance = nullptr;

    std::vector<Slot> m_slots;
    // m_slots' storage and size, kept beside it for the lookups.
    const Slot* m_data = nullptr;
    std::uint32_t m_size = 0;
    std::vector<std::uint32_t> m_free;
    std::uint64_t m_removals = 0;
};

// Base of everything a handle can point to. The handle empties at destroy time, before the
// memory goes away at the end of the frame.
class Handled {
public:
    Handled() : m_handle(HandleTable::instance().add(this)) {}
    Handled(const Handled&) = delete;
    Handled& operator=(const Handled&) = delete;
    virtual ~Handled() { releaseHandle(); }
    HandleId handleId() const { return m_handle; }
    bool isAlive() const { return m_handle.generation != 0; }

protected:
    void releaseHandle() {
        if (m_handle.generation == 0) return;
        HandleTable::instance().remove(m_handle);
        m_handle = {};
    }

private:
    HandleId m_handle;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_id(target ? target->handleId() : HandleId{}) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        static_assert(std::is_base_of_v<Handled, T>, "Ref points to objects and components");
        if (m_id.generation == 0) return nullptr;  // an empty handle never needs the table
        return static_cast<T*>(HandleTable::instance().get(m_id));
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return m_id == o.m_id; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() { m_id = {}; }
    HandleId id() const { return m_id; }

    // A handle to the same thing as a more derived type; empty when it is not one.
    template <class U>
    Ref<U> as() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

private:
    HandleId m_id;
};

}  // namespace motor
