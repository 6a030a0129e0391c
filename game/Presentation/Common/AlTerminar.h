#pragma once
// Runs a step when it goes out of scope. In a timed sequence it runs both when the sequence
// ends and when it is stopped half-way (its object hidden or destroyed), so a flag the sequence
// raised never stays raised.
#include <utility>

namespace Presentation::Common {

template <class F>
class AlTerminar {
public:
    explicit AlTerminar(F paso) : paso_(std::move(paso)) {}
    AlTerminar(const AlTerminar&) = delete;
    AlTerminar& operator=(const AlTerminar&) = delete;
    ~AlTerminar() { paso_(); }

private:
    F paso_;
};

}  // namespace Presentation::Common
