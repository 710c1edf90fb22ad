/*
 * Checks the state blob exchanged with the host: its exact bytes, what a restore takes from it,
 * and which data it must refuse without changing anything. A blob is the mark VC2!, a count of
 * four bytes, the XML text in UTF-8 and a closing zero byte. The text carries every parameter and
 * the preset name, so most tests change the processor, take a blob with state(), restore some
 * other blob and compare whole blobs. Whether the preset came from a file is not part of the text
 * and has to be checked separately.
 */
#include "processor/OndariAudioProcessor.h"
#include "processor/ParameterIds.h"
#include "processor/PresetManager.h"
#include "tests/support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <thread>

namespace
{
    // The numbers are normalised 0..1 values, not parameter units. Spacing and attribute order
    // count, because the first test compares every byte. The literals join into one line, so each
    // continuation starts with the space that separates its attributes.
    const char* const defaultStateText =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <Quelto_StateInfo><Quelto_Preset"
        " volumen=\"0.7142857313156128\" distorsion=\"0.25\" velocidad=\"0.0954773873090744\" drywet=\"0.5\""
        " tipodistorsion=\"0.0\" tipolfo=\"0.0\" lfoboton=\"1.0\" distorsionBoton=\"1.0\" oversampling=\"0.0\""
        " skin=\"0.0\" size=\"0.25\"><preset_name name=\"Init\"/></Quelto_Preset></Quelto_StateInfo>";

    // Lists every parameter of the default state, so that a test can write the same text into all
    // of them at once.
    const std::array<const char*, 11> allIds { ParameterIds::volumen, ParameterIds::distorsion,
                                               ParameterIds::velocidad, ParameterIds::drywet,
                                               ParameterIds::tipodistorsion, ParameterIds::tipolfo,
                                               ParameterIds::lfoboton, ParameterIds::distorsionBoton,
                                               ParameterIds::oversampling, ParameterIds::skin,
                                               ParameterIds::size };

    // The framework's blob around a document text, with the count of the bytes that follow.
    juce::MemoryBlock blobFromBytes (const std::string& text)
    {
        // The count covers the text alone, not the header or the closing zero: 338 bytes of text
        // give a blob of 8 + 338 + 1 = 347. A std::string is taken so that bytes which are not
        // valid UTF-8 arrive unchanged.
        juce::MemoryOutputStream out;
        out.write ("VC2!", 4);
        out.writeInt ((int) text.size());
        out.write (text.data(), text.size());
        out.writeByte (0);
        return out.getMemoryBlock();
    }

    juce::MemoryBlock blobFromText (const juce::String& text)
    {
        // toStdString yields UTF-8, so the count is in bytes even when a character takes several.
        return blobFromBytes (text.toStdString());
    }

    juce::MemoryBlock blobFromDocument (const juce::String& rootContent)
    {
        // Leaves out the XML declaration, so the tests built on this also rely on a restore
        // working without one.
        return blobFromText ("<Quelto_StateInfo>" + rootContent + "</Quelto_StateInfo>");
    }

    class StateDocumentTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // The temporary home is created before the processor and removed after it, so it is in
            // place for the processor's whole life.
            home = std::make_unique<TemporaryHome>();
            processor = std::make_unique<OndariAudioProcessor>();
        }

        void TearDown() override
        {
            processor.reset();
            home.reset();
        }

        PresetManager& presets() { return *processor->presetManager; }

        // The pointer is not checked, so the ID must belong to an existing parameter.
        juce::RangedAudioParameter& parameter (const char* id) { return *processor->parameterTree.getParameter (id); }
        float value (const char* id) { return parameter (id).getValue(); }
        void setValue (const char* id, float normalised) { parameter (id).setValueNotifyingHost (normalised); }

        static juce::MemoryBlock stateOf (OndariAudioProcessor& p)
        {
            juce::MemoryBlock block;
            p.getStateInformation (block);
            return block;
        }

        juce::MemoryBlock state() { return stateOf (*processor); }

        void restore (const juce::MemoryBlock& block)
        {
            processor->setStateInformation (block.getData(), (int) block.getSize());
        }

        // A state away from the defaults on every parameter, the two interface parameters included.
        void changeEverything()
        {
            // Some tests rely on these numbers: the one on missing attributes expects volumen at
            // 0.1 and drywet at 0.3 afterwards.
            setValue (ParameterIds::volumen, 0.1f);
            setValue (ParameterIds::distorsion, 0.9f);
            setValue (ParameterIds::velocidad, 0.5f);
            setValue (ParameterIds::drywet, 0.3f);
            setValue (ParameterIds::tipodistorsion, 1.0f);
            setValue (ParameterIds::tipolfo, 0.4f);
            setValue (ParameterIds::lfoboton, 0.0f);
            setValue (ParameterIds::distorsionBoton, 0.0f);
            setValue (ParameterIds::oversampling, 1.0f);
            setValue (ParameterIds::skin, 1.0f);
            setValue (ParameterIds::size, 1.0f);
            // Sets only the name. No file is written and the file flag stays as it was.
            presets().currentName = "Changed";
        }

        std::unique_ptr<TemporaryHome> home;
        std::unique_ptr<OndariAudioProcessor> processor;
    };
}

