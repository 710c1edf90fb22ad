#include "processor/PresetManager.h"

#include "processor/StateDocumentScan.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
    const juce::String presetExtension (".qto");
    const juce::String pathSeparator (juce::File::getSeparatorString());

    // The characters a Windows file name cannot hold: removing them keeps every preset directly in the
    // folder and its file readable by the other builds.
    const juce::String charactersNotInFileNames ("\\/:*?\"<>|");

    // The factory presets' names and the names the plug-in gives itself, compared in lower case.
    const juce::StringArray reservedNames { "con cuidado", "escalando", "llamando a casa", "muy simple",
                                            juce::String::fromUTF8 ("sin se\xc3\xb1" "al"), "sube y baja",
                                            "new", "nuevo", "init" };

    juce::String fileNameOf (const juce::String& presetName)
    {
        return presetName.removeCharacters (charactersNotInFileNames);
    }

    juce::AudioProcessorParameterWithID* asParameterWithId (juce::AudioProcessorParameter* parameter)
    {
        return dynamic_cast<juce::AudioProcessorParameterWithID*> (parameter);
    }

    // XML tags are case-sensitive and the framework asserts on a case-insensitive match in debug builds;
    // older states may hold the tag in other capitals, so the comparison is done here.
    juce::XmlElement* findChildIgnoringCase (const juce::XmlElement& element, juce::StringRef tagName)
    {
        for (auto* child : element.getChildIterator())
            if (child->getTagName().equalsIgnoreCase (tagName))
                return child;

        return nullptr;
    }

    // The framework's number reader keeps the exponent in an int: an exponent past the int range overflows it,
    // and so can the exponent plus the count of integer digits beyond the 18 it keeps. Any other number is left
    // to the framework as it stands. One that would overflow is handed over rewritten with its exponent worked
    // out exactly and bounded, which the framework reads as it would read the original without the overflow:
    // beyond its limits, zero or infinity.
    double readNumber (const juce::String& text)
    {
        auto p = text.getCharPointer().findEndOfWhitespace();
        const auto negative = *p == '-';

        if (*p == '-' || *p == '+')
            ++p;

        const auto mantissa = p;
        auto firstSignificant = p;
        juce::int64 integerDigits = 0;   // leading zeros not counted
        bool anyDigit = false, pointFound = false;

        for (;; ++p)
        {
            if (p.isDigit())
            {
                if (! pointFound && (integerDigits > 0 || *p != '0'))
                {
                    if (integerDigits == 0)
                        firstSignificant = p;

                    ++integerDigits;
                }

                anyDigit = true;
            }
            else if (*p == '.' && ! pointFound)
            {
                pointFound = true;
            }
            else
            {
                break;
            }
        }

        if (! anyDigit || (*p != 'e' && *p != 'E'))
            return text.getDoubleValue();

        auto e = p + 1;
        const auto negativeExponent = *e == '-';

        if (*e == '-' || *e == '+')
            ++e;

        // Saturates far beyond any int and any count of digits a document can hold.
        constexpr juce::int64 saturation = (juce::int64) 1 << 50;
        juce::int64 exponent = 0;

        for (; e.isDigit(); ++e)
            exponent = juce::jmin (saturation, exponent * 10 + (juce::int64) (*e - '0'));

        constexpr juce::int64 keptDigits = 18;
        constexpr auto intMax = (juce::int64) std::numeric_limits<int>::max();
        const auto extraExponent = juce::jmax ((juce::int64) 0, integerDigits - keptDigits);
        const auto total = extraExponent + (negativeExponent ? -exponent : exponent);

        if (exponent <= intMax && total <= intMax)
            return text.getDoubleValue();

        // The digits the framework keeps, and an exponent bounded well past its limits of about 308.
        const auto digits = extraExponent > 0 ? juce::String (firstSignificant, (size_t) keptDigits)
                                              : juce::String (mantissa, p);
        const auto boundedTotal = juce::jlimit ((juce::int64) -999, (juce::int64) 999, total);
        return ((negative ? "-" : "") + digits + "e" + juce::String (boundedTotal)).getDoubleValue();
    }

    // A state document has three levels (the root, its preset elements and their name elements) and fifteen
    // names (three tags, twelve attributes). The bound on names leaves room for more preset elements and for
    // attributes no parameter reads, and keeps the parser's pool of names cheap.
    constexpr int maxDocumentDepth = 3;
    constexpr int maxDocumentNames = 1024;

    // Out-of-range or non-numeric values from a document must not reach a parameter: a switch would keep
    // them as they are and write them back into the next state.
    float toNormalisedValue (double value)
    {
        if (std::isnan (value))
            return 0.0f;

        return (float) juce::jlimit (0.0, 1.0, value);
    }
}

