// A walk's kept parent space: after any change above the walker it writes exactly what
// Transform::setPosition writes.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/ParentSpace.h"
#include "engine/core/World.h"

using namespace motor;

namespace {
// A turned, scaled and moved chain (Sala > Mesa > Silla) with two children of the chair: one
// placed through a kept ParentSpace, its twin through setPosition.
struct Chain {
    World world;
    GameObject* sala = world.createObject("Sala");
    GameObject* mesa = world.createObject("Mesa", sala);
    GameObject* silla = world.createObject("Silla", mesa);
    GameObject* cliente = world.createObject("Cliente", silla);
    GameObject* gemelo = world.createObject("Gemelo", silla);
    GameObject* otra = world.createObject("Otra", mesa);
    ParentSpace espacio;

    Chain() {
        sala->transform().setLocalScale({1.5f, 0.75f, 1.f});
        mesa->transform().setLocalRotation(33.f);
        mesa->transform().setLocalPosition({-2.f, 1.25f, 0.f});
        silla->transform().setLocalPosition({0.3f, -0.7f, 0.1f});
        otra->transform().setLocalPosition({4.f, 2.f, 0.f});
    }
    // Both children go to `to`; says where each ended up in its parent.
    void place(Vec3 to) {
        espacio.place(cliente->transform(), to);
        gemelo->transform().setPosition(to);
    }
};
}  // namespace

TEST(ParentSpace, AfterAnythingAboveTheWalkerChangedItWritesWhatSetPositionWrites) {
    struct Case {
        const char* change;
        std::function<void(Chain&)> apply;
    };
    const std::vector<Case> cases = {
        {"nothing", [](Chain&) {}},
        {"the chair moved",
         [](Chain& c) {
             c.silla->transform().setLocalPosition({1.f, 2.f, 0.f});
         }},
        {"the table turned", [](Chain& c) { c.mesa->transform().setLocalRotation(-70.f); }},
        {"the room scaled",
         [](Chain& c) {
             c.sala->transform().setLocalScale({0.5f, 2.f, 1.f});
         }},
        {"the chair placed in the world",
         [](Chain& c) {
             c.silla->transform().setPosition({3.f, -1.f, 0.f});
         }},
        {"both moved to another chair with as many changes",
         [](Chain& c) {
             c.cliente->setParent(c.otra, false);
             c.gemelo->setParent(c.otra, false);
         }},
        {"both taken out of the chair",
         [](Chain& c) {
             c.cliente->setParent(nullptr, false);
             c.gemelo->setParent(nullptr, false);
         }},
        {"the table taken out of the room", [](Chain& c) { c.mesa->setParent(nullptr, false); }},
        {"the room put under a new parent",
         [](Chain& c) {
             GameObject* casa = c.world.createObject("Casa");
             casa->transform().setLocalPosition({10.f, 0.f, 0.f});
             c.sala->setParent(casa, false);
         }},
    };
    for (const Case& c : cases) {
        Chain chain;
        chain.place({1.f, 1.f, 0.f});  // the space is kept here
        c.apply(chain);
        chain.place({-0.5f, 2.5f, 0.25f});
        const Vec3 kept = chain.cliente->transform().localPosition();
        const Vec3 worked = chain.gemelo->transform().localPosition();
        EXPECT_EQ(kept.x, worked.x) << c.change;
        EXPECT_EQ(kept.y, worked.y) << c.change;
        EXPECT_EQ(kept.z, worked.z) << c.change;
    }
}