TEST_F (StateDocumentTest, NewInstanceWritesTheDefaultBlobByteForByte)
{
    const juce::String text (defaultStateText);
    ASSERT_EQ (text.getNumBytesAsUTF8(), 338u);

    juce::MemoryBlock expected;
    expected.append ("VC2!", 4);
    // The count is stored with its lowest byte first: 0x152 is 338.
    const unsigned char count[] = { 0x52, 0x01, 0x00, 0x00 };
    expected.append (count, 4);
    expected.append (text.toRawUTF8(), 338);
    // The closing zero byte is part of the blob but not of the count.
    expected.append ("\0", 1);
    ASSERT_EQ (expected.getSize(), 347u);

    // Whatever the block held before is replaced.
    juce::MemoryBlock block (1000, true);
    processor->getStateInformation (block);

    ASSERT_EQ (block.getSize(), 347u);
    EXPECT_EQ (block, expected) << block.toString();
}

TEST_F (StateDocumentTest, DefaultBlobRestoresToTheSameState)
{
    const auto before = state();
    restore (before);

    EXPECT_EQ (state(), before);
    EXPECT_EQ (presets().getCurrentPresetName(), "Init");
    // The comparison is exact, so a decimal such as 0.7142857313156128 must read back to the very
    // float it was printed from.
    for (auto* p : processor->getParameters())
        EXPECT_EQ (p->getValue(), p->getDefaultValue()) << p->getName (32);
}

TEST_F (StateDocumentTest, ChangedStateMovesToAnotherInstanceWithoutItsFileFlag)
{
    changeEverything();
    const auto saved = state();

    // The second instance starts from the defaults, so everything that matches afterwards came
    // through the blob.
    OndariAudioProcessor other;
    other.setStateInformation (saved.getData(), (int) saved.getSize());

    EXPECT_EQ (stateOf (other), saved);
    EXPECT_EQ (other.presetManager->getCurrentPresetName(), "Changed");
    // The name alone does not make the restored state a file preset.
    EXPECT_FALSE (other.presetManager->isFilePreset());
    EXPECT_EQ (other.parameterTree.getRawParameterValue (ParameterIds::skin)->load(), 1.0f);
    // The raw value is in parameter units: the normalised 1.0 of size corresponds to 4.
    EXPECT_EQ (other.parameterTree.getRawParameterValue (ParameterIds::size)->load(), 4.0f);

    // A host restore leaves a set flag and the current file alone too.
    ASSERT_TRUE (other.presetManager->savePresetAs ("Stored"));
    const auto storedFile = other.presetManager->currentFile;
    const auto defaults = blobFromText (defaultStateText);
    // After this the name and the file no longer belong together: the name is Init while the
    // current file is still the stored one.
    other.setStateInformation (defaults.getData(), (int) defaults.getSize());
    EXPECT_TRUE (other.presetManager->isFilePreset());
    EXPECT_EQ (other.presetManager->currentFile, storedFile);
    EXPECT_EQ (other.presetManager->getCurrentPresetName(), "Init");
}

TEST_F (StateDocumentTest, EveryPresetElementIsAppliedInOrder)
{
    // Each child of the root is applied whatever its tag. The second overwrites distorsion and the
    // name, while drywet, which it lacks, keeps the 0.2 of the first.
    restore (blobFromDocument ("<Quelto_Preset distorsion=\"0.1\" drywet=\"0.2\"><preset_name name=\"First\"/></Quelto_Preset>"
                               "<Other distorsion=\"0.7\"><preset_name name=\"Second\"/></Other>"));

    EXPECT_EQ (presets().getCurrentPresetName(), "Second");
    EXPECT_FLOAT_EQ (value (ParameterIds::distorsion), 0.7f);
    EXPECT_FLOAT_EQ (value (ParameterIds::drywet), 0.2f);
}

