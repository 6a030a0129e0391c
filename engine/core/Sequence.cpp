#include "engine/core/Sequence.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace motor {

void NextFrame::await_suspend(Sequence::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = WaitKind::NextFrame;
    p.frame = Time::frameCount();
}

void WaitSeconds::await_suspend(Sequence::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = WaitKind::Seconds;
    p.frame = Time::frameCount();
    p.until = Time::time() + seconds;
}

bool WaitSequence::await_suspend(Sequence::Handle h) const noexcept {
    auto& p = h.promise();
    if (!p.scheduler || !p.scheduler->isRunning(target)) return false;
    p.wait = WaitKind::Sequence;
    p.frame = Time::frameCount();
    p.target = target;
    return true;
}

bool Sequence::await_suspend(Handle parent) {
    auto& pp = parent.promise();
    Scheduler* scheduler = pp.scheduler;
    auto* owner = static_cast<Component*>(HandleTable::instance().get(scheduler->m_entries[pp.slot].owner));
    if (!owner) return false;
    const SequenceHandle child = scheduler->start(*owner, std::move(*this));
    return WaitSequence{child}.await_suspend(parent);
}

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() { clear(); }

namespace {
// A min-heap on the end of the wait, then on start order.
bool laterThan(const auto& a, const auto& b) { return a.until != b.until ? a.until > b.until : a.order > b.order; }
}  // namespace

SequenceHandle Scheduler::start(Component& owner, Sequence sequence) {
    Sequence::Handle h = sequence.release();
    if (!h) return {};
    std::uint32_t slot;
    if (!m_free.empty()) {
        slot = m_free.back();
        m_free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(m_entries.size());
        m_entries.emplace_back();
    }
    Entry& e = m_entries[slot];
    e.coroutine = h;
    e.owner = owner.handleId();
    e.order = ++m_nextOrder;
    e.live = true;
    e.running = false;
    e.stopRequested = false;
    h.promise().scheduler = this;
    h.promise().slot = slot;
    const SequenceHandle handle{slot, e.generation};
    resume(slot);  // the first step runs inside the call
    return handle;
}

bool Scheduler::isRunning(SequenceHandle handle) const {
    if (!handle || handle.slot >= m_entries.size()) return false;
    const Entry& e = m_entries[handle.slot];
    return e.live && e.generation == handle.generation;
}

std::size_t Scheduler::runningCount() const {
    return static_cast<std::size_t>(std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.live; }));
}

void Scheduler::stop(SequenceHandle handle) {
    if (!isRunning(handle)) return;
    Entry& e = m_entries[handle.slot];
    if (e.running) {
        // Stopped from inside itself: it ends as soon as it suspends.
        e.stopRequested = true;
        return;
    }
    finish(handle.slot);
}

void Scheduler::stopAll(const Component& owner) {
    const HandleId id = owner.handleId();
    for (std::uint32_t slot = 0; slot < m_entries.size(); ++slot) {
        const Entry& e = m_entries[slot];
        if (e.live && e.owner == id) stop({slot, e.generation});
    }
}

bool Scheduler::parkedAs(Ticket t, WaitKind kind) const {
    const Entry& e = m_entries[t.slot];
    return e.live && e.generation == t.generation && !e.running && e.coroutine.promise().wait == kind;
}

// Files a suspended sequence under what it waits for.
void Scheduler::park(std::uint32_t slot) {
    const Entry& e = m_entries[slot];
    const auto& p = e.coroutine.promise();
    const Ticket t{slot, e.generation};
    switch (p.wait) {
        case WaitKind::NextFrame: m_frameWaiters.push_back(t); break;
        case WaitKind::Seconds:
            m_timeWaiters.push_back({p.until, e.order, t});
            std::push_heap(m_timeWaiters.begin(), m_timeWaiters.end(),
                           [](const auto& a, const auto& b) { return laterThan(a, b); });
            break;
        case WaitKind::Sequence: m_sequenceWaiters.push_back(t); break;
        case WaitKind::None: break;
    }
}

void Scheduler::resume(std::uint32_t slot) {
    m_entries[slot].running = true;
    Sequence::Handle h = m_entries[slot].coroutine;
    h.promise().wait = WaitKind::None;
    h.resume();
    m_entries[slot].running = false;  // re-read: nested starts may have grown the table
    if (std::exception_ptr failure = h.promise().failure) {
        std::string what = "unknown exception";
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& ex) {
            what = ex.what();
        } catch (...) {}
        auto* owner = static_cast<Component*>(HandleTable::instance().get(m_entries[slot].owner));
        Log::error("Sequence failed in " + (owner ? owner->typeName() : std::string("?")) + " on '" +
                   (owner ? owner->name() : std::string("?")) + "': " + what);
        finish(slot);
        return;
    }
    if (h.done() || m_entries[slot].stopRequested)
        finish(slot);
    else
        park(slot);
}

