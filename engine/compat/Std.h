#pragma once
// What the browser build's standard library (Emscripten's libc++, older than the desktop's)
// lacks, in the form the code uses everywhere; on the desktop these are the standard ones.
#include <atomic>
#include <charconv>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#if __has_include(<coroutine>)
#include <coroutine>
#else
// Coroutines still live in <experimental/coroutine> there: their names come into std, so the
// engine writes std::coroutine_handle and std::suspend_always everywhere.
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif

#if !defined(__cpp_lib_to_chars)
#include <fmt/format.h>
#endif

namespace motor::compat {

// The shortest text that reads back as the same float: 0.75, 1, 4.5, 0.25.
inline std::string shortestText(float value) {
#if defined(__cpp_lib_to_chars)
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
#else
    return fmt::format("{}", value);
#endif
}

// std::atomic<std::shared_ptr<T>>, or a shared pointer behind a lock where that is missing.
template <class T>
class AtomicSharedPtr {
public:
#if defined(__cpp_lib_atomic_shared_ptr)
    std::shared_ptr<T> load(std::memory_order order = std::memory_order_seq_cst) const { return m_value.load(order); }
    void store(std::shared_ptr<T> v, std::memory_order order = std::memory_order_seq_cst) { m_value.store(std::move(v), order); }
    std::shared_ptr<T> exchange(std::shared_ptr<T> v, std::memory_order order = std::memory_order_seq_cst) {
        return m_value.exchange(std::move(v), order);
    }

private:
    std::atomic<std::shared_ptr<T>> m_value;
#else
    std::shared_ptr<T> load(std::memory_order = std::memory_order_seq_cst) const {
        const std::lock_guard<std::mutex> guard(m_lock);
        return m_value;
    }
    void store(std::shared_ptr<T> v, std::memory_order = std::memory_order_seq_cst) { exchange(std::move(v)); }
    std::shared_ptr<T> exchange(std::shared_ptr<T> v, std::memory_order = std::memory_order_seq_cst) {
        const std::lock_guard<std::mutex> guard(m_lock);
        return std::exchange(m_value, std::move(v));
    }

private:
    mutable std::mutex m_lock;
    std::shared_ptr<T> m_value;
#endif
};

}  // namespace motor::compat
