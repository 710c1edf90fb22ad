#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// Keeps the presets as ".qto" files in the per-user preset folder, knows which preset is current, and writes
// and reads the preset element of the state document. Owned by the processor, made in its constructor.
//
// Every operation takes the manager's lock, because hosts may call the state calls on another thread while
// the editor acts on presets. The members are public for reading on the message thread; code that may run
// beside a host state call should go through the accessors, which take the lock.
class PresetManager
{
public:
    explicit PresetManager (juce::AudioProcessor& processorToUse);
    ~PresetManager();

    void rescanPresets();
    int getNumPresets() const;
    // The file name without its last extension; empty for an index outside the list.
    juce::String getPresetName (int index) const;
    juce::String getCurrentPresetName() const;
    bool isFilePreset() const;

    // Sets the state from the file at the list's index. Returns false, and changes nothing, when the entry
    // is missing or the file holds no state blob.
    bool loadPreset (int index);
    // Whether a preset may be saved under this name: not a reserved name in any capitals, and something left
    // for a file name once the characters a file name cannot hold are removed.
    static bool isNameAllowed (const juce::String& name);
    // Writes the state under the given name and makes that file current. Returns false, and changes
    // nothing, when the name is not allowed or the file could not be written completely; an existing file
    // of that name stays intact.
    bool savePresetAs (juce::String name);
    // Writes the state over the current file. Returns false, and changes nothing, when there is no current
    // file or the write failed; the old file then stays intact.
    bool saveCurrentPreset();
    void newPreset();

    void writeState (juce::XmlElement* presetElement);
    void readState (juce::XmlElement* element);

    // The document of a state blob, or nothing when the data holds none. Text that is not valid UTF-8 holds
    // none: the framework's parser would read past its end. Nor does a document nested deeper than a state
    // document, or holding far more names: the parser would overflow the stack, or take minutes.
    static std::unique_ptr<juce::XmlElement> parseStateBlob (const void* data, int sizeInBytes);

    // Held by the processor's state restore so that a whole document is read as one step.
    const juce::CriticalSection& getLock() const noexcept { return lock; }

    bool filePreset = false;
    juce::File currentFile;
    juce::Array<juce::File> presetFiles;
    juce::String currentName { "Init" };
    juce::String presetFolder;
    juce::AudioProcessor& processor;

private:
    static juce::String presetNameOf (const juce::File& file);
    static bool replaceFileContent (const juce::File& target, const juce::MemoryBlock& data);

    juce::CriticalSection lock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetManager)
};
