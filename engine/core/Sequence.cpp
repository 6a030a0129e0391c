#include "engine/core/Sequence.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace motor {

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

void Scheduler::TicketRow::grow() { m_items.resize(std::max<std::size_t>(16, m_items.size() * 2)); }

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
    owner.m_startedSequences = true;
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
    // Most components that go away never started a sequence: nothing to look through then.
    if (!owner.m_startedSequences) return;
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
    switch (p.wait) {
        case WaitKind::NextFrame: fileFrameWait(slot); break;
        case WaitKind::Seconds:
            m_timeWaiters.push_back({p.until, e.order, {slot, e.generation}});
            std::push_heap(m_timeWaiters.begin(), m_timeWaiters.end(),
                           [](const auto& a, const auto& b) { return laterThan(a, b); });
            break;
        case WaitKind::Sequence: m_sequenceWaiters.push_back({slot, e.generation}); break;
        case WaitKind::None: break;
    }
}

[[gnu::always_inline]] inline void Scheduler::fileFrameWait(std::uint32_t slot) {
    const Entry& e = m_entries[slot];
    if (e.order < m_frameWaitersLastOrder) m_frameWaitersInOrder = false;
    m_frameWaitersLastOrder = e.order;
    m_frameWaiters->push({e.order, {slot, e.generation}});
    m_frameWaitsBegunBy = std::max(m_frameWaitsBegunBy, e.coroutine.promise().frame);
}

// Inlined into its callers: a frame's walk resumes one sequence after another, and most of
// them only wait for the next frame again.
[[gnu::always_inline]] inline void Scheduler::resume(std::uint32_t slot) {
    Sequence::Handle h = m_entries[slot].coroutine;  // not const: an older library's resume() is not
    m_entries[slot].running = true;
    auto& p = h.promise();
    p.wait = WaitKind::None;
    h.resume();
    Entry& e = m_entries[slot];  // re-read: nested starts may have grown the table
    e.running = false;
    if (p.wait == WaitKind::NextFrame && !h.done() && !e.stopRequested) [[likely]]
        fileFrameWait(slot);
    else
        afterStep(slot);
}

// A step that failed, ended, stopped its own sequence or waits for something else.
void Scheduler::afterStep(std::uint32_t slot) {
    Sequence::Handle h = m_entries[slot].coroutine;
    if (h.promise().failure)
        fail(slot);
    else if (h.done() || m_entries[slot].stopRequested)
        finish(slot);
    else
        park(slot);
}

void Scheduler::fail(std::uint32_t slot) {
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(m_entries[slot].coroutine.promise().failure);
    } catch (const std::exception& ex) {
        what = ex.what();
    } catch (...) {}
    auto* owner = static_cast<Component*>(HandleTable::instance().get(m_entries[slot].owner));
    Log::error("Sequence failed in " + (owner ? owner->typeName() : std::string("?")) + " on '" +
               (owner ? owner->name() : std::string("?")) + "': " + what);
    finish(slot);
}

