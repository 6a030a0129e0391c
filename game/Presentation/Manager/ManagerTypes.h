#pragma once
// The level flow's part of start-up: the countdown, pause, clock hand, score and results types.
namespace Presentation {

void registerManagerTypes();

}  // namespace Presentation