TEST_F (StateDocumentTest, MissingAttributesKeepTheirValuesAndUnknownOnesAreIgnored)
{
    changeEverything();
    const auto before = state();

    restore (blobFromDocument ("<Quelto_Preset distorsion=\"0.5\" Drywet=\"0.0\" colour=\"1.0\">"
                               "<preset_name name=\"Partial\"/></Quelto_Preset>"));

    EXPECT_EQ (presets().getCurrentPresetName(), "Partial");
    EXPECT_FLOAT_EQ (value (ParameterIds::distorsion), 0.5f);
    // IDs match exactly: "Drywet" is not "drywet".
    EXPECT_FLOAT_EQ (value (ParameterIds::drywet), 0.3f);
    EXPECT_FLOAT_EQ (value (ParameterIds::volumen), 0.1f);

    // Restoring the full state over it brings every parameter back, extra attributes or not.
    auto text = juce::String::fromUTF8 ((const char*) before.getData() + 8, (int) before.getSize() - 9);
    // An unknown attribute in front of the others must not stop the ones after it from being read.
    text = text.replace ("<Quelto_Preset ", "<Quelto_Preset unknown=\"0.5\" ");
    restore (blobFromText (text));
    EXPECT_EQ (state(), before);
}

TEST_F (StateDocumentTest, NameChildIsFoundInAnyCapitalsButTheNameAttributeIsExact)
{
    // Only the tag of the name child is compared without regard to case. Attribute names must
    // match exactly, as the next document shows.
    restore (blobFromDocument ("<Quelto_Preset distorsion=\"0.5\"><PRESET_NAME name=\"Loud\"/></Quelto_Preset>"));
    EXPECT_EQ (presets().getCurrentPresetName(), "Loud");
    EXPECT_FLOAT_EQ (value (ParameterIds::distorsion), 0.5f);

    restore (blobFromDocument ("<Quelto_Preset distorsion=\"0.6\"><preset_name Name=\"Soft\"/></Quelto_Preset>"));
    // A name child without a readable name attribute still counts as present: the parameters are
    // restored and the name becomes "error".
    EXPECT_EQ (presets().getCurrentPresetName(), "error");
    EXPECT_FLOAT_EQ (value (ParameterIds::distorsion), 0.6f);

    // Without a name child nothing of the element is restored.
    restore (blobFromDocument ("<Quelto_Preset distorsion=\"0.9\"><name name=\"X\"/></Quelto_Preset>"));
    // The whole element was skipped, so the name and the 0.6 are still those of the document
    // before.
    EXPECT_EQ (presets().getCurrentPresetName(), "error");
    EXPECT_FLOAT_EQ (value (ParameterIds::distorsion), 0.6f);
}

