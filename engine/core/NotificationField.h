#pragma once
// How an authored notification is read from and written to a file: its bindings. Apart from
// Notification.h so that the components that only raise or listen do not need the JSON reader.
#include "engine/core/FieldCodec.h"
#include "engine/core/Notification.h"

namespace motor {

template <class... Args>
struct FieldCodec<Notification<Args...>> {
    static bool read(const Json& j, Notification<Args...>& out, LoadContext& ctx, const std::string& path) {
        return detail::readBindings(j, out.bindings, Notification<Args...>::argTypes(), ctx, path);
    }
    static Json write(const Notification<Args...>& v) { return detail::writeBindings(v.bindings); }
};

}  // namespace motor
