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
    // What a template's plan keeps instead of reading the bindings again (Registry.h).
    static std::shared_ptr<const detail::KeptBindings> keepAuthored(const Json& j, const std::string& path) {
        return detail::keepBindings(j, Notification<Args...>::argTypes(), path);
    }
    static void setKept(const std::shared_ptr<const detail::KeptBindings>& kept, Notification<Args...>& out, LoadContext& ctx) {
        detail::setKeptBindings(kept, out.bindings, ctx);
    }
};

}  // namespace motor
