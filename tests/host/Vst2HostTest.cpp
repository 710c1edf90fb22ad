// A minimal VST 2.4 host on the fst interface: loads the built plug-in with dlopen, asks it what a host
// asks and runs one block through processReplacing.
#include <pluginterfaces/fst/fst.h>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ExpectedParameters.h"

namespace
{
    // Filled in by main before the tests run, because SetUp loads the library from this path for
    // every test.
    std::string pluginPath;

    VstIntPtr hostCallback (AEffect*, int opcode, int, VstIntPtr, void*, float)
    {
        // The only question this host answers is its version, 2400 for VST 2.4. Every other opcode
        // gets 0, so the plug-in has to cope without transport, automation or any other host
        // service.
        if (opcode == audioMasterVersion)
            return 2400;
        return 0;
    }

    // Packs four characters into one integer with the first in the top byte: "VstP" gives
    // 0x56737450. The shifts work on unsigned values, so a first character can reach bit 31
    // without signed overflow. The fifth element is the literal's terminator and is not read.
    constexpr VstInt32 fourCharCode (const char code[5])
    {
        return (VstInt32) (((unsigned) code[0] << 24) | ((unsigned) code[1] << 16) | ((unsigned) code[2] << 8) | (unsigned) code[3]);
    }

    class Vst2HostTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // RTLD_NOW resolves the library's symbols here, so an unresolved one fails the load
            // with a message from dlerror instead of ending a test halfway. RTLD_LOCAL keeps its
            // symbols from being used by libraries loaded later.
            library = dlopen (pluginPath.c_str(), RTLD_NOW | RTLD_LOCAL);
            ASSERT_NE (library, nullptr) << dlerror();

            using EntryPoint = AEffect* (*) (audioMasterCallback);
            auto entry = reinterpret_cast<EntryPoint> (dlsym (library, "VSTPluginMain"));
            // A failed ASSERT leaves SetUp at once. GoogleTest then skips the test body but still
            // runs TearDown, which therefore has to accept a null effect.
            ASSERT_NE (entry, nullptr);

            effect = entry (hostCallback);
            ASSERT_NE (effect, nullptr);
            dispatch (effOpen);
        }

        void TearDown() override
        {
            // Null when SetUp failed before the entry point returned an instance; dispatch would
            // dereference it.
            if (effect != nullptr)
                dispatch (effClose);
            // The plug-in's message thread may still be winding down; the library stays loaded.
        }

        VstIntPtr dispatch (int opcode, int index = 0, VstIntPtr value = 0, void* ptr = nullptr, float opt = 0.0f)
        {
            return effect->dispatcher (effect, opcode, index, value, ptr, opt);
        }

        std::string dispatchString (int opcode, int index = 0)
        {
            // Zeroed first, so an opcode that writes nothing comes back as an empty string and not
            // as stray memory.
            char text[256] = {};
            dispatch (opcode, index, 0, text);
            return text;
        }

        void* library = nullptr;
        AEffect* effect = nullptr;
    };
}

TEST_F (Vst2HostTest, IdentifiesItselfAsQueltoByOrvaneSoundLabs)
{
    EXPECT_EQ (effect->magic, fourCharCode ("VstP"));
    EXPECT_EQ (effect->uniqueID, fourCharCode ("L7bl"));
    EXPECT_EQ (effect->version, QUELTO_EXPECTED_VERSION_HEX);
    EXPECT_EQ (dispatchString (effGetEffectName), "Quelto");
    EXPECT_EQ (dispatchString (effGetVendorString), "Orvane Sound Labs");
    EXPECT_EQ (dispatch (effGetVendorVersion), QUELTO_EXPECTED_VERSION_HEX);
    EXPECT_EQ (dispatch (effGetVstVersion), 2400);
    EXPECT_EQ (dispatch (effGetPlugCategory), kPlugCategEffect);
}