TEST_F (StateDocumentTest, DataThatYieldsNoDocumentChangesNothing)
{
    changeEverything();
    const auto before = state();
    // The valid blob holds the defaults while the processor is in the changed state, so a case
    // that is accepted by mistake shows up as a difference.
    const auto valid = blobFromText (defaultStateText);
    const auto offsetOfName = std::string (static_cast<const char*> (valid.getData()), valid.getSize()).find ("Init");

    // Works on a copy, so each case differs from the valid blob in one byte only.
    auto withByte = [&valid] (size_t offset, unsigned char byte)
    {
        auto copy = valid;
        static_cast<unsigned char*> (copy.getData())[offset] = byte;
        return copy;
    };

    // Byte 7 is the highest of the count, so 0x80 there makes it negative. Eight bytes are a
    // header without text, and 200 bytes end before the elements close. The zero at 120 lies
    // inside the text. 0xc3 announces one more byte, but the letter i follows it; 0xf0 announces
    // three more, but only the closing zero is left.
    const std::vector<std::pair<const char*, juce::MemoryBlock>> cases {
        { "empty", {} },
        { "eight bytes", juce::MemoryBlock (valid.getData(), 8) },
        { "wrong magic", withByte (0, 'W') },
        { "zero count", [&] { auto c = valid; std::memset (static_cast<char*> (c.getData()) + 4, 0, 4); return c; }() },
        { "negative count", withByte (7, 0x80) },
        { "truncated", juce::MemoryBlock (valid.getData(), 200) },
        { "not XML", blobFromText ("this is no document") },
        { "unclosed root", blobFromText ("<Quelto_StateInfo><Quelto_Preset/>") },
        { "zero byte inside", withByte (120, 0) },
        // The framework's parser would never end.
        { "text after an instruction", blobFromDocument ("<Quelto_Preset distorsion=\"0.5\"><preset_name name=\"x\"/>"
                                                         "<?note?>text</Quelto_Preset>") },
        // No XML name starts with a digit; the framework's parser takes it and then fails its own check.
        { "name starting with a digit", blobFromDocument ("<Quelto_Preset 9x=\"1\" distorsion=\"0.5\">"
                                                          "<preset_name name=\"x\"/></Quelto_Preset>") },
        // Not UTF-8: the framework's parser would run past the end of the text.
        { "broken UTF-8 in a name", withByte (offsetOfName + 1, 0xc3) },
        { "lead byte at the end", blobFromBytes (std::string (defaultStateText) + "\xf0") },
    };

    // The state is not reset between cases. Each must leave it untouched, so one snapshot serves
    // for all of them.
    for (const auto& [label, data] : cases)
    {
        processor->setStateInformation (data.getData(), (int) data.getSize());
        EXPECT_EQ (state(), before) << label;
        EXPECT_EQ (presets().getCurrentPresetName(), "Changed") << label;
    }

    // A null pointer must be refused even though the size given with it is that of a valid blob.
    processor->setStateInformation (nullptr, 347);
    EXPECT_EQ (state(), before);
}

TEST_F (StateDocumentTest, CountBeyondTheDataReadsTheBytesPresent)
{
    changeEverything();
    auto blob = blobFromText (defaultStateText);
    // Byte 5 is the second of the count, so the count becomes 0x7f52, or 32594, while only 338
    // bytes of text follow. The reader has to stop at the end of the data.
    static_cast<unsigned char*> (blob.getData())[5] = 0x7f;

    restore (blob);
    EXPECT_EQ (state(), blobFromText (defaultStateText));
}

TEST_F (StateDocumentTest, NamesWithMarkupCharactersSurviveARoundTrip)
{
    // The literal with the accented letter is split because a hex escape takes in every hex digit
    // after it, and the a that follows would become part of the number.
    const std::vector<juce::String> names { "Rock & Roll", "<Lead>", "Say \"hi\"",
                                            juce::String (juce::CharPointer_UTF8 ("Se\xc3\xb1" "al")),
                                            "a'b\tc\nd", "" };

    for (const auto& name : names)
    {
        presets().currentName = name;
        const auto saved = state();
        // Cuts the text out of the blob: it starts after the 8 header bytes, and 9 bytes fall away
        // in all, the header and the closing zero.
        const auto text = juce::String::fromUTF8 ((const char*) saved.getData() + 8, (int) saved.getSize() - 9);
        // The text is written on a single line, so a line break in a name has to appear as a
        // character reference.
        EXPECT_FALSE (text.containsChar ('\n')) << name;

        // Another name is set first, so that the expected one can only come from the restore.
        presets().currentName = "Other";
        restore (saved);
        EXPECT_EQ (presets().getCurrentPresetName(), name);
    }

    presets().currentName = juce::CharPointer_UTF8 ("\xc3\xb1 & < \"");
    const auto saved = state();
    const auto text = juce::String::fromUTF8 ((const char*) saved.getData() + 8, (int) saved.getSize() - 9);
    // Characters outside ASCII are written as decimal references: the bytes c3 b1 are U+00F1,
    // which is 241.
    EXPECT_TRUE (text.contains ("name=\"&#241; &amp; &lt; &quot;\"")) << text;
}

