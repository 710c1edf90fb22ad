// The cost of processBlock per stereo frame at 48 kHz in 512-sample blocks, for each configuration, next to
// its floor (the work the processing itself makes unavoidable, each piece timed alone and summed) and to a
// chain built from the framework's stock processors. Prints a summary after the Google Benchmark table.

#include "bench/TemporaryHome.h"
#include "processor/OndariAudioProcessor.h"
#include "processor/ParameterIds.h"
#include "processor/dsp/DistortionCurves.h"
#include "processor/dsp/Smoothing.h"

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace
{
    // One block is 512 frames, or 1024 samples over both channels. At this rate a frame lasts
    // about 20 833 ns, which is the time the summary's real-time factor is measured against.
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;
    constexpr int numChannels = 2;

    // Fills channel 0 and then channel 1 from a single generator, so the channels differ, yet the
    // same seed gives the same noise on every run. nextFloat lies in [0, 1), which puts the
    // samples in [-peak, peak).
    juce::AudioBuffer<float> makeNoise (float peak, int seed)
    {
        juce::Random random (seed);
        juce::AudioBuffer<float> buffer (numChannels, blockSize);
        for (int channel = 0; channel < numChannels; ++channel)
            for (int i = 0; i < blockSize; ++i)
                buffer.setSample (channel, i, peak * (random.nextFloat() * 2.0f - 1.0f));
        return buffer;
    }

    // Every timed block starts from the same input; the refresh is timed alone and taken off again.
    void refresh (juce::AudioBuffer<float>& buffer, const juce::AudioBuffer<float>& input)
    {
        // Both buffers must hold at least numChannels channels of blockSize samples; nothing is
        // resized here.
        for (int channel = 0; channel < numChannels; ++channel)
            juce::FloatVectorOperations::copy (buffer.getWritePointer (channel), input.getReadPointer (channel), blockSize);
    }

    //==================================================================================================================
    struct Configuration
    {
        // Ends the benchmark's registered name and is the key the summary finds its time under, so
        // it must be unique. printSummary also looks for "all off" by its exact text.
        std::string name;
        bool distortion;
        // Has an effect on the floor only while distortion is true.
        int type;
        bool oversampling;
        bool lfo;
    };

    // The one list behind both the registration in main and the rows of the summary, so a
    // configuration added here is timed and printed without further changes, provided floorCounts
    // knows its pieces.
    const std::vector<Configuration>& configurations()
    {
        static const std::vector<Configuration> list {
            { "all off", false, 0, false, false },
            { "type 0", true, 0, false, false },   { "type 0 + os", true, 0, true, false },
            { "type 1", true, 1, false, false },   { "type 1 + os", true, 1, true, false },
            { "type 2", true, 2, false, false },   { "type 2 + os", true, 2, true, false },
            { "type 3", true, 3, false, false },   { "type 3 + os", true, 3, true, false },
            { "lfo", false, 0, false, true },
            { "everything (type 1 + os + lfo)", true, 1, true, true },
        };
        return list;
    }

    // Takes the value in the parameter's own units and converts it to the 0 to 1 scale the host
    // call expects. The id must belong to the tree, as the pointer is used unchecked.
    void setParameter (OndariAudioProcessor& processor, const char* id, float plainValue)
    {
        auto* parameter = processor.parameterTree.getParameter (id);
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
    }

    // Google Benchmark may call this several times while it looks for an iteration count. Each
    // call builds its own processor and warms it up again, so no state carries over from one run
    // or configuration to the next.
    void benchmarkChain (benchmark::State& state, const Configuration& configuration)
    {
        OndariAudioProcessor processor;
        processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
        processor.prepareToPlay (sampleRate, blockSize);

        setParameter (processor, ParameterIds::distorsionBoton, configuration.distortion ? 1.0f : 0.0f);
        setParameter (processor, ParameterIds::tipodistorsion, (float) configuration.type);
        setParameter (processor, ParameterIds::oversampling, configuration.oversampling ? 1.0f : 0.0f);
        setParameter (processor, ParameterIds::lfoboton, configuration.lfo ? 1.0f : 0.0f);
        // The floor depends on this 50: CurveArguments derives its drive from the same amount, and
        // benchmarkHold's group length of 32 belongs to it as well. Change them together or the
        // floor no longer matches the chain.
        setParameter (processor, ParameterIds::distorsion, 50.0f);

        // Same peak and seed as in the refresh and stock chain benchmarks, so the three copy
        // identical data.
        const auto input = makeNoise (0.9f, 1);
        juce::AudioBuffer<float> buffer (numChannels, blockSize);
        juce::MidiBuffer midi;

        // Steady state: every glide has settled.
        for (int block = 0; block < 200; ++block)
        {
            // processBlock works in place. Without a fresh copy each block would process the
            // output of the one before, and the signal would drift away from the intended noise.
            refresh (buffer, input);
            processor.processBlock (buffer, midi);
        }

        for (auto _ : state)
        {
            refresh (buffer, input);
            processor.processBlock (buffer, midi);
            // Makes the compiler treat the written samples as read, so the work on them cannot be
            // dropped as unused.
            benchmark::ClobberMemory();
        }
    }

    // The copy that benchmarkChain and benchmarkStockChain also make inside their timed loops.
    // printSummary subtracts this time from both.
    void benchmarkRefresh (benchmark::State& state)
    {
        const auto input = makeNoise (0.9f, 1);
        juce::AudioBuffer<float> buffer (numChannels, blockSize);

        for (auto _ : state)
        {
            refresh (buffer, input);
            benchmark::ClobberMemory();
        }
    }

    // juce::dsp::Oversampling with the same settings around juce::dsp::WaveShaper with std::tanh, then
    // juce::dsp::DryWetMixer and juce::dsp::Gain.
    void benchmarkStockChain (benchmark::State& state)
    {
        const juce::dsp::ProcessSpec processSetup { sampleRate, (juce::uint32) blockSize, (juce::uint32) numChannels };

        // The 2 is an exponent: two halving stages make 2^2 = 4 times the rate, so 512 samples per
        // channel become 2048.
        juce::dsp::Oversampling<float> oversampling ((size_t) numChannels, 2,
                                                     juce::dsp::Oversampling<float>::filterHalfBandFIREquiripple, true, false);
        // Sizes the internal buffers for the largest block, and has to come before the first
        // processSamplesUp.
        oversampling.initProcessing ((size_t) blockSize);
        juce::dsp::WaveShaper<float> shaper { [] (float x) { return std::tanh (x); } };
        juce::dsp::DryWetMixer<float> mixer;
        mixer.prepare (processSetup);
        mixer.setWetMixProportion (0.5f);
        juce::dsp::Gain<float> gain;
        gain.prepare (processSetup);
        // 0 dB is a factor of 1, so the gain stage leaves the level as it is.
        gain.setGainDecibels (0.0f);

        const auto input = makeNoise (0.9f, 1);
        juce::AudioBuffer<float> buffer (numChannels, blockSize);
        juce::ScopedNoDenormals noDenormals;

        for (auto _ : state)
        {
            refresh (buffer, input);
            juce::dsp::AudioBlock<float> block (buffer);
            // The dry signal has to be taken before the shaping, because processSamplesDown later
            // overwrites this same block.
            mixer.pushDrySamples (block);
            // The returned block is a view of the oversampler's own storage. The shaper changes it
            // there, and processSamplesDown then filters that storage back into the original
            // block, so these three steps must stay in this order.
            auto up = oversampling.processSamplesUp (block);
            shaper.process (juce::dsp::ProcessContextReplacing<float> (up));
            oversampling.processSamplesDown (block);
            mixer.mixWetSamples (block);
            gain.process (juce::dsp::ProcessContextReplacing<float> (block));
            benchmark::ClobberMemory();
        }
    }

    //==================================================================================================================
    // The pieces of the floor, each in a tight loop of its own. Names end in "/call" for a cost per call or
    // step, "/op" for a cost per operation on a whole block.
    std::vector<float> randomValues (float range, int seed)
    {
        // One channel's worth of values, 512 and not 1024. perBlock relies on this length when it
        // turns a loop's time into the time of one call.
        juce::Random random (seed);
        std::vector<float> values ((size_t) blockSize);
        for (auto& v : values)
            v = range * (random.nextFloat() * 2.0f - 1.0f);
        return values;
    }

    // One operation is a copy of both channels. There is no refresh in this loop, so nothing is
    // subtracted from its time in the summary.
    void benchmarkCopy (benchmark::State& state)
    {
        const auto input = makeNoise (0.9f, 2);
        juce::AudioBuffer<float> copy (numChannels, blockSize);

        for (auto _ : state)
        {
            copy.makeCopyOf (input, true);
            benchmark::ClobberMemory();
        }
    }

    // The settled mix: one pass of a * dry + b * processed over the block, in place like the chain's.
    void benchmarkMix (benchmark::State& state)
    {
        // Each pass halves the distance between the processed samples and the dry ones, so running
        // in place for millions of iterations neither overflows nor fades into denormals.
        auto processed = makeNoise (0.9f, 7);
        const auto dry = makeNoise (0.9f, 8);
        // Volatile, so the share is read anew in each iteration and the compiler cannot build the
        // constant 0.5 into the loop.
        volatile float share = 0.5f;

        for (auto _ : state)
        {
            // Read once into a local: a volatile read inside the sample loop would hinder
            // vectorising it.
            const float mix = share;
            const float dryShare = 1.0f - mix;

            for (int channel = 0; channel < numChannels; ++channel)
            {
                auto* output = processed.getWritePointer (channel);
                const auto* drySamples = dry.getReadPointer (channel);

                for (int i = 0; i < blockSize; ++i)
                    output[i] = dryShare * drySamples[i] + mix * output[i];
            }
            benchmark::ClobberMemory();
        }
    }

    // The settled gain: one multiply pass over the block, in place.
    void benchmarkGain (benchmark::State& state)
    {
        auto buffer = makeNoise (0.9f, 9);
        // A factor of 1 keeps the samples unchanged however many passes run in place, and volatile
        // stops the compiler from seeing that the multiply does nothing.
        volatile float gain = 1.0f;

        for (auto _ : state)
        {
            const float factor = gain;

            for (int channel = 0; channel < numChannels; ++channel)
            {
                auto* samples = buffer.getWritePointer (channel);
                juce::FloatVectorOperations::multiply (samples, samples, factor, blockSize);
            }
            benchmark::ClobberMemory();
        }
    }

    // Times 512 calls per iteration on arguments in [-range, range). The function is a template
    // parameter so that it can be inlined, and no call uses another's result.
    template <typename Function>
    void benchmarkCall (benchmark::State& state, float range, Function&& function)
    {
        const auto arguments = randomValues (range, 3);
        std::vector<float> output ((size_t) blockSize);

        for (auto _ : state)
        {
            for (size_t i = 0; i < output.size(); ++i)
                output[i] = function (arguments[i]);
            benchmark::DoNotOptimize (output.data());
            benchmark::ClobberMemory();
        }
    }

    // The curves' calls on the arguments the curves really give them (noise at the drive of 50 %), each call
    // independent of the others: what is left once the drive, the loop and the stores are taken away.
    struct CurveArguments
    {
        // Walks the type 1 curve, tanh (sin (2 sin (2 sin (v)))), and stores the argument of each
        // call on the way. For v = 1: sin gives 0.84, doubled to 1.68; its sine is 0.99, doubled
        // to 1.99; its sine, 0.91, goes to tanh undoubled.
        CurveArguments()
        {
            const auto noise = randomValues (0.9f, 6);
            const float drive = DistortionCurves::driveFromAmount (50.0f);
            for (size_t i = 0; i < noise.size(); ++i)
            {
                const auto v = drive * noise[i];
                first.push_back (v);
                const auto a = std::sin (v);
                second.push_back (a + a);
                const auto b = std::sin (a + a);
                third.push_back (b + b);
                fourth.push_back (std::sin (b + b));
                // The arguments for benchmarkSineCalls, at 8 and 24 times the driven sample.
                eight.push_back (8.0f * v);
                twentyFour.push_back (24.0f * v);
            }
        }

        std::vector<float> first, second, third, fourth, eight, twentyFour;
    };

    // One iteration evaluates 512 whole curves, that is 1536 sines and 512 tanh calls. One "call"
    // of this piece is therefore three sines and a tanh together, and floorCounts counts it once
    // per sample.
    void benchmarkCurveCalls (benchmark::State& state)
    {
        // Built on the first call and kept for later ones, outside the timed loop.
        static const CurveArguments arguments;
        std::vector<float> output ((size_t) blockSize);

        for (auto _ : state)
        {
            for (size_t i = 0; i < output.size(); ++i)
                output[i] = std::sin (arguments.first[i]);
            // All four loops write to the same output. This barrier makes each loop's results
            // count as used before the next overwrites them; without it the first three could be
            // removed as dead stores.
            benchmark::DoNotOptimize (output.data());
            for (size_t i = 0; i < output.size(); ++i)
                output[i] = std::sin (arguments.second[i]);
            benchmark::DoNotOptimize (output.data());
            for (size_t i = 0; i < output.size(); ++i)
                output[i] = std::sin (arguments.third[i]);
            benchmark::DoNotOptimize (output.data());
            for (size_t i = 0; i < output.size(); ++i)
                output[i] = std::tanh (arguments.fourth[i]);
            benchmark::DoNotOptimize (output.data());
            benchmark::ClobberMemory();
        }
    }

    // With both set, one "call" is a pair of sines and not a single one, so a count of 1024 wide
    // sines stands for 2048 calls of std::sin.
    void benchmarkSineCalls (benchmark::State& state, bool both)
    {
        static const CurveArguments arguments;
        std::vector<float> output ((size_t) blockSize);

        for (auto _ : state)
        {
            for (size_t i = 0; i < output.size(); ++i)
                output[i] = std::sin (arguments.eight[i]);
            benchmark::DoNotOptimize (output.data());
            if (both)
            {
                for (size_t i = 0; i < output.size(); ++i)
                    output[i] = std::sin (arguments.twentyFour[i]);
                benchmark::DoNotOptimize (output.data());
            }
            benchmark::ClobberMemory();
        }
    }

    // The hold type's unavoidable work: writing each group of 32 (the drive of 50 %) with twice its first sample.
    void benchmarkHold (benchmark::State& state)
    {
        // Each group's first sample is read but not written, so every iteration sees the same
        // input. If it were written too, it would double on each pass and soon overflow.
        auto samples = randomValues (0.9f, 10);
        volatile int holdLength = 32;

        for (auto _ : state)
        {
            const int length = holdLength;
            // With a length of 32 there are 16 groups of 31 writes: a first sample of 0.3 stays,
            // and the next 31 become 0.6. jmin shortens a last group that would run past the
            // block; a length of 48 would leave 32 samples at 480, so 31 writes.
            for (int first = 0; first < blockSize; first += length)
                juce::FloatVectorOperations::fill (samples.data() + first + 1, samples[(size_t) first] + samples[(size_t) first],
                                                   juce::jmin (length, blockSize - first) - 1);
            benchmark::DoNotOptimize (samples.data());
            benchmark::ClobberMemory();
        }
    }

    // One operation is a single pass over one channel, unlike the other "/op" pieces, which cover
    // both. floorCounts multiplies by numChannels to make up for it.
    void benchmarkIirPass (benchmark::State& state)
    {
        juce::IIRFilter filter;
        filter.setCoefficients (juce::IIRCoefficients::makeLowPass (sampleRate, 10000.0));
        auto buffer = makeNoise (0.9f, 4);
        // The filter is fed its own output again and again, so parts of the signal fade away.
        // Flushing denormals keeps those tiny values from slowing the loop.
        juce::ScopedNoDenormals noDenormals;

        for (auto _ : state)
        {
            filter.processSamples (buffer.getWritePointer (0), blockSize);
            benchmark::ClobberMemory();
        }
    }

    // Uses the same oversampler settings as the stock chain, with nothing between the up and down
    // passes, so this is the cost of the filters alone, for both channels at once.
    void benchmarkOversampling (benchmark::State& state)
    {
        juce::dsp::Oversampling<float> oversampling ((size_t) numChannels, 2,
                                                     juce::dsp::Oversampling<float>::filterHalfBandFIREquiripple, true, false);
        oversampling.initProcessing ((size_t) blockSize);
        auto buffer = makeNoise (0.9f, 5);
        juce::ScopedNoDenormals noDenormals;

        for (auto _ : state)
        {
            juce::dsp::AudioBlock<float> block (buffer);
            oversampling.processSamplesUp (block);
            oversampling.processSamplesDown (block);
            benchmark::ClobberMemory();
        }
    }

    //==================================================================================================================
    // What each configuration cannot avoid per block of 512 stereo frames, as counts of the pieces. With the
    // parameters constant, every glide (mix, gain, drive) has long stalled after the warm-up (a few thousand
    // steps from 0 to any target, against more than 200 000 steps of warm-up), and a stalled glide costs no
    // step per sample: none is counted.
    std::map<std::string, double> floorCounts (const Configuration& c)
    {
        // 1024 for a stereo block. "/op" counts are whole passes and "/call" counts are single
        // calls; the keys must match the names registered in main, since perBlock gives 0 for a
        // name it cannot find.
        const double samples = blockSize * numChannels;
        std::map<std::string, double> counts;

        counts["copy/op"] = 1.0; // the dry copy
        counts["mix/op"] = 1.0;
        counts["gain/op"] = 1.0;

        // A key that is not there yet starts at 0, so += works for the first entry as well as for
        // later ones.
        if (c.lfo)
            counts["fmod/call"] += samples;

        if (c.distortion)
        {
            if (c.type == 0)
            {
                // Three whole-buffer band copies and five filter passes per channel; sines: one each for
                // the mid and high bands, two for the wide band (at four times the rate while oversampled),
                // and an up and down pass of every channel of the wide band.
                counts["copy/op"] += 3.0 * numChannels;
                // Ten passes in all, as one "iir/op" covers one channel.
                counts["iir/op"] += 5.0 * numChannels;
                counts["band sine/call"] += 2.0 * samples;
                if (c.oversampling)
                {
                    // Two passes over a whole stereo buffer, in line with the band copies above,
                    // which are also counted as whole buffers per channel.
                    counts["oversampling/op"] += numChannels;
                    // Four times the rate gives 4096 pairs of sines per block.
                    counts["wide sines/call"] += 4.0 * samples;
                }
                else
                {
                    counts["wide sines/call"] += samples;
                }
            }
            else
            {
                // The 4 must agree with the oversampler's two stages. Oversampled, a block needs
                // 4096 curve calls in place of 1024.
                const double factor = c.oversampling ? 4.0 : 1.0;
                if (c.oversampling)
                    counts["oversampling/op"] += 1.0;

                // The last branch takes every other value; in the present list that is type 3, the
                // hold.
                if (c.type == 1)
                    counts["type 1 calls/call"] += samples * factor;
                else if (c.type == 2)
                    counts["pow/call"] += samples * factor;
                else
                    counts["hold/call"] += samples * factor;
            }
        }
        return counts;
    }

    //==================================================================================================================
    // Keeps each benchmark's time per iteration (the fastest repetition where repetitions were asked for: on a
    // shared machine the others only add time).
    class CollectingReporter : public benchmark::ConsoleReporter
    {
    public:
        // Lets the base class print the usual table first, then stores the times the summary
        // needs.
        void ReportRuns (const std::vector<Run>& runs) override
        {
            benchmark::ConsoleReporter::ReportRuns (runs);

            for (const auto& run : runs)
            {
                if (run.error_occurred)
                    continue;
                // Of the statistics computed over repetitions, the one named "min", which add
                // registers, is kept; mean, median and the rest are passed over.
                if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "min")
                    continue;

                // The name as registered, without the suffixes the table adds, so an aggregate and
                // its repetitions share one key.
                auto name = run.run_name.function_name;
                // A single repetition must not replace a stored minimum. With repetitions of 12,
                // 10 and 11 ns, the entry holds each in turn and the "min" aggregate then sets it
                // to 10.
                if (run.run_type == Run::RT_Iteration && nanoseconds.count (name) != 0 && isAggregate[name])
                    continue;
                // Given in the benchmark's own time unit. It is nanoseconds here because add sets
                // no other unit.
                nanoseconds[name] = run.GetAdjustedRealTime();
                isAggregate[name] = run.run_type == Run::RT_Aggregate;
            }
        }

        std::map<std::string, double> nanoseconds;
        std::map<std::string, bool> isAggregate;
    };

    // Returns the time of one iteration for most names and the time of one call for names ending
    // in "/call": 5120 ns over a loop of 512 is 10 ns. A benchmark that did not run, say because
    // of a filter, gives 0. The length test keeps size() - 5 from wrapping around on short names.
    double perBlock (const std::map<std::string, double>& ns, const std::string& name)
    {
        const auto found = ns.find (name);
        if (found == ns.end())
            return 0.0;
        // Per-call pieces are timed over a loop of one block's length.
        return name.size() > 5 && name.compare (name.size() - 5, 5, "/call") == 0 ? found->second / blockSize
                                                                                   : found->second;
    }

    // Brings every cost down to nanoseconds per stereo frame by dividing a block's time by 512. If
    // a chain takes 10 340 ns and the refresh 100 ns, the cost is 20 ns per frame, about 1042
    // times faster than real time.
    void printSummary (const std::map<std::string, double>& ns)
    {
        const auto refreshCost = perBlock (ns, "refresh/op");
        const auto stock = (perBlock (ns, "stock chain/op") - refreshCost) / blockSize;
        const auto plainCopy = perBlock (ns, "copy/op") / blockSize;
        const auto framePeriod = 1.0e9 / sampleRate;

        std::printf ("\nprocessBlock, stereo, %.0f Hz, %d-sample blocks (ns per frame; input refresh of %.3f ns per frame taken off)\n",
                     sampleRate, blockSize, refreshCost / blockSize);
        std::printf ("%-32s %10s %12s %10s %10s %10s\n", "configuration", "ns/frame", "real-time x", "floor", "/floor", "/stock");

        double allOff = 0.0;
        for (const auto& configuration : configurations())
        {
            const auto cost = (perBlock (ns, "chain/" + configuration.name) - refreshCost) / blockSize;
            double floor = 0.0;
            // Count times unit cost gives a block's share of this piece: 1024 calls at 10 ns are
            // 10 240 ns, or 20 ns per frame. The pieces contain no refresh, so the sum compares
            // directly with the cost above.
            for (const auto& [piece, count] : floorCounts (configuration))
                floor += count * perBlock (ns, piece) / blockSize;

            if (configuration.name == "all off")
                allOff = cost;

            // A "/floor" of 1 would mean no time beyond the counted pieces, and a "/stock" below 1
            // means cheaper than the stock chain.
            std::printf ("%-32s %10.2f %12.0f %10.2f %10.2f %10.2f\n", configuration.name.c_str(), cost,
                         framePeriod / cost, floor, cost / floor, cost / stock);
        }

        std::printf ("%-32s %10.2f %12.0f\n", "stock chain (4x, tanh, mix, gain)", stock, framePeriod / stock);
        std::printf ("\nall off / plain stereo copy: %.2f / %.3f ns per frame = %.1f\n", allOff, plainCopy, allOff / plainCopy);
        std::printf ("floor: per block the dry copy, one mix pass and one gain pass over the block; the band copies, "
                     "the IIR passes, the framework oversampler's up and down passes, the curves' calls and the hold's "
                     "writes where the configuration has them; no glide steps (all settled)\n");
        std::printf ("floor pieces:");
        for (const auto* piece : { "copy/op", "mix/op", "gain/op", "type 1 calls/call", "band sine/call", "wide sines/call",
                                   "pow/call", "hold/call", "fmod/call", "iir/op", "oversampling/op" })
            std::printf (" %s %.2f ns;", piece, perBlock (ns, piece));
        std::printf ("\n");
    }

    // Registers under exactly the given name, which the summary later looks up. The added "min"
    // statistic is computed when repetitions are asked for, and its name must stay the one
    // ReportRuns tests for.
    template <typename Function>
    void add (const std::string& name, Function&& function)
    {
        benchmark::RegisterBenchmark (name.c_str(), std::forward<Function> (function))
            ->ComputeStatistics ("min", [] (const std::vector<double>& v) { return *std::min_element (v.begin(), v.end()); });
    }
}

