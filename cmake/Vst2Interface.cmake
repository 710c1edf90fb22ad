# VST2 is built against Debian's clean-room fst headers. JUCE's wrapper includes
# <pluginterfaces/vst2.x/aeffect.h>; fst ships pluginterfaces/fst/{aeffect.h,aeffectx.h}, so a folder
# whose vst2.x entry points at fst serves as the "SDK". Only the plug-in side is built on it: JUCE's VST2
# hosting code assumes a sized VstSpeakerArrangement::speakers, which fst leaves open.
find_path(QUELTO_FST_INCLUDE pluginterfaces/fst/fst.h REQUIRED)

set(QUELTO_VST2_SHIM "${CMAKE_BINARY_DIR}/fst-vst2-interface")
file(MAKE_DIRECTORY "${QUELTO_VST2_SHIM}/pluginterfaces")
if(NOT EXISTS "${QUELTO_VST2_SHIM}/pluginterfaces/vst2.x")
    file(CREATE_LINK "${QUELTO_FST_INCLUDE}/pluginterfaces/fst" "${QUELTO_VST2_SHIM}/pluginterfaces/vst2.x" SYMBOLIC)
endif()
juce_set_vst2_sdk_path("${QUELTO_VST2_SHIM}")
