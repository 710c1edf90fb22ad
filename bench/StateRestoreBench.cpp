// The cost of restoring a state whose document is mostly long numbers: the eleven parameter values and one
// attribute no parameter reads, each a number of a few hundred thousand digits. The restore time should grow
// with the document's size, not faster.

#include "processor/OndariAudioProcessor.h"

#include <benchmark/benchmark.h>

namespace
{
    juce::MemoryBlock blobOfText (const juce::String& text)
    {
        juce::MemoryOutputStream out;
        out.write ("VC2!", 4);
        out.writeInt ((int) text.getNumBytesAsUTF8());
        out.write (text.toRawUTF8(), text.getNumBytesAsUTF8());
        out.writeByte (0);
        return out.getMemoryBlock();
    }

    // The processor's own state with every value, and one unknown attribute, stretched to a long number that
    // reads as the value it was: "0.25" becomes "0.25000...0".
    juce::MemoryBlock stateWithLongValues (OndariAudioProcessor& processor, int documentBytes)
    {
        juce::MemoryBlock state;
        processor.getStateInformation (state);
        auto document = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
        auto* preset = document->getFirstChildElement();
        preset->setAttribute ("unknown", 0.5);

        const auto numValues = preset->getNumAttributes();
        const auto zeros = juce::String::repeatedString ("0", documentBytes / numValues);

        for (int i = 0; i < numValues; ++i)
        {
            auto value = preset->getAttributeValue (i);
            if (! value.containsChar ('.'))
                value << ".";
            preset->setAttribute (preset->getAttributeName (i), value + zeros);
        }

        return blobOfText (document->toString (juce::XmlElement::TextFormat().singleLine()));
    }

    void restoreStateWithLongValues (benchmark::State& state)
    {
        OndariAudioProcessor processor;
        const auto blob = stateWithLongValues (processor, (int) state.range (0));

        for (auto _ : state)
            processor.setStateInformation (blob.getData(), (int) blob.getSize());

        state.SetBytesProcessed ((int64_t) state.iterations() * (int64_t) blob.getSize());
        state.counters["document bytes"] = (double) blob.getSize();
    }
}

BENCHMARK (restoreStateWithLongValues)->Name ("state restore/long values")->Arg (256 << 10)->Arg (4 << 20)
    ->Unit (benchmark::kMillisecond);
