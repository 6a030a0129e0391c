#pragma once
// Where Domain and Application write their messages. They own this small port and know
// nothing of files or of the engine: the game installs the Infraestructure Logger behind it
// at start-up. Until one is installed, lines go to the standard error stream, so nothing is
// lost.
//
//   Domain::Registro::Info("Se ha liberado la posición 3");   // decorated, and kept in the game's log file
//   Domain::Registro::Plano("ESTUFA ENTITY");                 // a bare engine line, nothing else
#include <string_view>
#if __has_include(<source_location>)
#include <source_location>
#endif

namespace Domain {

// The caller's place in the code. A standard library without std::source_location (the
// browser build's) gets an empty one, and the Logger names no class ("UnknownClass").
#if defined(__cpp_lib_source_location)
using LugarEnElCodigo = std::source_location;
#else
struct LugarEnElCodigo {
    static constexpr LugarEnElCodigo current() noexcept { return {}; }
    constexpr const char* function_name() const noexcept { return ""; }
};
#endif

enum class NivelDeRegistro { Plano, Info, Advertencia, Error };

class Registro {
public:
    virtual ~Registro() = default;
    // `origen` is the caller's place in the code: the Logger names the class from it.
    virtual void Escribir(NivelDeRegistro nivel, std::string_view mensaje, const LugarEnElCodigo& origen) = 0;

    static void Plano(std::string_view mensaje, LugarEnElCodigo origen = LugarEnElCodigo::current()) {
        Actual().Escribir(NivelDeRegistro::Plano, mensaje, origen);
    }
    static void Info(std::string_view mensaje, LugarEnElCodigo origen = LugarEnElCodigo::current()) {
        Actual().Escribir(NivelDeRegistro::Info, mensaje, origen);
    }
    static void Advertencia(std::string_view mensaje, LugarEnElCodigo origen = LugarEnElCodigo::current()) {
        Actual().Escribir(NivelDeRegistro::Advertencia, mensaje, origen);
    }
    static void Error(std::string_view mensaje, LugarEnElCodigo origen = LugarEnElCodigo::current()) {
        Actual().Escribir(NivelDeRegistro::Error, mensaje, origen);
    }

    // The one the game installed (it must outlive every message), or the standard error one.
    static Registro& Actual();
    // Null puts the standard error one back.
    static void Instalar(Registro* registro);
};

}  // namespace Domain
