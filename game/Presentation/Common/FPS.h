#pragma once
// Asks for a smooth frame rate on creation: vertical sync off, 120 frames per second. The
// settings hold for the rest of the process.
#include "engine/core/Component.h"

class FPS : public motor::Component {
public:
    static void registerType();

    static constexpr int kFotogramasPorSegundo = 120;

    void awake() override;
};
