#pragma once
// The caches of pictures and labels forget what no frame has drawn for a while. Sweeping
// only every so many frames keeps the per-frame cost to one counter.
#include <cstdint>

namespace motor::sdl {

// Advances the frame counter and, every `sweepEvery` frames, erases the entries of `entries`
// (a map whose values have `lastUsed`) not used for more than `evictAfter` frames.
template <class Map>
void sweepUnusedEntries(Map& entries, std::uint64_t& frame, std::uint64_t sweepEvery, std::uint64_t evictAfter) {
    ++frame;
    if (frame % sweepEvery != 0) return;
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.lastUsed + evictAfter < frame)
            it = entries.erase(it);
        else
            ++it;
    }
}

}  // namespace motor::sdl
