/*
 * Builds a list of labelled byte blocks for feeding to a state loader, each broken in its framing,
 * its XML or its values. Text grows from the inside out: attributes go into presetElement, its
 * result into document, and that into framed, which adds the header and yields the block. The
 * framing faults start from one usable document instead, and either truncate it or give it a
 * header that disagrees with its text. malformedStates is the only function visible outside, and
 * it returns the same blocks on each call, because its random source has a fixed seed.
 */
#include "tests/support/MalformedStates.h"
#include "processor/ParameterIds.h"

#include <initializer_list>
#include <iterator>
#include <string>

namespace
{
    // usableText pairs this list by position with its own array of values, and its loop runs to
    // the length of this list. An id added here therefore needs a value there at the same place.
    const char* const parameterIds[] = { ParameterIds::volumen, ParameterIds::distorsion, ParameterIds::velocidad,
                                         ParameterIds::drywet, ParameterIds::tipodistorsion, ParameterIds::tipolfo,
                                         ParameterIds::lfoboton, ParameterIds::distorsionBoton,
                                         ParameterIds::oversampling, ParameterIds::skin, ParameterIds::size };

    // As a namespace-scope object this is constructed during static initialisation, so
    // malformedStates must not be called from another file's static initialiser, which may run
    // first.
    const juce::String declaration ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> ");

    // The framework's binary framing: magic, a little-endian count of the text bytes, the text, a zero.
    juce::MemoryBlock framed (const char* magic, juce::uint32 count, const void* text, size_t textSize, bool terminated = true)
    {
        // The count in the header and the number of bytes written are separate arguments, so that
        // a caller can make them disagree.
        juce::MemoryOutputStream out;
        out.write (magic, 4);
        // The cast keeps the bit pattern: 0xffffffff is written as four FF bytes, which a signed
        // reader sees as -1.
        out.writeInt ((int) count);
        out.write (text, textSize);
        // The zero is not part of the count: ten bytes of text with a true count of 10 give a
        // block of 4 + 4 + 10 + 1 = 19 bytes.
        if (terminated)
            out.writeByte (0);
        return out.getMemoryBlock();
    }

    juce::MemoryBlock framed (const juce::String& text)
    {
        // Both sizes are UTF-8 bytes, not characters, so text outside ASCII still gets a true
        // count.
        return framed ("VC2!", (juce::uint32) text.getNumBytesAsUTF8(), text.toRawUTF8(), text.getNumBytesAsUTF8());
    }

    // Takes a std::string because that carries its own length and arbitrary bytes; invalid UTF-8
    // and a zero in the middle of the text reach the block unchanged.
    juce::MemoryBlock framedBytes (const std::string& bytes)
    {
        return framed ("VC2!", (juce::uint32) bytes.size(), bytes.data(), bytes.size());
    }

    juce::String document (const juce::String& rootContent, const juce::String& rootTag = "Quelto_StateInfo")
    {
        return declaration + "<" + rootTag + ">" + rootContent + "</" + rootTag + ">";
    }

    // The attributes follow the tag name directly, so a non-empty string must begin with a space.
    // Passing children replaces the default name element rather than adding to it.
    juce::String presetElement (const juce::String& attributes, const juce::String& children = "<preset_name name=\"Fuzz\"/>")
    {
        return "<Quelto_Preset" + attributes + ">" + children + "</Quelto_Preset>";
    }

    // The value goes in unescaped, so a quote or an angle bracket in it would change the
    // document's structure instead of testing a value.
    juce::String everyParameterAt (const juce::String& value)
    {
        juce::String attributes;
        for (const auto* id : parameterIds)
            attributes << " " << id << "=\"" << value << "\"";
        return attributes;
    }

