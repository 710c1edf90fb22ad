#include "processor/PresetManager.h"

#include <cmath>
#include <limits>

namespace
{
    const juce::String presetExtension (".qto");
    const juce::String pathSeparator (juce::File::getSeparatorString());

    // The characters a Windows file name cannot hold: removing them keeps every preset directly in the
    // folder and its file readable by the other builds.
    const juce::String charactersNotInFileNames ("\\/:*?\"<>|");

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

    return presetFiles.getReference (index).getFileNameWithoutExtension();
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
    if (juce::AudioProcessor::getXmlFromBinary (data.getData(), (int) data.getSize()) == nullptr)
        return false;

    currentFile = file;
    filePreset = true;
    currentName = file.getFileNameWithoutExtension();
    processor.setStateInformation (data.getData(), (int) data.getSize());
    return true;
}

bool PresetManager::savePresetAs (juce::String name)
{
    const juce::ScopedLock scopedLock (lock);

    const juce::File file (presetFolder + pathSeparator + name.removeCharacters (charactersNotInFileNames)
                           + presetExtension);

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

    const auto& parameters = processor.getParameters();

    for (int i = 0; i < element->getNumAttributes(); ++i)
    {
        const auto& attributeName = element->getAttributeName (i);
        const auto value = toNormalisedValue (element->getDoubleAttribute (attributeName));

        for (auto* parameter : parameters)
        {
            auto* withId = asParameterWithId (parameter);

            if (withId != nullptr && withId->paramID == attributeName)
            {
                parameter->setValueNotifyingHost (value);
                break;
            }
        }
    }
}

// replaceWithData and appendData report success even when a buffered write is refused at flush, so the
// bytes go to a temporary file first, are checked, and only then moved over the target in one rename.
bool PresetManager::replaceFileContent (const juce::File& target, const juce::MemoryBlock& data)
{
    const auto folder = target.getParentDirectory();

    if (folder.createDirectory().failed())
        return false;

    // Hidden and without the preset extension, so that no listing shows a half-written preset.
    const auto temporaryName = ".quelto-save-" + juce::String::toHexString (juce::Random::getSystemRandom().nextInt())
                               + ".tmp";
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
