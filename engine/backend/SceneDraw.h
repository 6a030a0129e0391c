#pragma once
// Turns the live scene into a frame's draw list: the world's sprite renderers as the main
// camera sees them (by sorting order, with colour and alpha), then the interface canvases
// (images with fill, labels) in canvas order, then particles as soft dots (by sorting order). Plain C++ over the engine's
// models: measured by the benchmark and tested headless.
#include <vector>

#include "engine/backend/DrawList.h"
#include "engine/core/Math.h"

namespace motor {

class World;
class Camera;
class ParticleSystem;

class SceneDrawer {
public:
    // Rebuilds `list` for the screen the world's Screen describes.
    void build(World& world, DrawList& list);
    // The main camera's background colour (the clear colour of the frame).
    const Color& background() const { return m_background; }

private:
    void addParticles(World& world, const Camera& camera, float sw, float sh, DrawList& list);

    Color m_background{0.f, 0.f, 0.f, 1.f};
    std::vector<const ParticleSystem*> m_particleSystems;  // reused: sorted by sorting order
};

}  // namespace motor
