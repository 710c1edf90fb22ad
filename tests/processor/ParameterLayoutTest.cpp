/*
 * Pins down what a host and stored sessions see of the parameters: their order, ids, names,
 * defaults, ranges and choice texts. One table holds the expected values, and the first test walks
 * it side by side with the processor's own list. The other tests look parameters up by id and
 * check the step size of the floats, the clamping of outside values and the decoding of the choice
 * texts. Values come in two scales, plain and normalised from 0 to 1, and the checks convert
 * between them.
 */
#include "tests/support/ProcessorFixture.h"

namespace
{
    struct ExpectedParameter
    {
        const char* id;
        const char* name;
        float defaultValue;      // plain value (index for choices, 0/1 for switches)
        float minimum, maximum;  // plain range
    };

    // Rows are matched to the host's list by position, so their order is part of what is tested.
    // For a choice the maximum is the last index: "tipodistorsion" ends at 3 and so has four
    // entries, and "size" starts at index 1 of 0 to 4.
    const ExpectedParameter expectedParameters[] = {
        { "volumen", "Volumen", 0.0f, -60.0f, 24.0f },
        { "distorsion", "Distorsion", 25.0f, 0.0f, 100.0f },
        { "velocidad", "Velocidad", 2.0f, 0.1f, 20.0f },
        { "drywet", "DryWet", 50.0f, 0.0f, 100.0f },
        { "tipodistorsion", "TipoDistorsion", 0.0f, 0.0f, 3.0f },
        { "tipolfo", "TipoLFO", 0.0f, 0.0f, 5.0f },
        { "lfoboton", "LFOBoton", 1.0f, 0.0f, 1.0f },
        { "distorsionBoton", "DistorsionBoton", 1.0f, 0.0f, 1.0f },
        { "oversampling", "Oversampling", 0.0f, 0.0f, 1.0f },
        { "skin", "Skin", 0.0f, 0.0f, 1.0f },
        { "size", "Size", 1.0f, 0.0f, 4.0f },
    };

    using ParameterLayoutTest = ProcessorFixture;
}

TEST_F (ParameterLayoutTest, HostSeesElevenParametersInOrderWithTheirDefaults)
{
    const auto& parameters = processor->getParameters();
    // Stops here on a different count, since the loop below indexes the table with positions from
    // the processor's list.
    ASSERT_EQ (parameters.size(), (int) std::size (expectedParameters));

    for (int i = 0; i < parameters.size(); ++i)
    {
        const auto& expected = expectedParameters[i];
        auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (parameters[i]);
        ASSERT_NE (parameter, nullptr);
        SCOPED_TRACE (expected.id);

        EXPECT_EQ (parameter->getParameterID(), expected.id);
        EXPECT_EQ (parameter->getName (100), expected.name);
        EXPECT_EQ (parameter->getVersionHint(), 0);
        EXPECT_TRUE (parameter->isAutomatable());
        EXPECT_FALSE (parameter->isMetaParameter());
        EXPECT_TRUE (parameter->getLabel().isEmpty());

        // The first check reads the value the new processor starts with, the second the default a
        // host would reset to. The latter is normalised and has to be converted back: for
        // "volumen" 0 in -60 to 24 is 60 / 84, about 0.714.
        EXPECT_FLOAT_EQ (rawValue (expected.id), expected.defaultValue);
        EXPECT_FLOAT_EQ (parameter->convertFrom0to1 (parameter->getDefaultValue()), expected.defaultValue);
        EXPECT_FLOAT_EQ (parameter->convertFrom0to1 (0.0f), expected.minimum);
        EXPECT_FLOAT_EQ (parameter->convertFrom0to1 (1.0f), expected.maximum);
    }
}