TEST_F (Vst2HostTest, IsAStereoEffectWithoutMidiOrLatency)
{
    EXPECT_EQ (effect->numInputs, 2);
    EXPECT_EQ (effect->numOutputs, 2);
    EXPECT_EQ (effect->numPrograms, 1);
    EXPECT_EQ (dispatchString (effGetProgramName), "Quelto");
    EXPECT_EQ (effect->initialDelay, 0);
    EXPECT_NE (effect->flags & effFlagsCanReplacing, 0);
    EXPECT_NE (effect->flags & effFlagsProgramChunks, 0);
    EXPECT_EQ (effect->flags & effFlagsIsSynth, 0);
    // Only a plain yes, 1, is ruled out: an answer of 0 or a negative one both pass.
    EXPECT_NE (dispatch (effCanDo, 0, 0, (void*) "receiveVstMidiEvent"), 1);
    EXPECT_NE (dispatch (effCanDo, 0, 0, (void*) "sendVstMidiEvent"), 1);
}

TEST_F (Vst2HostTest, ListsTheElevenParametersInOrder)
{
    // Fatal on purpose: the loop below indexes both the plug-in and the expected names up to 10.
    ASSERT_EQ (effect->numParams, 11);
    for (int i = 0; i < 11; ++i)
    {
        // VST2 parameter names are short; the host sees at least the start of each.
        const auto name = dispatchString (effGetParamName, i);
        EXPECT_FALSE (name.empty()) << i;
        // A prefix test: rfind starting at position 0 can only match there, so "Distors" passes
        // for "Distorsion" with result 0 and anything else gives npos. An empty name would match
        // too, which is why it is checked separately.
        EXPECT_EQ (std::string (expectedParameterNames[i]).rfind (name, 0), 0u) << i << ": " << name;
    }
}

TEST_F (Vst2HostTest, ProcessesABlock)
{
    constexpr int numSamples = 512;
    // The rate travels in the float argument and the block size in the value argument. Both are
    // announced before effMainsChanged with 1 resumes the plug-in, so that it prepares with them.
    dispatch (effSetSampleRate, 0, 0, nullptr, 48000.0f);
    dispatch (effSetBlockSize, 0, numSamples);
    dispatch (effMainsChanged, 0, 1);

    std::vector<float> left (numSamples), right (numSamples), outLeft (numSamples), outRight (numSamples);
    for (int i = 0; i < numSamples; ++i)
        left[(size_t) i] = right[(size_t) i] = 0.5f * std::sin (0.05f * (float) i);

    float* inputs[] = { left.data(), right.data() };
    float* outputs[] = { outLeft.data(), outRight.data() };
    effect->processReplacing (effect, inputs, outputs, numSamples);

    bool changed = false;
    for (int i = 0; i < numSamples; ++i)
    {
        ASSERT_TRUE (std::isfinite (outLeft[(size_t) i]) && std::isfinite (outRight[(size_t) i]));
        // One differing sample on the left is enough to show that the block was not just copied;
        // the finite check covers both channels.
        changed = changed || outLeft[(size_t) i] != left[(size_t) i];
    }
    EXPECT_TRUE (changed);
    // The level fades in from silence, so an early sample must be quieter than its input, here 0.5
    // * sin(0.5), about 0.24.
    EXPECT_LT (std::abs (outLeft[10]), std::abs (left[10]));

    dispatch (effMainsChanged, 0, 0);
}