PresetManager::PresetManager (juce::AudioProcessor& processorToUse)
    : processor (processorToUse)
{
    const auto documents = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);

    presetFolder = documents.getFullPathName() + pathSeparator + "Orvane Sound Labs" + pathSeparator + "Quelto";

    const juce::File folder (presetFolder);

    if (! folder.exists())
        folder.createDirectory();

    rescanPresets();
}

PresetManager::~PresetManager() = default;

void PresetManager::rescanPresets()
{
    const juce::ScopedLock scopedLock (lock);

    presetFiles.clear();

    for (const auto& entry : juce::RangedDirectoryIterator (juce::File (presetFolder), false,
                                                            "*" + presetExtension, juce::File::findFiles))
        presetFiles.add (entry.getFile());
}

juce::String PresetManager::presetNameOf (const juce::File& file)
{
    // The framework keeps a leading dot as part of the name, so a file called only ".qto" would be listed as
    // ".qto"; it has no name of its own.
    const auto name = file.getFileNameWithoutExtension();
    return name == file.getFileName() ? juce::String() : name;
}

int PresetManager::getNumPresets() const
{
    const juce::ScopedLock scopedLock (lock);
    return presetFiles.size();
}

juce::String PresetManager::getPresetName (int index) const
{
    const juce::ScopedLock scopedLock (lock);

    if (! juce::isPositiveAndBelow (index, presetFiles.size()))
        return {};

    return presetNameOf (presetFiles.getReference (index));
}

juce::String PresetManager::getCurrentPresetName() const
{
    const juce::ScopedLock scopedLock (lock);
    return currentName;
}

bool PresetManager::isFilePreset() const
{
    const juce::ScopedLock scopedLock (lock);
    return filePreset;
}

bool PresetManager::loadPreset (int index)
{
    const juce::ScopedLock scopedLock (lock);

    if (! juce::isPositiveAndBelow (index, presetFiles.size()))
        return false;

    const auto file = presetFiles.getReference (index);
    juce::MemoryBlock data;

    // The state calls take an int size; a larger file is no preset and is not read at all.
    if (file.getSize() > std::numeric_limits<int>::max() || ! file.loadFileAsData (data))
        return false;

    // Checked before anything changes, so that a later Save never overwrites a file that did not load.
    if (parseStateBlob (data.getData(), (int) data.getSize()) == nullptr)
        return false;

    currentFile = file;
    filePreset = true;
    currentName = presetNameOf (file);
    processor.setStateInformation (data.getData(), (int) data.getSize());
    return true;
}

bool PresetManager::isNameAllowed (const juce::String& name)
{
    // A name of nothing but characters a file name cannot hold would be written as a file of no name, which
    // the list never shows.
    return ! reservedNames.contains (name.toLowerCase()) && fileNameOf (name).isNotEmpty();
}

bool PresetManager::savePresetAs (juce::String name)
{
    if (! isNameAllowed (name))
        return false;

    const juce::ScopedLock scopedLock (lock);

    const juce::File file (presetFolder + pathSeparator + fileNameOf (name) + presetExtension);

    // The file stores the name it is saved under, so that it reloads under that name.
    const auto previousName = currentName;
    currentName = name;
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    currentName = previousName;

    if (! replaceFileContent (file, state))
        return false;

    filePreset = true;
    currentName = name;
    currentFile = file;
    rescanPresets();
    return true;
}

