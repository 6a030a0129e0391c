/*
 * Holds the process-wide message port: an atomic pointer that starts at a console writer and that
 * Instalar can redirect. Actual loads it on each call, so a switch applies from the next message
 * on.
 */
#include "Domain/Registro/Registro.h"

#include <atomic>
#include <cstdio>

namespace Domain {
namespace {
class RegistroDeConsola final : public Registro {
public:
    void Escribir(NivelDeRegistro nivel, std::string_view mensaje, const LugarEnElCodigo&) override {
        const char* prefijo = nivel == NivelDeRegistro::Error         ? "[error] "
                              : nivel == NivelDeRegistro::Advertencia ? "[warning] "
                                                                      : "";
        // The explicit length is needed because a string_view need not end in a null character.
        std::fprintf(stderr, "%s%.*s\n", prefijo, static_cast<int>(mensaje.size()), mensaje.data());
    }
};

RegistroDeConsola g_consola;
std::atomic<Registro*> g_actual{&g_consola};
}  // namespace

Registro& Registro::Actual() { return *g_actual.load(std::memory_order_acquire); }

void Registro::Instalar(Registro* registro) { g_actual.store(registro ? registro : &g_consola, std::memory_order_release); }

}  // namespace Domain