TEST_F (StateDocumentTest, OutOfRangeAndNonNumericValuesEndWithinTheRange)
{
    struct Case { const char* text; float expected; };
    // Expected values are normalised. Numbers beyond the range are limited to 0 or 1, text without
    // a number and "nan" count as 0, and a leading number is used whatever follows it. Exponents
    // such as 3000000000 do not fit into a 32-bit int and must still end at the right limit.
    const Case cases[] { { "5", 1.0f }, { "-3", 0.0f }, { "1e400", 1.0f }, { "-1e400", 0.0f },
                         { "abc", 0.0f }, { "nan", 0.0f }, { "", 0.0f }, { "0.25xyz", 0.25f },
                         { " 0.5", 0.5f }, { "2.5e-1", 0.25f }, { "1e3000000000", 1.0f }, { "1e-3000000000", 0.0f },
                         { "-1e3000000000", 0.0f }, { "0.5e000000000000", 0.5f } };

    for (const auto& c : cases)
    {
        juce::String attributes;
        for (auto* id : allIds)
            attributes << " " << id << "=\"" << c.text << "\"";

        restore (blobFromDocument ("<Quelto_Preset" + attributes + "><preset_name name=\"x\"/></Quelto_Preset>"));

        for (auto* id : allIds)
        {
            const auto v = value (id);
            // A NaN fails both comparisons, so the pair rejects it as well as values outside the
            // range.
            EXPECT_GE (v, 0.0f) << id << " " << c.text;
            EXPECT_LE (v, 1.0f) << id << " " << c.text;
        }

        // Only distorsion and lfoboton are compared with the exact number; the other parameters
        // are checked for their range alone.
        EXPECT_FLOAT_EQ (value (ParameterIds::distorsion), c.expected) << c.text;
        // A switch keeps what it is given, so the value must have been limited before it got there.
        EXPECT_EQ (value (ParameterIds::lfoboton), c.expected) << c.text;
    }
}

TEST_F (StateDocumentTest, LongNumbersAreReadAsTheFrameworkReadsThem)
{
    // Every integer digit counts: 25 followed by 20 000 zeros, times ten to the -20 002nd, is 0.25.
    const auto zeros = juce::String::repeatedString ("0", 20000);
    struct Case { juce::String text; float expected; };
    // A 1 and 20 000 zeros is 10^20000, so e-20001 leaves 0.1. In the third case the .5 after the
    // point is far too small to matter. The exponent 2147483000 still fits into an int, but with
    // the 20 000 digits added it is 2147503000, which does not.
    const Case cases[] { { "1" + zeros + "e-20001", 0.1f }, { "25" + zeros + "e-20002", 0.25f },
                         { " +5" + zeros + ".5e-20001", 0.5f },
                         // Exponents past the range of the framework's int, alone or with the digits' scale.
                         { "1" + zeros + "e-99999999999", 0.0f }, { "1" + zeros + "e2147483000", 1.0f },
                         { "-1" + zeros + "e2147483000", 0.0f } };

    for (const auto& c : cases)
    {
        juce::String attributes;
        for (auto* id : allIds)
            attributes << " " << id << "=\"" << c.text << "\"";

        restore (blobFromDocument ("<Quelto_Preset" + attributes + "><preset_name name=\"x\"/></Quelto_Preset>"));

        // Shows both ends of the number only, since the full text would fill a failure message
        // with 20 000 zeros.
        const auto shown = c.text.substring (0, 12) + "..." + c.text.getLastCharacters (12);
        EXPECT_FLOAT_EQ (value (ParameterIds::distorsion), c.expected) << shown;
        EXPECT_EQ (value (ParameterIds::lfoboton), c.expected) << shown;
    }
}

TEST_F (StateDocumentTest, AStateOfLongNumbersRestoresItsValues)
{
    changeEverything();
    const auto saved = state();

    // Each value, and one attribute no parameter reads, followed by 100 000 zeros that change nothing.
    auto document = juce::AudioProcessor::getXmlFromBinary (saved.getData(), (int) saved.getSize());
    // The element belongs to the document, so the document must outlive its use here.
    auto* preset = document->getChildByName ("Quelto_Preset");
    preset->setAttribute ("unknown", 0.5);
    const auto zeros = juce::String::repeatedString ("0", 100000);

    // Appending zeros keeps a value only if it has a decimal point: 0.5 stays 0.5, whereas 1 would
    // become a huge number. Setting an attribute that exists replaces its value, so the number of
    // attributes does not change during the loop.
    for (int i = 0; i < preset->getNumAttributes(); ++i)
        preset->setAttribute (preset->getAttributeName (i), preset->getAttributeValue (i) + zeros);

    OndariAudioProcessor other;
    juce::MemoryBlock stretched;
    juce::AudioProcessor::copyXmlToBinary (*document, stretched);
    // Eleven parameters and the unknown attribute with 100 000 zeros each make 1 200 000 bytes
    // before any markup. This confirms that the zeros really reached the blob.
    ASSERT_GT (stretched.getSize(), 1200000u);
    other.setStateInformation (stretched.getData(), (int) stretched.getSize());

    EXPECT_EQ (stateOf (other), saved);
}