bool PresetManager::saveCurrentPreset()
{
    const juce::ScopedLock scopedLock (lock);

    if (currentFile == juce::File())
        return false;

    juce::MemoryBlock state;
    processor.getStateInformation (state);

    if (! replaceFileContent (currentFile, state))
        return false;

    filePreset = true;
    return true;
}

void PresetManager::newPreset()
{
    const juce::ScopedLock scopedLock (lock);

    for (auto* parameter : processor.getParameters())
        parameter->setValueNotifyingHost (parameter->getDefaultValue());

    filePreset = false;
    currentName = "Nuevo";
}

void PresetManager::writeState (juce::XmlElement* presetElement)
{
    jassert (presetElement != nullptr);
    const juce::ScopedLock scopedLock (lock);

    presetElement->createNewChildElement ("preset_name")->setAttribute ("name", currentName);

    for (auto* parameter : processor.getParameters())
        if (auto* withId = asParameterWithId (parameter))
            presetElement->setAttribute (withId->paramID, (double) parameter->getValue());
}

void PresetManager::readState (juce::XmlElement* element)
{
    if (element == nullptr)
        return;

    const juce::ScopedLock scopedLock (lock);

    const auto* nameElement = findChildIgnoringCase (*element, "preset_name");

    if (nameElement == nullptr)
        return;

    currentName = nameElement->getStringAttribute ("name", "error");

    // Each parameter looks for its own attribute: the framework reaches an attribute by its index only by
    // walking the list from the start, so going through the attributes by index would take time growing with
    // the square of their number.
    for (auto* parameter : processor.getParameters())
    {
        auto* withId = asParameterWithId (parameter);

        if (withId != nullptr && element->hasAttribute (withId->paramID))
        {
            const auto value = readNumber (element->getStringAttribute (withId->paramID));
            parameter->setValueNotifyingHost (toNormalisedValue (value));
        }
    }
}

std::unique_ptr<juce::XmlElement> PresetManager::parseStateBlob (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= 8)
        return {};

    const auto* bytes = static_cast<const char*> (data);
    const auto count = (int) juce::ByteOrder::littleEndianInt (bytes + 4);

    if (count <= 0)
        return {};

    // The same text the reader takes: the bytes present up to the count, ending early at a zero byte.
    const auto* text = bytes + 8;
    const auto available = juce::jmin (count, sizeInBytes - 8);
    const auto length = (size_t) (std::find (text, text + available, '\0') - text);

    if (! juce::CharPointer_UTF8::isValidString (text, available)
        || ! StateDocumentScan (text, length).staysWithin (maxDocumentDepth, maxDocumentNames))
        return {};

    return juce::AudioProcessor::getXmlFromBinary (data, sizeInBytes);
}

// replaceWithData and appendData report success even when a buffered write is refused at flush, so the
// bytes go to a temporary file first, are checked, and only then moved over the target in one rename.
bool PresetManager::replaceFileContent (const juce::File& target, const juce::MemoryBlock& data)
{
    const auto folder = target.getParentDirectory();

    if (folder.createDirectory().failed())
        return false;

    // Hidden and without the preset extension, so that no listing shows a half-written preset.
    const auto temporaryName = ".quelto-save-" + juce::Uuid().toString() + ".tmp";
    const juce::TemporaryFile temporary (target, folder.getChildFile (temporaryName));

    {
        juce::FileOutputStream stream (temporary.getFile());

        if (! stream.openedOk() || ! stream.write (data.getData(), data.getSize()))
            return false;

        stream.flush();

        if (stream.getStatus().failed())
            return false;
    }

    if (temporary.getFile().getSize() != (juce::int64) data.getSize())
        return false;

    return temporary.overwriteTargetFileWithTemporary();
}
