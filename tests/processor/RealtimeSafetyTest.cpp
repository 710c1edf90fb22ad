/*
 * Replaces the allocation functions of the test binary with counting ones and checks that
 * processBlock never allocates once the processor is prepared. An AllocationCounter clears and
 * switches on a count kept per thread, the replaced functions add to it before they hand the
 * request to the C library, and stop() ends the counting and returns the sum. Buffers and messages
 * allocate too, so they must be created before a counter starts or after it stops. The first test
 * proves that the counter notices allocations, without which the zero expected by the second would
 * mean nothing.
 */
#include "tests/support/ProcessorFixture.h"

#include <cstdlib>
#include <new>

// Allocation counting for this test binary. Every allocation function is replaced; each counts only while
// the calling thread has counting switched on, so other tests and JUCE's own threads pay one thread-local
// load. The C functions are counted too, because the framework's buffers allocate through std::malloc.
namespace
{
    // Both variables have constant initialisers, so no constructor has to run before malloc reads
    // them, even when it is called early in program start.
    thread_local bool countingOnThisThread = false;
    thread_local long allocationsOnThisThread = 0;

    void noteAllocation() noexcept
    {
        if (countingOnThisThread)
            ++allocationsOnThisThread;
    }

    void* allocateOrThrow (std::size_t size)
    {
        // malloc (0) may return null, which would look like a failure here, while operator new
        // must return a real address for size 0. Hence at least one byte is requested.
        if (auto* memory = std::malloc (size != 0 ? size : 1))
            return memory;
        throw std::bad_alloc();
    }

    void* allocateAlignedOrThrow (std::size_t size, std::align_val_t alignment)
    {
        void* memory = nullptr;
        // posix_memalign accepts only multiples of the pointer size, so a smaller alignment is
        // raised: 4 becomes 8 where pointers have 8 bytes.
        if (posix_memalign (&memory, juce::jmax (sizeof (void*), (std::size_t) alignment), size != 0 ? size : 1) == 0)
            return memory;
        throw std::bad_alloc();
    }

    // The state belongs to the thread and not to the object. Starting a counter clears the count
    // of the one before it, so each must be stopped and read before the next is created.
    class AllocationCounter
    {
    public:
        AllocationCounter() { allocationsOnThisThread = 0; countingOnThisThread = true; }
        // Ends the counting also when a scope is left without a call to stop().
        ~AllocationCounter() { countingOnThisThread = false; }
        long stop() { countingOnThisThread = false; return allocationsOnThisThread; }
    };
}

// Where malloc is replaced as well, one new is noted twice, here and in malloc. The tests
// therefore only compare the count with zero.
void* operator new (std::size_t size) { noteAllocation(); return allocateOrThrow (size); }
void* operator new[] (std::size_t size) { noteAllocation(); return allocateOrThrow (size); }
void* operator new (std::size_t size, const std::nothrow_t&) noexcept { noteAllocation(); return std::malloc (size != 0 ? size : 1); }
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept { noteAllocation(); return std::malloc (size != 0 ? size : 1); }
void* operator new (std::size_t size, std::align_val_t alignment) { noteAllocation(); return allocateAlignedOrThrow (size, alignment); }
void* operator new[] (std::size_t size, std::align_val_t alignment) { noteAllocation(); return allocateAlignedOrThrow (size, alignment); }
// All the forms of new above take their memory from malloc or posix_memalign, and both kinds may
// go to free. Deleting is not counted.
void operator delete (void* memory) noexcept { std::free (memory); }
void operator delete[] (void* memory) noexcept { std::free (memory); }
void operator delete (void* memory, std::size_t) noexcept { std::free (memory); }
void operator delete[] (void* memory, std::size_t) noexcept { std::free (memory); }
void operator delete (void* memory, std::align_val_t) noexcept { std::free (memory); }
void operator delete[] (void* memory, std::align_val_t) noexcept { std::free (memory); }
void operator delete (void* memory, std::size_t, std::align_val_t) noexcept { std::free (memory); }
void operator delete[] (void* memory, std::size_t, std::align_val_t) noexcept { std::free (memory); }

// The sanitizers bring their own malloc; there only the C++ functions are counted.
#if ! defined (__SANITIZE_ADDRESS__)
extern "C"
{
    // These are glibc's own names for its allocator. The replacements must call them, because
    // calling malloc from within malloc would recurse without end.
    void* __libc_malloc (std::size_t);
    void* __libc_calloc (std::size_t, std::size_t);
    void* __libc_realloc (void*, std::size_t);
    void* __libc_memalign (std::size_t, std::size_t);

    void* malloc (std::size_t size) { noteAllocation(); return __libc_malloc (size); }
    void* calloc (std::size_t count, std::size_t size) { noteAllocation(); return __libc_calloc (count, size); }
    void* realloc (void* memory, std::size_t size) { noteAllocation(); return __libc_realloc (memory, size); }
    void* aligned_alloc (std::size_t alignment, std::size_t size) { noteAllocation(); return __libc_memalign (alignment, size); }
    void* memalign (std::size_t alignment, std::size_t size) { noteAllocation(); return __libc_memalign (alignment, size); }

    int posix_memalign (void** memory, std::size_t alignment, std::size_t size)
    {
        noteAllocation();
        // The alignment must be a multiple of the pointer size and a power of two: 24 passes the
        // first test with 8-byte pointers, but 24 & 23 is 16, so it is refused. Errors are
        // returned, not thrown.
        if (alignment % sizeof (void*) != 0 || (alignment & (alignment - 1)) != 0)
            return EINVAL;
        *memory = __libc_memalign (alignment, size);
        return *memory != nullptr ? 0 : ENOMEM;
    }
}
#endif

