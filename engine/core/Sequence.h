#pragma once
// Timed sequences as C++20 coroutines.
//
//   Sequence Estufa::Cocinar() {
//       co_await waitSeconds(2.f);   // scaled game time
//       co_await nextFrame();
//       co_await waitFor(other);     // another sequence to end
//   }
//   SequenceHandle h = startSequence(Cocinar());  // the first step runs inside this call
//
// The world's scheduler owns every coroutine frame. A sequence belongs to the component
// that started it and stops with it. An exception that escapes a step ends that sequence
// only, and is logged at error severity with the owner's type and object name.
// Write sequences as member functions or free functions taking parameters by value: a
// coroutine lambda's captures die with the lambda object.
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

#include "engine/compat/Std.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"

namespace motor {

class Component;
class Scheduler;

struct SequenceHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: no sequence
    explicit operator bool() const { return generation != 0; }
    constexpr bool operator==(const SequenceHandle&) const = default;
};

enum class WaitKind : std::uint8_t { None, NextFrame, Seconds, Sequence };

class Sequence {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0.0;       // for Seconds: the game time to reach
        std::uint64_t frame = 0;  // the frame in which it suspended
        SequenceHandle target{};  // for Sequence
        std::exception_ptr failure;
        Scheduler* scheduler = nullptr;
        std::uint32_t slot = 0;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : m_handle(h) {}
    Sequence(Sequence&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            reset();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { reset(); }

    // Hands the coroutine frame over to the scheduler.
    Handle release() { return std::exchange(m_handle, {}); }
    explicit operator bool() const { return static_cast<bool>(m_handle); }

    // `co_await otherSequence()` starts it under the same owner and waits for its end.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    void reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

// Awaitables.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    // Inline: walks and clocks wait for the next frame in every frame.
    void await_suspend(Sequence::Handle h) const noexcept {
        auto& p = h.promise();
        p.wait = WaitKind::NextFrame;
        p.frame = Time::frameCount();
    }
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitSequence {
    SequenceHandle target;
    bool await_ready() const noexcept { return !target; }
    // Goes on at once when the target has already ended.
    bool await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

inline NextFrame nextFrame() { return {}; }
inline WaitSeconds waitSeconds(double seconds) { return {seconds}; }
inline WaitSequence waitFor(SequenceHandle target) { return {target}; }

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    SequenceHandle start(Component& owner, Sequence sequence);
    void stop(SequenceHandle handle);
    void stopAll(const Component& owner);
    bool isRunning(SequenceHandle handle) const;
    std::size_t runningCount() const;

    // Resumes, in start order, every sequence whose wait is over.
    void resumeReady();
    // Ends every sequence (a world shutting down).
    void clear();

private:
    friend struct WaitSequence;
    friend class Sequence;
    struct Entry {
        Sequence::Handle coroutine{};
        HandleId owner{};
        std::uint64_t order = 0;  // start order: ready sequences resume in it
        std::uint32_t generation = 1;
        bool running = false;  // inside a resume right now
        bool stopRequested = false;
        bool live = false;
    };
    // One suspension of one sequence; stale once the sequence ended (its generation moved on).
    struct Ticket {
        std::uint32_t slot;
        std::uint32_t generation;
    };
    struct TimeTicket {
        double until;
        std::uint64_t order;
        Ticket ticket;
    };
    struct ReadyTicket {
        std::uint64_t order;
        Ticket ticket;
    };
    // Tickets in a row that keeps its storage: filing one is a store and a count, with no
    // call, in the frame's walk.
    class TicketRow {
    public:
        void push(ReadyTicket t) {
            if (m_count == m_items.size()) [[unlikely]]
                grow();
            m_items[m_count++] = t;
        }
        std::size_t size() const { return m_count; }
        bool empty() const { return m_count == 0; }
        void clear() { m_count = 0; }
        void shrinkTo(std::size_t n) { m_count = n; }
        ReadyTicket& operator[](std::size_t i) { return m_items[i]; }
        ReadyTicket* begin() { return m_items.data(); }
        ReadyTicket* end() { return m_items.data() + m_count; }

    private:
        void grow();
        std::vector<ReadyTicket> m_items;
        std::size_t m_count = 0;
    };
    bool parkedAs(Ticket t, WaitKind kind) const;
    void park(std::uint32_t slot);
    void fileFrameWait(std::uint32_t slot);
    void resume(std::uint32_t slot);
    void afterStep(std::uint32_t slot);
    void fail(std::uint32_t slot);
    void finish(std::uint32_t slot);
    void wakeWaitersOf(SequenceHandle ended);
    bool collectFrameWaiters(std::uint64_t frame);
    void collectTimeWaiters(std::uint64_t frame, double now);
    bool collectOrphanedWaiters();

    std::vector<Entry> m_entries;
    std::vector<std::uint32_t> m_free;
    std::uint64_t m_nextOrder = 0;
    // Waiting sequences by what they wait for: the next frame, a game time (a heap, soonest
    // first, so a frame looks only at the waits that are over), or another sequence.
    // The frame waits are kept as they were filed, which is nearly always start order (a frame
    // resumes in start order and each files its next wait as it goes): in a frame where all of
    // them began earlier and none came out of order, they are this frame's ready list as they
    // stand, with nothing looked at, copied or sorted.
    // Two rows, the frame waits and this frame's ready ones, which trade places each frame.
    TicketRow m_rows[2];
    TicketRow* m_frameWaiters = &m_rows[0];
    std::uint64_t m_frameWaitsBegunBy = 0;      // the latest frame in which one of them began
    bool m_frameWaitersInOrder = true;          // filed in start order
    std::uint64_t m_frameWaitersLastOrder = 0;  // the start order of the last one filed
    std::vector<TimeTicket> m_timeWaiters;
    std::vector<Ticket> m_sequenceWaiters;
    // A wait for another sequence can only be left without a wake when a sequence ends, so
    // those waits are looked over only after one did.
    bool m_aSequenceEnded = false;
    TicketRow* m_ready = &m_rows[1];         // this frame's, sorted to start order
    std::vector<TimeTicket> m_notThisFrame;  // time waits begun in this very frame
};

}  // namespace motor
