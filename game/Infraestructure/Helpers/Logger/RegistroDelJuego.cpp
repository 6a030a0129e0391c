/*
 * Sends each line that comes through the Domain's port to the engine log or to Logger, chosen by
 * its level.
 */
#include "Infraestructure/Helpers/Logger/RegistroDelJuego.h"

#include "Domain/Registro/Registro.h"
#include "Infraestructure/Helpers/Logger/Logger.h"
#include "engine/core/Log.h"

namespace Infraestructure::Helpers {
namespace {
class RegistroDelJuego final : public Domain::Registro {
public:
    void Escribir(Domain::NivelDeRegistro nivel, std::string_view mensaje, const Domain::LugarEnElCodigo& origen) override {
        switch (nivel) {
            case Domain::NivelDeRegistro::Plano: motor::Log::plain(mensaje); break;
            // The origin is passed on because Logger's default argument would capture this method
            // instead of the real caller.
            case Domain::NivelDeRegistro::Info: Logger::Info(mensaje, origen); break;
            case Domain::NivelDeRegistro::Advertencia: Logger::Warning(mensaje, origen); break;
            case Domain::NivelDeRegistro::Error: Logger::Error(mensaje, origen); break;
        }
    }
};
}  // namespace

void InstalarRegistroDelJuego() {
    // Static, since Instalar is given only a pointer; later calls pass the same object.
    static RegistroDelJuego registro;
    Domain::Registro::Instalar(&registro);
}

}  // namespace Infraestructure::Helpers