TEST_F (ParameterLayoutTest, FloatsAreLinearWithHundredthSteps)
{
    // With a skew of 1 the middle of the range has to map to 0.5. For "velocidad" that middle is
    // 0.1 + 0.5 * 19.9 = 10.05, and (10.05 - 0.1) / 19.9 gives 0.5 again. A skewed range would
    // move it away from there.
    for (auto* id : { "volumen", "distorsion", "velocidad", "drywet" })
    {
        SCOPED_TRACE (id);
        auto* parameter = dynamic_cast<juce::AudioParameterFloat*> (processor->parameterTree.getParameter (id));
        ASSERT_NE (parameter, nullptr);
        EXPECT_FLOAT_EQ (parameter->range.interval, 0.01f);
        EXPECT_FLOAT_EQ (parameter->range.skew, 1.0f);
        // The middle of every range lies on the 0.01 grid, so it maps to exactly half way.
        EXPECT_NEAR (parameter->convertTo0to1 (parameter->range.start + 0.5f * parameter->range.getRange().getLength()),
                     0.5f, 1.0e-6f);
    }

    // Outside values are held at the range ends.
    setParameter ("velocidad", 0.01f);
    EXPECT_FLOAT_EQ (rawValue ("velocidad"), 0.1f);
    setParameter ("velocidad", 50.0f);
    EXPECT_FLOAT_EQ (rawValue ("velocidad"), 20.0f);
    setParameter ("volumen", -100.0f);
    EXPECT_FLOAT_EQ (rawValue ("volumen"), -60.0f);
    setParameter ("volumen", 30.0f);
    EXPECT_FLOAT_EQ (rawValue ("volumen"), 24.0f);
}

TEST_F (ParameterLayoutTest, AccentedChoiceTextsAreDecodedAsUtf8)
{
    auto* parameter = dynamic_cast<juce::AudioParameterChoice*> (processor->parameterTree.getParameter ("tipodistorsion"));
    ASSERT_NE (parameter, nullptr);

    // Read byte by byte, "Metálica" would be nine characters with a stray "Ã".
    EXPECT_EQ (parameter->choices[0].length(), 8);
    // Indexing counts characters, not bytes: the pair c3 a1 in UTF-8 is the one character U+00E1,
    // at index 3.
    EXPECT_EQ (parameter->choices[0][3], (juce::juce_wchar) 0xe1);
    EXPECT_EQ (parameter->choices[1].length(), 18);
    EXPECT_EQ (parameter->choices[1][13], (juce::juce_wchar) 0xf3);
}

TEST_F (ParameterLayoutTest, ChoicesKeepTheirTextsInEveryLanguage)
{
    // A hex escape runs on over every hex digit that follows. The letters after these escapes, "l"
    // and "g", are none, so the literals need no split.
    const std::pair<const char*, juce::StringArray> choices[] = {
        { "tipodistorsion", { juce::String (juce::CharPointer_UTF8 ("Met\xc3\xa1lica")),
                              juce::String (juce::CharPointer_UTF8 ("Desgaste anal\xc3\xb3gico")),
                              "Saturado", "Cambio de juego" } },
        { "tipolfo", { "Sinusoidal", "Cuadrada", "Diente de Sierra", "Triangular", "Rayado", "No tan loco" } },
        { "size", { "70%", "100%", "130%", "150%", "200%" } },
    };

    for (const auto& [id, texts] : choices)
    {
        SCOPED_TRACE (id);
        auto* parameter = dynamic_cast<juce::AudioParameterChoice*> (processor->parameterTree.getParameter (id));
        ASSERT_NE (parameter, nullptr);
        EXPECT_EQ (parameter->choices, texts);

        // Every normalised value lands on a whole index.
        for (float normalised = 0.0f; normalised <= 1.0f; normalised += 0.07f)
        {
            // A step of 0.07 moves the longest list, with last index 5, by 0.35 of an index, so no
            // entry is skipped. There 0.07 gives 0.35 and lands on 0, while 0.14 gives 0.7 and
            // lands on 1.
            parameter->setValueNotifyingHost (normalised);
            const auto index = rawValue (id);
            EXPECT_EQ (index, std::floor (index));
            EXPECT_GE (index, 0.0f);
            EXPECT_LE (index, (float) (texts.size() - 1));
        }
    }
}