// Some hosts change the block size while the plug-in runs: the wrapper only stores it, so the blocks that
// follow are longer than the plug-in was prepared for.
TEST_F (Vst2HostTest, ProcessesBlocksLongerThanPreparedWhileResumed)
{
    constexpr int preparedSize = 32, numSamples = 1024;
    dispatch (effSetSampleRate, 0, 0, nullptr, 48000.0f);
    dispatch (effSetBlockSize, 0, preparedSize);
    dispatch (effMainsChanged, 0, 1);
    // Sent between resume and suspend, so the plug-in has prepared for 32 samples and now receives
    // blocks 32 times as long.
    dispatch (effSetBlockSize, 0, numSamples);

    effect->setParameter (effect, 7, 1.0f);  // distortion on
    effect->setParameter (effect, 8, 1.0f);  // oversampling on

    std::vector<float> left (numSamples), right (numSamples), outLeft (numSamples), outRight (numSamples);
    float* inputs[] = { left.data(), right.data() };
    float* outputs[] = { outLeft.data(), outRight.data() };

    for (int type = 0; type < 4; ++type)
    {
        // Parameters are normalised to 0 to 1, so the four types sit at thirds: type 2 is sent as
        // 0.667.
        effect->setParameter (effect, 4, (float) type / 3.0f);

        for (int block = 0; block < 8; ++block)
        {
            // The phase runs on from block to block, since block 1 starts at sample 1024, so the
            // sine has no jump at the boundaries.
            for (int i = 0; i < numSamples; ++i)
                left[(size_t) i] = right[(size_t) i] = 0.8f * std::sin (0.05f * (float) (block * numSamples + i));

            effect->processReplacing (effect, inputs, outputs, numSamples);

            for (int i = 0; i < numSamples; ++i)
                ASSERT_TRUE (std::isfinite (outLeft[(size_t) i]) && std::isfinite (outRight[(size_t) i]))
                    << "type " << type << ", block " << block << ", sample " << i;
        }
    }

    dispatch (effMainsChanged, 0, 0);
}

TEST_F (Vst2HostTest, ChunkRoundTripsTheState)
{
    void* data = nullptr;
    const auto size = dispatch (effGetChunk, 0, 0, &data);
    // A new instance hands over the default state blob.
    ASSERT_EQ (size, 347);
    ASSERT_NE (data, nullptr);
    ASSERT_EQ (std::memcmp (data, "VC2!", 4), 0);
    // Copied at once because the chunk's memory belongs to the plug-in, and the calls that follow
    // could change or release it.
    const std::vector<char> chunk (static_cast<char*> (data), static_cast<char*> (data) + size);

    const auto original = effect->getParameter (effect, 1);
    effect->setParameter (effect, 1, 0.9f);
    // Makes sure 0.9 really moved the value. If it equalled the starting value, the restore below
    // would prove nothing.
    ASSERT_NE (effect->getParameter (effect, 1), original);

    dispatch (effSetChunk, 0, (VstIntPtr) chunk.size(), (void*) chunk.data());
    EXPECT_FLOAT_EQ (effect->getParameter (effect, 1), original);
}

TEST_F (Vst2HostTest, ReportsItsWindowAtTheDefaultSize)
{
    ASSERT_NE (effect->flags & effFlagsHasEditor, 0);

    ERect* rect = nullptr;
    // The plug-in hands back a pointer to its own rectangle. The size is asked for without opening
    // the editor, so the test needs no parent window.
    dispatch (effEditGetRect, 0, 0, &rect);
    ASSERT_NE (rect, nullptr);
    EXPECT_EQ (rect->right - rect->left, 652);
    EXPECT_EQ (rect->bottom - rect->top, 474);
}

int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);
    // InitGoogleTest has already removed its own flags from argv, so what remains in argv[1] is
    // the path.
    if (argc < 2)
    {
        std::fprintf (stderr, "usage: %s <path to Quelto.so>\n", argv[0]);
        return 2;
    }
    pluginPath = argv[1];

    // The plug-in creates its preset folder under the user's Documents: keep it away from the real one.
    char home[] = "/tmp/quelto-vst2-home-XXXXXX";
    // mkdtemp writes the generated name over the X characters, so home has to be a writable array
    // and not a pointer to a literal.
    if (mkdtemp (home) == nullptr)
        return 2;
    // Has to come before the tests run: the plug-in is loaded inside this process and sees this
    // environment.
    setenv ("HOME", home, 1);

    const auto result = RUN_ALL_TESTS();
    std::filesystem::remove_all (home);
    return result;
}
