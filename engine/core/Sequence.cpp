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
    e.live = true;
    e.running = false;
    e.stopRequested = false;
    h.promise().scheduler = this;
    h.promise().slot = slot;
    const SequenceHandle handle{slot, e.generation};
    m_order.push_back(slot);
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

bool Scheduler::isReady(const Entry& e) const {
    const auto& p = e.coroutine.promise();
    switch (p.wait) {
        case WaitKind::NextFrame: return Time::frameCount() > p.frame;
        case WaitKind::Seconds: return Time::frameCount() > p.frame && Time::time() >= p.until - kTimeEpsilon;
        case WaitKind::Sequence: return !isRunning(p.target);
        case WaitKind::None: return false;
    }
    return false;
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
        } catch (...) {
        }
        auto* owner = static_cast<Component*>(HandleTable::instance().get(m_entries[slot].owner));
        Log::error("Sequence failed in " + (owner ? owner->typeName() : std::string("?")) + " on '" +
                   (owner ? owner->name() : std::string("?")) + "': " + what);
        finish(slot);
        return;
    }
    if (h.done() || m_entries[slot].stopRequested) finish(slot);
}

void Scheduler::finish(std::uint32_t slot) {
    Entry& e = m_entries[slot];
    if (!e.live) return;
    const SequenceHandle ended{slot, e.generation};
    e.live = false;
    if (++e.generation == 0) e.generation = 1;
    Sequence::Handle h = std::exchange(e.coroutine, {});
    m_dirtyOrder = true;
    if (h) h.destroy();
    wakeWaitersOf(ended);
}

void Scheduler::wakeWaitersOf(SequenceHandle ended) {
    // A waiter resumes inside the end of what it waited for, so no frame is lost.
    for (std::size_t i = 0; i < m_order.size(); ++i) {
        const std::uint32_t slot = m_order[i];
        const Entry& e = m_entries[slot];
        if (!e.live || e.running) continue;
        const auto& p = e.coroutine.promise();
        if (p.wait == WaitKind::Sequence && p.target == ended) resume(slot);
    }
}

void Scheduler::resumeReady() {
    const std::size_t count = m_order.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t slot = m_order[i];
        const Entry& e = m_entries[slot];
        if (e.live && !e.running && isReady(e)) resume(slot);
    }
    compact();
}

void Scheduler::compact() {
    if (!m_dirtyOrder) return;
    m_dirtyOrder = false;
    std::erase_if(m_order, [this](std::uint32_t slot) {
        if (m_entries[slot].live) return false;
        m_free.push_back(slot);
        return true;
    });
}

void Scheduler::clear() {
    for (auto& e : m_entries) {
        if (e.coroutine) e.coroutine.destroy();
        e.coroutine = {};
        if (e.live && ++e.generation == 0) e.generation = 1;
        e.live = false;
    }
    m_order.clear();
    m_free.clear();
    for (std::uint32_t i = 0; i < m_entries.size(); ++i) m_free.push_back(i);
}

}  // namespace motor