namespace
{
    struct Configuration
    {
        // 0 to 3 select a distortion type; -1 stands for both effects switched off.
        int type;
        bool oversampling;
        bool lfo;
    };

    class RealtimeSafetyTest : public ProcessorFixture
    {
    protected:
        void apply (const Configuration& configuration)
        {
            setParameter (ParameterIds::distorsionBoton, 1.0f);
            setParameter (ParameterIds::tipodistorsion, (float) configuration.type);
            setParameter (ParameterIds::oversampling, configuration.oversampling ? 1.0f : 0.0f);
            setParameter (ParameterIds::lfoboton, configuration.lfo ? 1.0f : 0.0f);
            setParameter (ParameterIds::distorsion, 80.0f);
        }

        // Allocations made by processBlock for blocks of the prepared size, smaller and longer ones.
        long allocationsWhileProcessing (int numChannels)
        {
            juce::Random random (3);
            long allocations = 0;

            // The list has short, single-sample and empty blocks and one of more than four times
            // the prepared size, then returns to the prepared size to catch an allocation put off
            // until then.
            for (int numSamples : { defaultBlockSize, 333, 1, 0, 4 * defaultBlockSize + 5, defaultBlockSize })
            {
                juce::AudioBuffer<float> buffer (numChannels, numSamples);
                for (int channel = 0; channel < numChannels; ++channel)
                    for (int i = 0; i < numSamples; ++i)
                        buffer.setSample (channel, i, random.nextFloat() - 0.5f);
                juce::MidiBuffer midi;

                // Starts only after the buffer and the MIDI buffer exist, so that nothing but
                // processBlock is counted. Each round starts from zero, hence the sum.
                AllocationCounter counter;
                processor->processBlock (buffer, midi);
                allocations += counter.stop();
            }
            return allocations;
        }
    };
}

TEST_F (RealtimeSafetyTest, TheCounterSeesNewAndTheFrameworksBuffers)
{
    AllocationCounter newCounter;
    auto object = std::make_unique<int> (1);
    EXPECT_GT (newCounter.stop(), 0);

   #if ! defined (__SANITIZE_ADDRESS__)
    AllocationCounter heapCounter;
    // HeapBlock allocates through malloc and not through operator new, so this covers the replaced
    // C functions.
    juce::HeapBlock<float> block (16);
    EXPECT_GT (heapCounter.stop(), 0);

    // A copy into a buffer that has to grow, as a block copy into a buffer sized for a shorter block would:
    // the counter must catch it.
    juce::AudioBuffer<float> copy (2, defaultBlockSize), longBlock (2, 2 * defaultBlockSize);
    longBlock.clear();

    AllocationCounter copyCounter;
    // The flag asks to keep the present memory, but that holds only defaultBlockSize samples per
    // channel and twice as many are needed, so it has to allocate.
    copy.makeCopyOf (longBlock, true);
    EXPECT_GT (copyCounter.stop(), 0);
   #endif
}

TEST_F (RealtimeSafetyTest, ProcessBlockAllocatesNothingAfterPrepare)
{
    // One entry with the effects off and 4 * 2 * 2 with distortion make 17 configurations, each
    // run in stereo and in mono.
    std::vector<Configuration> configurations { { -1, false, false } };
    for (int type = 0; type < 4; ++type)
        for (bool oversampling : { false, true })
            for (bool lfo : { false, true })
                configurations.push_back ({ type, oversampling, lfo });

    for (const auto& set : { juce::AudioChannelSet::stereo(), juce::AudioChannelSet::mono() })
    {
        useLayout (set);
        prepare();

        // The processor is prepared once per layout and not again between configurations, so
        // changing the type or the oversampling while playing must not allocate either.
        for (const auto& configuration : configurations)
        {
            if (configuration.type < 0)
            {
                setParameter (ParameterIds::distorsionBoton, 0.0f);
                setParameter (ParameterIds::lfoboton, 0.0f);
            }
            else
            {
                apply (configuration);
            }

            EXPECT_EQ (allocationsWhileProcessing (set.size()), 0)
                << set.getDescription() << ", type " << configuration.type << ", oversampling "
                << configuration.oversampling << ", LFO " << configuration.lfo;
        }
    }
}
