/*
 * Runs the plug-in's audio and keeps the parameters and state that the editor and the host work
 * with. prepareToPlay sizes the working objects; processBlock then cuts each block into slices,
 * and each slice passes through distortion and LFO, where switched on, then the dry/wet mix and
 * the gain. The chain reads its settings as raw atomic floats from the parameter tree, so a value
 * written by stepChoice is heard before the parameter itself has changed. Saving and restoring
 * state goes through the preset manager as XML.
 */
#include "processor/OndariAudioProcessor.h"
#include "editor/OndariAudioProcessorEditor.h"
#include "processor/ParameterIds.h"
#include "processor/PresetManager.h"

#include <cmath>

namespace
{
    // The working buffers' length when a host announces no block size.
    constexpr int fallbackBlockSize = 1024;

    bool isOn (const std::atomic<float>& rawValue) noexcept
    {
        return rawValue.load() != 0.0f;
    }
}

OndariAudioProcessor::OndariAudioProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      parameterTree (*this, nullptr, "PARAMETERS", createParameterLayout())
{
    namespace id = ParameterIds;
    // The list is positional and every entry has the same type, so a swapped pair would compile
    // and read the wrong setting. The pointers are fetched once, which spares the audio thread a
    // lookup by id.
    raw = { parameterTree.getRawParameterValue (id::distorsionBoton),
            parameterTree.getRawParameterValue (id::tipodistorsion),
            parameterTree.getRawParameterValue (id::distorsion),
            parameterTree.getRawParameterValue (id::oversampling),
            parameterTree.getRawParameterValue (id::lfoboton),
            parameterTree.getRawParameterValue (id::tipolfo),
            parameterTree.getRawParameterValue (id::velocidad),
            parameterTree.getRawParameterValue (id::drywet),
            parameterTree.getRawParameterValue (id::volumen) };

    createChannelObjects();

    presetManager = std::make_unique<PresetManager> (*this);

    skinParameter = dynamic_cast<juce::AudioParameterBool*> (parameterTree.getParameter (id::skin));
}

OndariAudioProcessor::~OndariAudioProcessor() = default;

// Gives each channel its own set of objects, so no state is shared between left and right. It runs
// once, in the constructor, while the input is still the default stereo pair; a later mono layout
// leaves the second set idle.
void OndariAudioProcessor::createChannelObjects()
{
    const auto numChannels = juce::jmin (getTotalNumInputChannels(), maxChannelSlots);

    for (size_t i = 0; i < (size_t) numChannels; ++i)
    {
        gainStages[i] = std::make_unique<GainStage>();
        lfos[i] = std::make_unique<LfoWavetable>();
        dryWetMixers[i] = std::make_unique<DryWetMixer>();
        bandDistortions[i] = std::make_unique<BandDistortion>();
    }
}

const juce::String OndariAudioProcessor::getName() const
{
    return "Quelto";
}

void OndariAudioProcessor::prepareToPlay (double newSampleRate, int maximumBlockSize)
{
    // The LFO runs at the rate as a float. Without a usable one there is nothing to run the chain at, and
    // blocks pass through unchanged until a prepare brings one.
    const auto rate = static_cast<float> (newSampleRate);

    // Catches zero, negative, infinite and NaN rates; a NaN fails isfinite.
    if (! (std::isfinite (rate) && rate > 0.0f))
    {
        // A prepared size of zero is what processBlock tests to leave the audio alone, so settings
        // from an earlier prepare cannot stay in force.
        preparedBlockSize = 0;
        preparedChannels = 0;
        return;
    }

    // The block size only sizes the working buffers: processBlock takes longer blocks in slices of it.
    const auto workingSize = maximumBlockSize > 0 ? maximumBlockSize : fallbackBlockSize;
    const auto numChannels = getTotalNumInputChannels();

    // Allocated here at full working size so that the copy in processChain can reuse the memory on
    // the audio thread.
    dryBuffer.setSize (numChannels, workingSize, false, false, false);
    sampleRate = newSampleRate;
    oversampler.prepare (newSampleRate, workingSize, static_cast<float> (numChannels));

    for (size_t i = 0; i < (size_t) juce::jmin (numChannels, maxChannelSlots); ++i)
    {
        bandDistortions[i]->prepareFilters (newSampleRate);
        bandDistortions[i]->prepare (getMainBusNumOutputChannels(), workingSize);
        lfos[i]->prepare (rate);
    }

    preparedBlockSize = workingSize;
    preparedChannels = juce::jmin (numChannels, maxChannelSlots);
}

