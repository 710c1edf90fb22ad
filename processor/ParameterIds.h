#pragma once

// The IDs of the eleven host parameters, in the order hosts list them. Stored in the state document and
// in every preset file, so they never change.
namespace ParameterIds
{
    inline constexpr const char* volumen         = "volumen";
    inline constexpr const char* distorsion      = "distorsion";
    inline constexpr const char* velocidad       = "velocidad";
    inline constexpr const char* drywet          = "drywet";
    inline constexpr const char* tipodistorsion  = "tipodistorsion";
    inline constexpr const char* tipolfo         = "tipolfo";
    inline constexpr const char* lfoboton        = "lfoboton";
    inline constexpr const char* distorsionBoton = "distorsionBoton";
    inline constexpr const char* oversampling    = "oversampling";
    inline constexpr const char* skin            = "skin";
    inline constexpr const char* size            = "size";
}
