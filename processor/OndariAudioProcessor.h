#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>

#include "processor/dsp/BandDistortion.h"
#include "processor/dsp/DryWetMixer.h"
#include "processor/dsp/GainStage.h"
#include "processor/dsp/LfoWavetable.h"
#include "processor/dsp/Oversampler.h"
#include "processor/dsp/WaveShaper.h"

#include <array>
#include <atomic>
#include <memory>

class PresetManager;

// Quelto's audio processor: the object every format wrapper creates through createPluginFilter. It owns the
// parameter tree, the per-channel DSP blocks and the preset manager, runs the per-block chain and creates
// the editor.
class OndariAudioProcessor : public juce::AudioProcessor
{
public:
    static constexpr int maxChannelSlots = 4;

    OndariAudioProcessor();
    ~OndariAudioProcessor() override;

    const juce::String getName() const override;

    void prepareToPlay (double sampleRate, int maximumBlockSize) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using juce::AudioProcessor::processBlock;

    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    // Called by the panels' arrow buttons on the message thread: they store the stepped index straight into
    // the tree's raw value; the parameter object follows when the panel's list reaches its attachment.
    void previousDistortionType();
    void nextDistortionType();
    void previousLfoShape();
    void nextLfoShape();
    int getLfoShape() const;

    // The editor's language, read where a text is shown: "skin" on is English.
    bool isEnglish() const;

    // The per-channel objects of one slot (null where the slot is empty).
    const GainStage* getGainStage (int slot) const noexcept { return gainStages[(size_t) slot].get(); }
    const LfoWavetable* getLfo (int slot) const noexcept { return lfos[(size_t) slot].get(); }
    const DryWetMixer* getDryWetMixer (int slot) const noexcept { return dryWetMixers[(size_t) slot].get(); }
    const BandDistortion* getBandDistortion (int slot) const noexcept { return bandDistortions[(size_t) slot].get(); }
    const Oversampler& getOversampler() const noexcept { return oversampler; }
    const juce::AudioBuffer<float>& getDryBuffer() const noexcept { return dryBuffer; }

    std::unique_ptr<PresetManager> presetManager;
    juce::AudioProcessorValueTreeState parameterTree;
    juce::AudioParameterBool* skinParameter = nullptr;

private:
    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();
    void createChannelObjects();
    void processChain (juce::AudioBuffer<float>& buffer, int numChannels) noexcept;
    void processDistortion (juce::AudioBuffer<float>& buffer, int numChannels) noexcept;
    void stepChoice (const char* parameterId, bool forward, float lastIndex);

    std::array<std::unique_ptr<GainStage>, maxChannelSlots> gainStages;
    std::array<std::unique_ptr<LfoWavetable>, maxChannelSlots> lfos;
    std::array<std::unique_ptr<DryWetMixer>, maxChannelSlots> dryWetMixers;
    std::array<std::unique_ptr<BandDistortion>, maxChannelSlots> bandDistortions;
    juce::AudioBuffer<float> dryBuffer;
    Oversampler oversampler;
    WaveShaper waveShaper;
    double sampleRate = 0.0;
    // What the working buffers were made for; 0 until a prepare with a usable sample rate.
    int preparedBlockSize = 0;
    int preparedChannels = 0;

    // The tree's atomic raw values, looked up once: the audio thread only loads them.
    struct RawValues
    {
        std::atomic<float>* distortionSwitch;
        std::atomic<float>* distortionType;
        std::atomic<float>* amount;
        std::atomic<float>* oversamplingSwitch;
        std::atomic<float>* lfoSwitch;
        std::atomic<float>* lfoShape;
        std::atomic<float>* rate;
        std::atomic<float>* mix;
        std::atomic<float>* gain;
    };
    RawValues raw;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OndariAudioProcessor)
};