int main (int argc, char** argv)
{
    // Made before any processor is constructed and deleted after the last one is gone.
    const auto home = makeTemporaryHome();
    benchmark::Initialize (&argc, argv);

    {
        // The framework has to be running while processors exist. The inner scope shuts it down
        // before the temporary home is deleted.
        juce::ScopedJuceInitialiser_GUI juce;

        // Registering runs nothing yet; the lambda keeps its own copy of the configuration until
        // RunSpecifiedBenchmarks calls it.
        for (const auto& configuration : configurations())
            add ("chain/" + configuration.name, [configuration] (benchmark::State& state) { benchmarkChain (state, configuration); });

        add ("stock chain/op", benchmarkStockChain);
        add ("refresh/op", benchmarkRefresh);
        add ("copy/op", benchmarkCopy);
        add ("mix/op", benchmarkMix);
        add ("gain/op", benchmarkGain);
        add ("type 1 calls/call", benchmarkCurveCalls);
        add ("band sine/call", [] (benchmark::State& state) { benchmarkSineCalls (state, false); });
        add ("wide sines/call", [] (benchmark::State& state) { benchmarkSineCalls (state, true); });
        add ("pow/call", [] (benchmark::State& state) {
            // Computed in double and narrowed afterwards; an argument of 1 gives 0.25 squared,
            // 0.0625.
            benchmarkCall (state, 3.0f, [] (float x) { return static_cast<float> (std::pow (static_cast<double> (x) - 0.75, 2.0)); }); });
        add ("fmod/call", [] (benchmark::State& state) {
            // std::abs keeps the dividend positive, between 0.0213 and about 600, so some
            // arguments pass 512 and wrap: 600 gives about 88.02, while 100 comes back as
            // 100.0213.
            benchmarkCall (state, 600.0f, [] (float x) { return static_cast<float> (std::fmod (0.0213 + std::abs (static_cast<double> (x)), 512.0)); }); });
        add ("hold/call", benchmarkHold);
        add ("iir/op", benchmarkIirPass);
        add ("oversampling/op", benchmarkOversampling);

        // Takes the place of the default console reporter. It must outlive the run, because the
        // summary reads its collected times afterwards.
        CollectingReporter reporter;
        benchmark::RunSpecifiedBenchmarks (&reporter);
        printSummary (reporter.nanoseconds);
    }

    benchmark::Shutdown();
    home.deleteRecursively();
    return 0;
}