TEST_F (StateDocumentTest, DocumentsNestedDeeperThanAStateAreIgnored)
{
    changeEverything();
    const auto before = state();

    // Each would set "distorsion" and the name, were it read.
    const juce::String preset ("<Quelto_Preset distorsion=\"0.5\">");
    // The tag is left open on purpose, so that a case can close it or put text and further
    // elements behind it.
    const juce::String name ("<preset_name name=\"Deep\"");
    const juce::String end ("</preset_name></Quelto_Preset>");
    // A reader that calls itself for each level could run out of stack at this depth, so the
    // document has to be refused before it is parsed that way.
    const int levels = 100000;

    // A state has three levels: root, preset and name. Each case puts an element on a fourth. A
    // walk that ends a tag at the quoted /> would place x one level too high. One that opens a
    // comment inside a value would skip everything up to the quoted -->, and one that pairs the
    // apostrophes in text would miss the x between them.
    const std::vector<std::pair<const char*, juce::String>> cases {
        { "one level more", preset + name + "><x/>" + end },
        { "100 000 levels", preset + name + ">" + juce::String::repeatedString ("<x>", levels)
                                + juce::String::repeatedString ("</x>", levels) + end },
        // Markup that would hide an element from a walk that reads it too simply.
        { "empty-tag end in a value", preset + "<preset_name name=\"/>\"><x/>" + end },
        { "comment opened in a value",
          "<Quelto_Preset note=\"<!--\" distorsion=\"0.5\">" + name + "><x note=\"-->\"/>" + end },
        { "quotes in text", preset + name + ">it's<x/>'" + end },
        { "gap after the bracket", preset + name + ">< <!-- gap --> x/>" + end },
        // The framework parses a reference it does not know as markup.
        { "element in a reference", preset + name + ">&<x/>;" + end },
    };

    for (const auto& [label, rootContent] : cases)
    {
        // Refusal covers the whole document: neither the distorsion value nor the name, both at
        // permitted levels, may be applied.
        restore (blobFromDocument (rootContent));
        EXPECT_EQ (state(), before) << label;
        EXPECT_EQ (presets().getCurrentPresetName(), "Changed") << label;
    }
}

TEST_F (StateDocumentTest, MarkupOutsideTheElementsIsNoNesting)
{
    // Five tags that are never closed. Counted as elements they would exceed the permitted depth,
    // but in the places below they are mere characters.
    const juce::String deep ("<a><b><c><d><e>");
    const juce::String text (defaultStateText);

    struct Case { const char* label; juce::String text; juce::String name; };
    // The first case uses the tags as the preset name itself, so it expects them back unchanged.
    // The others only surround the default state with them and expect Init.
    const Case cases[] {
        { "quoted value", text.replace ("name=\"Init\"", "name='" + deep + "'"), deep },
        { "comment", text.replace ("<preset_name", "<!-- " + deep + " --><preset_name"), "Init" },
        { "CDATA section", text.replace ("<preset_name", "<![CDATA[" + deep + "]]><preset_name"), "Init" },
        { "processing instruction", text.replace ("<preset_name", "<?note " + deep + "?><preset_name"), "Init" },
        { "declaration", text.replace ("encoding=\"UTF-8\"", "encoding=\"UTF-8\" note=\"" + deep + "\""), "Init" },
    };

    for (const auto& c : cases)
    {
        // Moves everything away from the defaults again, since the case before has just restored
        // them.
        changeEverything();
        restore (blobFromText (c.text));

        EXPECT_EQ (presets().getCurrentPresetName(), c.name) << c.label;
        for (auto* p : processor->getParameters())
            EXPECT_EQ (p->getValue(), p->getDefaultValue()) << c.label << " " << p->getName (32);
    }
}

TEST_F (StateDocumentTest, DocumentsOfFarMoreNamesThanAStateAreIgnored)
{
    changeEverything();
    const auto before = state();

    // Builds 2000 different names, a0 to a1999. A state has 15 names of elements and attributes. A
    // single unknown attribute is ignored, but this many make the whole document void, its valid
    // distorsion value included.
    juce::String attributes;
    for (int i = 0; i < 2000; ++i)
        attributes << " a" << i << "=\"1\"";

    restore (blobFromDocument ("<Quelto_Preset distorsion=\"0.5\"" + attributes
                               + "><preset_name name=\"Many\"/></Quelto_Preset>"));
    EXPECT_EQ (state(), before);
}