void OndariAudioProcessor::releaseResources()
{
}

void OndariAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;

    const auto numSamples = buffer.getNumSamples();
    const auto numChannels = juce::jmin (getTotalNumInputChannels(), maxChannelSlots, buffer.getNumChannels());

    // Output channels that the chain does not run are silenced first, so this also holds when the
    // block is otherwise left as it came.
    for (auto channel = numChannels; channel < juce::jmin (getTotalNumOutputChannels(), buffer.getNumChannels()); ++channel)
        buffer.clear (channel, 0, numSamples);

    // Before a usable prepare, or with more channels than prepared for, the block stays as it came.
    if (preparedBlockSize == 0 || numChannels > preparedChannels)
        return;

    // Hosts may send more samples than they announced: the block is run in slices of the prepared size, each
    // as a block of its own, so no working buffer has to grow. An empty block has nothing to run.
    auto* const* channels = buffer.getArrayOfWritePointers();

    // With 512 prepared, a block of 1200 samples runs as 512, 512 and 176.
    for (int start = 0; start < numSamples; start += preparedBlockSize)
    {
        // The slice only refers to the host's memory, so what the chain writes lands directly in
        // the block.
        juce::AudioBuffer<float> slice (channels, numChannels, start, juce::jmin (preparedBlockSize, numSamples - start));
        processChain (slice, numChannels);
    }
}

void OndariAudioProcessor::processChain (juce::AudioBuffer<float>& buffer, int numChannels) noexcept
{
    const auto numSamples = buffer.getNumSamples();

    // Taken before the distortion, because the mixers below need the untouched input after the
    // samples have been overwritten in place.
    dryBuffer.makeCopyOf (buffer, true);

    if (isOn (*raw.distortionSwitch))
        processDistortion (buffer, numChannels);

    for (int channel = 0; channel < numChannels; ++channel)
    {
        const auto slot = (size_t) channel;
        auto* samples = buffer.getWritePointer (channel);

        if (isOn (*raw.lfoSwitch))
        {
            const auto shape = static_cast<int> (raw.lfoShape->load());
            const auto rate = raw.rate->load();
            lfos[slot]->process (samples, samples, shape, numSamples, rate);
        }

        const auto mix = raw.mix->load();
        const auto gain = raw.gain->load();
        dryWetMixers[slot]->process (samples, samples, dryBuffer.getReadPointer (channel), numSamples, mix);
        // Gain follows the mix, so the volume acts on the dry share too.
        gainStages[slot]->process (samples, gain, samples, numSamples);
    }
}

void OndariAudioProcessor::processDistortion (juce::AudioBuffer<float>& buffer, int numChannels) noexcept
{
    const auto type = static_cast<int> (raw.distortionType->load());
    const auto amount = raw.amount->load();
    const auto oversamplingOn = isOn (*raw.oversamplingSwitch);
    juce::dsp::AudioBlock<float> block (buffer);

    // Types 1 to 3 share the one wave shaper; type 0, the first list entry, and any value out of
    // range go to the band distortions.
    if (type >= 1 && type <= 3)
    {
        if (oversamplingOn)
        {
            // Up- and downsampling take the whole block, so they run once around the channel loop:
            // every channel must be shaped in the oversampled block before processDown writes the
            // result back.
            auto oversampled = oversampler.processUp (juce::dsp::ProcessContextReplacing<float> (block));

            for (int channel = 0; channel < numChannels; ++channel)
                waveShaper.process (amount, type, oversampled, channel);

            oversampler.processDown (juce::dsp::ProcessContextReplacing<float> (block));
        }
        else
        {
            for (int channel = 0; channel < numChannels; ++channel)
                waveShaper.process (amount, type, block, channel);
        }
    }
    else
    {
        // The band distortions get the block at its normal rate and are told of the oversampling
        // switch instead.
        for (int channel = 0; channel < numChannels; ++channel)
            bandDistortions[(size_t) channel]->process (buffer, buffer.getNumSamples(), channel, amount, oversamplingOn);
    }
}

