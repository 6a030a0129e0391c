#pragma once
// The hand of the level clock: one clockwise turn over the level's time limit, then it stays
// at the full turn. It keeps its own elapsed scaled time, so a pause holds it too.
#include "engine/core/Component.h"

namespace Presentation {

class Manecilla : public motor::Component {
public:
    static void registerType();

    int tiempoInicial = 0;           // the level's time limit in seconds, written by the level flow
    float tiempoTranscurrido = 0.f;  // seconds since the hand started

    void start() override;
    void update() override;
};

}  // namespace Presentation