TEST_F (StateDocumentTest, RandomBytesNeverCrashAndChangeNothingUnlessTheyParse)
{
    changeEverything();
    const auto valid = state();
    // The fixed seed makes each run the same, so the case number in a failure message is enough to
    // find the data again.
    juce::Random random (20240611);
    int parsed = 0;

    // Of the 4000 rounds 1000 are noise, 1000 have a valid mark and 2000 start from a good state.
    for (int i = 0; i < 4000; ++i)
    {
        juce::MemoryBlock data;

        switch (i % 4)
        {
            case 0: // plain noise
                data.setSize ((size_t) random.nextInt (64));
                random.fillBitsRandomly (data.getData(), data.getSize());
                break;

            case 1: // a header the reader accepts, followed by noise
                // At least 8 bytes, so that the mark and the byte set at index 7 fit. The noise
                // after the header can be empty.
                data.setSize (8 + (size_t) random.nextInt (64));
                random.fillBitsRandomly (data.getData(), data.getSize());
                std::memcpy (data.getData(), "VC2!", 4);
                // With its highest byte zero the count cannot be negative and stays below 2^24.
                static_cast<unsigned char*> (data.getData())[7] = 0;
                break;

            default: // a good state with a few bytes changed or cut off
                data = valid;
                // Makes one to three replacements at random places. They can hit the same place
                // twice or write the value already there.
                for (int flips = 1 + random.nextInt (3); --flips >= 0;)
                    static_cast<unsigned char*> (data.getData())[random.nextInt ((int) data.getSize())] = (unsigned char) random.nextInt (256);
                // About half of these states are also cut, to anything from no bytes at all to one
                // less than the full size.
                if (random.nextBool())
                    data.setSize ((size_t) random.nextInt ((int) data.getSize()));
                break;
        }

        // Taken anew in each round, because a round whose data parses may change the state for the
        // next.
        const auto before = state();
        const auto beforeName = presets().getCurrentPresetName();
        processor->setStateInformation (data.getData(), (int) data.getSize());

        // The parser decides which rule applies. Without a document nothing may change; with one,
        // the state may or may not change, but each value must stay within 0..1.
        if (PresetManager::parseStateBlob (data.getData(), (int) data.getSize()) == nullptr)
        {
            ASSERT_EQ (state(), before) << "case " << i;
            ASSERT_EQ (presets().getCurrentPresetName(), beforeName) << "case " << i;
        }
        else
        {
            ++parsed;
            for (auto* p : processor->getParameters())
                ASSERT_TRUE (p->getValue() >= 0.0f && p->getValue() <= 1.0f) << "case " << i;
        }
    }

    // The mutated states must reach the document reader, or the test would only exercise the header check.
    EXPECT_GT (parsed, 100);
}

TEST_F (StateDocumentTest, AStateTakenDuringAHostRestoreIsNeverHalfApplied)
{
    // A and B differ in two parameters and in the name, so a snapshot taken halfway through a
    // restore, say distorsion from A and drywet from B, equals neither.
    setValue (ParameterIds::distorsion, 0.25f);
    setValue (ParameterIds::drywet, 0.25f);
    presets().currentName = "A";
    const auto stateA = state();
    setValue (ParameterIds::distorsion, 0.75f);
    setValue (ParameterIds::drywet, 0.75f);
    presets().currentName = "B";
    const auto stateB = state();

    std::atomic<bool> done { false };
    // Captures by reference, so the thread must be joined before the blobs and the flag go out of
    // scope.
    std::thread host ([&]
    {
        // The processor is left in state B, so starting with A makes the very first restore a real
        // change.
        for (int i = 0; i < 2000; ++i)
            restore ((i % 2) == 0 ? stateA : stateB);
        done = true;
    });

    int checked = 0;
    // The second condition guarantees at least one snapshot even if the other thread has finished
    // before this loop begins.
    while (! done || checked == 0)
    {
        const auto snapshot = state();
        ++checked;
        if (snapshot != stateA && snapshot != stateB)
        {
            // Reports without returning, and the loop is then left by break. A fatal assertion
            // would leave the function with the thread still joinable, and its destructor would
            // end the program.
            ADD_FAILURE() << "mixed state: " << snapshot.toString();
            break;
        }
    }

    host.join();
}