double OndariAudioProcessor::getTailLengthSeconds() const { return 0.0; }
bool OndariAudioProcessor::acceptsMidi() const { return false; }
bool OndariAudioProcessor::producesMidi() const { return false; }
bool OndariAudioProcessor::isMidiEffect() const { return false; }

juce::AudioProcessorEditor* OndariAudioProcessor::createEditor()
{
    return new OndariAudioProcessorEditor (*this);
}

bool OndariAudioProcessor::hasEditor() const { return true; }

int OndariAudioProcessor::getNumPrograms() { return 1; }
int OndariAudioProcessor::getCurrentProgram() { return 0; }
void OndariAudioProcessor::setCurrentProgram (int) {}
// Hosts list the one program by its name; it carries the plug-in's.
const juce::String OndariAudioProcessor::getProgramName (int index) { return index == 0 ? getName() : juce::String(); }
void OndariAudioProcessor::changeProgramName (int, const juce::String&) {}

void OndariAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    juce::XmlElement root ("Quelto_StateInfo");
    auto preset = std::make_unique<juce::XmlElement> ("Quelto_Preset");
    presetManager->writeState (preset.get());
    // The root element takes ownership here and deletes the child with itself.
    root.addChildElement (preset.release());
    copyXmlToBinary (root, destData);
}

void OndariAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto document = PresetManager::parseStateBlob (data, sizeInBytes);

    // A blob that yields no document leaves the current state as it is.
    if (document == nullptr)
        return;

    // One document is one restore: the editor's preset actions never see it half applied.
    const juce::ScopedLock scopedLock (presetManager->getLock());

    for (auto* element : document->getChildIterator())
        presetManager->readState (element);
}

// Accepts mono to mono and stereo to stereo only, since the chain works in place and needs an
// input for every output.
bool OndariAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto output = layouts.getMainOutputChannelSet();

    if (output != juce::AudioChannelSet::mono() && output != juce::AudioChannelSet::stereo())
        return false;

    return layouts.getMainInputChannelSet() == output;
}

// Steps a choice with wrap-around: with a last index of 3, forward from 3 gives 0 and back from 0
// gives 3. It writes the raw value only, so neither the parameter nor the host is told; the panels
// do that through their lists.
void OndariAudioProcessor::stepChoice (const char* parameterId, bool forward, float lastIndex)
{
    auto& value = *parameterTree.getRawParameterValue (parameterId);
    const auto current = value.load();

    if (forward)
        value.store (current < lastIndex ? current + 1.0f : 0.0f);
    else
        value.store (current > 0.0f ? current - 1.0f : lastIndex);
}

// The last indices, 3 and 5, must match the four distortion types and six LFO shapes in the
// panels' lists.
void OndariAudioProcessor::previousDistortionType() { stepChoice (ParameterIds::tipodistorsion, false, 3.0f); }
void OndariAudioProcessor::nextDistortionType()     { stepChoice (ParameterIds::tipodistorsion, true, 3.0f); }
void OndariAudioProcessor::previousLfoShape()       { stepChoice (ParameterIds::tipolfo, false, 5.0f); }
void OndariAudioProcessor::nextLfoShape()           { stepChoice (ParameterIds::tipolfo, true, 5.0f); }

// Reads the raw value, so a shape just stepped by an arrow shows at once.
int OndariAudioProcessor::getLfoShape() const
{
    return static_cast<int> (parameterTree.getRawParameterValue (ParameterIds::tipolfo)->load());
}

bool OndariAudioProcessor::isEnglish() const
{
    return parameterTree.getRawParameterValue (ParameterIds::skin)->load() != 0.0f;
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new OndariAudioProcessor();
}