    // A document the processor takes as it is, with values away from the defaults: the base that the
    // framing faults below damage.
    juce::String usableText()
    {
        juce::String attributes;
        // Matched by position with parameterIds: 0.3 goes to volumen, 0.6666667 to tipodistorsion
        // and 0.75 to size.
        const float values[] = { 0.3f, 0.9f, 0.5f, 0.8f, 0.6666667f, 0.4f, 1.0f, 1.0f, 1.0f, 1.0f, 0.75f };
        for (size_t i = 0; i < std::size (parameterIds); ++i)
            attributes << " " << parameterIds[i] << "=\"" << values[i] << "\"";
        return document (presetElement (attributes));
    }

    // Keeps the first size bytes; a size beyond the end yields the whole block.
    juce::MemoryBlock cut (const juce::MemoryBlock& block, size_t size)
    {
        return { block.getData(), juce::jmin (size, block.getSize()) };
    }
}

std::vector<MalformedState> malformedStates()
{
    // The text is kept beside its framed form because the header faults below frame the same bytes
    // again with a false magic or count.
    const auto text = usableText();
    const auto textSize = text.getNumBytesAsUTF8();
    const auto usable = framed (text);

    // The cut positions include the 8 header bytes: cutting at 20 leaves 12 characters of text,
    // ending at "versio", and dropping the last 3 bytes removes the zero, the closing bracket and
    // the final letter of the root's name. A count of 10 likewise ends inside the declaration, at
    // "vers". The zero byte is added as a one-character std::string, since a plain literal would
    // end there.
    std::vector<MalformedState> states {
        { "empty", {} },
        { "magic only", cut (usable, 4) },
        { "header only", cut (usable, 8) },
        { "cut inside the declaration", cut (usable, 20) },
        { "cut in the middle of the document", cut (usable, usable.getSize() / 2) },
        { "cut before the closing tag ends", cut (usable, usable.getSize() - 3) },
        { "no terminating zero", framed ("VC2!", (juce::uint32) textSize, text.toRawUTF8(), textSize, false) },
        { "wrong magic", framed ("VC1!", (juce::uint32) textSize, text.toRawUTF8(), textSize) },
        { "magic in lower case", framed ("vc2!", (juce::uint32) textSize, text.toRawUTF8(), textSize) },
        { "count larger than the data", framed ("VC2!", (juce::uint32) textSize + 1000, text.toRawUTF8(), textSize) },
        { "count of the largest int", framed ("VC2!", 0x7fffffffu, text.toRawUTF8(), textSize) },
        { "count with the sign bit set", framed ("VC2!", 0xffffffffu, text.toRawUTF8(), textSize) },
        { "count smaller than the data", framed ("VC2!", (juce::uint32) textSize / 2, text.toRawUTF8(), textSize) },
        { "count inside the declaration", framed ("VC2!", 10, text.toRawUTF8(), textSize) },
        { "count zero", framed ("VC2!", 0, text.toRawUTF8(), textSize) },
        { "text without the framing", { text.toRawUTF8(), textSize } },
        { "text that is no XML", framed ("this is not a state document") },
        { "invalid UTF-8", framedBytes (declaration.toStdString() + "<Quelto_StateInfo><Quelto_Preset volumen=\"\xff\xfe\xc3\"/></Quelto_StateInfo>") },
        { "zero byte inside the text", framedBytes (declaration.toStdString() + "<Quelto_StateInfo><Quelto_Preset volumen=\"1"
                                                     + std::string (1, '\0') + "\"/></Quelto_StateInfo>") },
        { "wrong root", framed (document (presetElement (everyParameterAt ("1")), "Other_StateInfo")) },
        { "empty root", framed (declaration + "<Quelto_StateInfo/>") },
        { "wrong preset element", framed (document ("<Other_Preset" + everyParameterAt ("1") + "><preset_name name=\"Fuzz\"/></Other_Preset>")) },
        { "wrong preset name element", framed (document (presetElement (everyParameterAt ("1"), "<name name=\"Fuzz\"/>"))) },
        { "no preset name", framed (document (presetElement (everyParameterAt ("1"), {}))) },
        { "preset name without its attribute", framed (document (presetElement (everyParameterAt ("1"), "<preset_name/>"))) },
        { "unclosed elements", framed (declaration + "<Quelto_StateInfo><Quelto_Preset" + everyParameterAt ("1") + ">") },
        { "unknown attributes only", framed (document (presetElement (" foo=\"1\" bar=\"nan\""))) },
        { "two preset elements", framed (document (presetElement (everyParameterAt ("0")) + presetElement (everyParameterAt ("1")))) },
        { "long preset name", framed (document (presetElement (everyParameterAt ("0.5"), "<preset_name name=\"" + juce::String::repeatedString ("x", 10000) + "\"/>"))) },
        { "preset name no file can hold", framed (document (presetElement (everyParameterAt ("0.5"), "<preset_name name=\"?&lt;&gt;/\"/>"))) },
    };

    // Gives one state per value, with all parameters set to it at once. The numbers straddle the
    // floating-point limits: 1e39 overflows a float but fits a double, 1e5000 overflows both, and
    // 1e-400 is too small for either.
    for (const auto* value : { "nan", "NaN", "inf", "-inf", "infinity", "1e308", "-1e308", "1e39", "1e-400", "-1", "-0",
                               "2.5", "abc", "", "0x10", " 0.5 ", "1e5000" })
        states.push_back ({ "every parameter at \"" + juce::String (value) + "\"", framed (document (presetElement (everyParameterAt (value)))) });

    // Documents whose size, not their values, is the threat: numbers of many digits, elements nested far
    // deeper than a state's three levels, far more names than a state holds, and a processing instruction
    // followed by text inside an element, on which the framework's parser never returns.
    const auto zeros = juce::String::repeatedString ("0", 20000);
    // The digits and the exponent nearly cancel: 1 followed by 20000 zeros, times 10 to the power
    // -20001, is 0.1. The value itself is ordinary, and only its length is extreme.
    states.push_back ({ "a long mantissa with a long negative exponent",
                        framed (document (presetElement (" volumen=\"1" + zeros + "e-20001\""))) });
    // The parameters hold a plain 0.5, so the long number in an attribute outside parameterIds is
    // the only unusual part.
    states.push_back ({ "an unknown attribute of 160 000 digits",
                        framed (document (presetElement (everyParameterAt ("0.5") + " extra=\"1"
                                                         + juce::String::repeatedString ("0", 160000) + "\""))) });
    // Each opening tag has its closing tag, so the document is well formed and depth is what it
    // tests. These children also replace the preset name element.
    states.push_back ({ "100 000 nested elements",
                        framed (document (presetElement (everyParameterAt ("1"), juce::String::repeatedString ("<x>", 100000)
                                                                               + juce::String::repeatedString ("</x>", 100000)))) });
    // The index makes each name unique; a repeated attribute name would make the document
    // ill-formed XML and so test something else.
    juce::String manyNames;
    for (int i = 0; i < 5000; ++i)
        manyNames << " a" << i << "=\"1\"";
    states.push_back ({ "5000 attributes", framed (document (presetElement (everyParameterAt ("1") + manyNames))) });
    states.push_back ({ "an instruction followed by text", framed (document (presetElement (everyParameterAt ("1"),
                                                                                             "<?x?>text<preset_name name=\"Fuzz\"/>"))) });

    // The fixed seed gives the same noise on every run, so a failure can be reproduced.
    juce::Random random (1);
    juce::MemoryBlock noise (256);
    random.fillBitsRandomly (noise.getData(), noise.getSize());
    // Skips the first 8 bytes of the noise and frames the other 248 with a true count, so the
    // header is consistent and only the text is garbage. The next state uses all 256 bytes, with
    // noise where the header would be.
    states.push_back ({ "noise behind the magic", framed ("VC2!", 248, static_cast<const char*> (noise.getData()) + 8, 248) });
    states.push_back ({ "noise", noise });

    return states;
}