void Scheduler::finish(std::uint32_t slot) {
    Entry& e = m_entries[slot];
    if (!e.live) return;
    const SequenceHandle ended{slot, e.generation};
    e.live = false;
    if (++e.generation == 0) e.generation = 1;
    Sequence::Handle h = std::exchange(e.coroutine, {});
    m_free.push_back(slot);  // tickets of the ended one are stale now: its generation moved on
    if (h) h.destroy();
    wakeWaitersOf(ended);
}

void Scheduler::wakeWaitersOf(SequenceHandle ended) {
    // A waiter resumes inside the end of what it waited for, so no frame is lost; several
    // waiters go in start order. Each resume may file or wake more, so look again each time.
    for (;;) {
        std::size_t best = m_sequenceWaiters.size();
        std::uint64_t bestOrder = 0;
        for (std::size_t i = 0; i < m_sequenceWaiters.size(); ++i) {
            const Ticket t = m_sequenceWaiters[i];
            if (!parkedAs(t, WaitKind::Sequence) || !(m_entries[t.slot].coroutine.promise().target == ended)) continue;
            if (best == m_sequenceWaiters.size() || m_entries[t.slot].order < bestOrder) {
                best = i;
                bestOrder = m_entries[t.slot].order;
            }
        }
        if (best == m_sequenceWaiters.size()) return;
        const std::uint32_t slot = m_sequenceWaiters[best].slot;
        m_sequenceWaiters[best] = m_sequenceWaiters.back();
        m_sequenceWaiters.pop_back();
        resume(slot);
    }
}

void Scheduler::collectFrameWaiters(std::uint64_t frame) {
    std::size_t kept = 0;
    for (const Ticket t : m_frameWaiters) {
        if (!parkedAs(t, WaitKind::NextFrame)) continue;
        if (m_entries[t.slot].coroutine.promise().frame < frame)
            m_ready.push_back({m_entries[t.slot].order, t});
        else
            m_frameWaiters[kept++] = t;  // began waiting in this frame
    }
    m_frameWaiters.resize(kept);
}

void Scheduler::collectTimeWaiters(std::uint64_t frame, double now) {
    // Most frames no wait is over: the soonest one says so.
    if (m_timeWaiters.empty() || m_timeWaiters.front().until - kTimeEpsilon > now) return;
    const auto later = [](const auto& a, const auto& b) { return laterThan(a, b); };
    m_notThisFrame.clear();
    while (!m_timeWaiters.empty() && m_timeWaiters.front().until - kTimeEpsilon <= now) {
        std::pop_heap(m_timeWaiters.begin(), m_timeWaiters.end(), later);
        const TimeTicket tt = m_timeWaiters.back();
        m_timeWaiters.pop_back();
        if (!parkedAs(tt.ticket, WaitKind::Seconds)) continue;
        if (m_entries[tt.ticket.slot].coroutine.promise().frame < frame)
            m_ready.push_back({tt.order, tt.ticket});
        else
            m_notThisFrame.push_back(tt);  // a wait of zero seconds still takes a frame
    }
    for (const TimeTicket& tt : m_notThisFrame) {
        m_timeWaiters.push_back(tt);
        std::push_heap(m_timeWaiters.begin(), m_timeWaiters.end(), later);
    }
}

void Scheduler::collectOrphanedWaiters() {
    // A wait for a sequence that ended without waking it (never the case today) still ends.
    if (m_sequenceWaiters.empty()) return;
    std::size_t kept = 0;
    for (const Ticket t : m_sequenceWaiters) {
        if (!parkedAs(t, WaitKind::Sequence)) continue;
        if (!isRunning(m_entries[t.slot].coroutine.promise().target))
            m_ready.push_back({m_entries[t.slot].order, t});
        else
            m_sequenceWaiters[kept++] = t;
    }
    m_sequenceWaiters.resize(kept);
}

void Scheduler::resumeReady() {
    const std::uint64_t frame = Time::frameCount();
    m_ready.clear();
    collectFrameWaiters(frame);
    collectTimeWaiters(frame, Time::time());
    collectOrphanedWaiters();
    if (m_ready.size() > 1)
        std::sort(m_ready.begin(), m_ready.end(), [](const ReadyTicket& a, const ReadyTicket& b) { return a.order < b.order; });
    // Each resume may stop or start others; a ticket whose sequence moved on is skipped.
    for (const ReadyTicket& r : m_ready) {
        const Entry& e = m_entries[r.ticket.slot];
        if (e.live && e.generation == r.ticket.generation && !e.running) resume(r.ticket.slot);
    }
    m_ready.clear();
}

void Scheduler::clear() {
    for (auto& e : m_entries) {
        if (e.coroutine) e.coroutine.destroy();
        e.coroutine = {};
        if (e.live && ++e.generation == 0) e.generation = 1;
        e.live = false;
    }
    m_frameWaiters.clear();
    m_timeWaiters.clear();
    m_sequenceWaiters.clear();
    m_ready.clear();
    m_free.clear();
    for (std::uint32_t i = 0; i < m_entries.size(); ++i) m_free.push_back(i);
}

}  // namespace motor
