#pragma once
// The one way the game makes assets while it runs (the juice request and the delivery
// descriptions): a blank object of the type, every field empty, owned by whoever holds the
// pointer and freed when the last holder lets go. It has no id and is never in the database.
#include <memory>
#include <type_traits>

#include "engine/core/Asset.h"

namespace Infraestructure {

template <class T>
std::shared_ptr<T> CrearAssetEnBlanco() {
    static_assert(std::is_base_of_v<motor::Asset, T>);
    return std::make_shared<T>();
}

}  // namespace Infraestructure
