#pragma once

// What a host must list, in this order.
inline constexpr const char* expectedParameterNames[] = {
    "Volumen", "Distorsion", "Velocidad", "DryWet", "TipoDistorsion", "TipoLFO",
    "LFOBoton", "DistorsionBoton", "Oversampling", "Skin", "Size",
};