void Scheduler::finish(std::uint32_t slot) {
    Entry& e = m_entries[slot];
    if (!e.live) return;
    const SequenceHandle ended{slot, e.generation};
    e.live = false;
    if (++e.generation == 0) e.generation = 1;
    Sequence::Handle h = std::exchange(e.coroutine, {});
    m_free.push_back(slot);  // tickets of the ended one are stale now: its generation moved on
    m_aSequenceEnded = true;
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

// Those of the frame waits that began before this frame; says whether they came in start order.
bool Scheduler::collectFrameWaiters(std::uint64_t frame) {
    std::size_t kept = 0;
    for (const ReadyTicket r : *m_frameWaiters) {
        if (!parkedAs(r.ticket, WaitKind::NextFrame)) continue;
        if (m_entries[r.ticket.slot].coroutine.promise().frame < frame)
            m_ready->push(r);
        else
            (*m_frameWaiters)[kept++] = r;  // began waiting in this frame
    }
    m_frameWaiters->shrinkTo(kept);
    m_frameWaitersLastOrder = kept ? (*m_frameWaiters)[kept - 1].order : 0;
    return m_frameWaitersInOrder;  // what is kept and what is taken both keep the order they had
}

void Scheduler::collectTimeWaiters(std::uint64_t frame, double now) {
    const auto later = [](const auto& a, const auto& b) { return laterThan(a, b); };
    m_notThisFrame.clear();
    while (!m_timeWaiters.empty() && m_timeWaiters.front().until - kTimeEpsilon <= now) {
        std::pop_heap(m_timeWaiters.begin(), m_timeWaiters.end(), later);
        const TimeTicket tt = m_timeWaiters.back();
        m_timeWaiters.pop_back();
        if (!parkedAs(tt.ticket, WaitKind::Seconds)) continue;
        if (m_entries[tt.ticket.slot].coroutine.promise().frame < frame)
            m_ready->push({tt.order, tt.ticket});
        else
            m_notThisFrame.push_back(tt);  // a wait of zero seconds still takes a frame
    }
    for (const TimeTicket& tt : m_notThisFrame) {
        m_timeWaiters.push_back(tt);
        std::push_heap(m_timeWaiters.begin(), m_timeWaiters.end(), later);
    }
}

// Whether any wait for a sequence that ended without waking it (never the case today) ends now.
bool Scheduler::collectOrphanedWaiters() {
    const std::size_t before = m_ready->size();
    std::size_t kept = 0;
    for (const Ticket t : m_sequenceWaiters) {
        if (!parkedAs(t, WaitKind::Sequence)) continue;
        if (!isRunning(m_entries[t.slot].coroutine.promise().target))
            m_ready->push({m_entries[t.slot].order, t});
        else
            m_sequenceWaiters[kept++] = t;
    }
    m_sequenceWaiters.resize(kept);
    return m_ready->size() != before;
}

void Scheduler::resumeReady() {
    const Clock& clock = Time::clock();
    const std::uint64_t frame = clock.frame;
    m_ready->clear();
    bool inOrder;
    if (m_frameWaitsBegunBy < frame) {
        // Every frame wait began in an earlier frame: all of them are ready, as filed.
        std::swap(m_ready, m_frameWaiters);
        inOrder = m_frameWaitersInOrder;
        m_frameWaitersInOrder = true;
        m_frameWaitersLastOrder = 0;
    } else {
        inOrder = collectFrameWaiters(frame);
    }
    // Most frames no time wait is over: the soonest one says so.
    if (!m_timeWaiters.empty() && m_timeWaiters.front().until - kTimeEpsilon <= clock.time) {
        const std::size_t before = m_ready->size();
        collectTimeWaiters(frame, clock.time);
        if (m_ready->size() != before) inOrder = false;
    }
    if (m_aSequenceEnded) {
        m_aSequenceEnded = false;
        if (!m_sequenceWaiters.empty() && collectOrphanedWaiters()) inOrder = false;
    }
    if (!inOrder && m_ready->size() > 1)
        std::sort(m_ready->begin(), m_ready->end(), [](const ReadyTicket& a, const ReadyTicket& b) { return a.order < b.order; });
    // Each resume may stop or start others; a ticket whose sequence moved on (ended, or its
    // slot taken by a newer one) is skipped.
    for (std::size_t i = 0; i < m_ready->size(); ++i) {
        const ReadyTicket r = (*m_ready)[i];
        const Entry& e = m_entries[r.ticket.slot];
        if (e.live && e.generation == r.ticket.generation && !e.running) resume(r.ticket.slot);
    }
    m_ready->clear();
}

void Scheduler::clear() {
    for (auto& e : m_entries) {
        if (e.coroutine) e.coroutine.destroy();
        e.coroutine = {};
        if (e.live && ++e.generation == 0) e.generation = 1;
        e.live = false;
    }
    m_frameWaiters->clear();
    m_frameWaitersInOrder = true;
    m_frameWaitersLastOrder = 0;
    m_aSequenceEnded = false;
    m_timeWaiters.clear();
    m_sequenceWaiters.clear();
    m_ready->clear();
    m_free.clear();
    for (std::uint32_t i = 0; i < m_entries.size(); ++i) m_free.push_back(i);
}

}  // namespace motor
