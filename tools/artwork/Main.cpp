// QueltoArtwork: draws the plug-in's pictures into resources/ and the window previews into docs/.
// Usage: QueltoArtwork <typeface.ttf> <resources folder> <docs folder>
#include "ArtworkPainter.h"
#include "IndexedPngWriter.h"
#include "processor/dsp/LfoWavetable.h"
#include "WindowPreview.h"

#include <juce_graphics/juce_graphics.h>

#include <iostream>

namespace
{
    // Writes a resource picture through the palette writer and reports it. The size is read after
    // the write, so it is that of the new file.
    bool save (const juce::Image& image, const juce::File& file)
    {
        const auto ok = IndexedPngWriter::write (image, file);
        std::cout << (ok ? "wrote " : "FAILED ") << file.getFullPathName() << " (" << file.getSize() << " bytes)" << std::endl;
        return ok;
    }

    // Writes a preview in true colour, without the palette reduction. A FileOutputStream on an
    // existing file continues at its end, so the old file has to go first.
    bool savePreview (const juce::Image& image, const juce::File& file)
    {
        file.deleteFile();
        juce::FileOutputStream stream (file);
        const auto ok = stream.openedOk() && juce::PNGImageFormat().writeImageToStream (image, stream);
        std::cout << (ok ? "wrote " : "FAILED ") << file.getFullPathName() << std::endl;
        return ok;
    }
}

// Exits with 2 for a wrong argument count, 1 when the typeface cannot be read or a picture fails
// to save, and 0 otherwise. The resource pictures must be saved before the previews are built,
// because the previews read them back from disk.
int main (int argc, char* argv[])
{
    if (argc != 4)
    {
        std::cerr << "usage: QueltoArtwork <typeface.ttf> <resources folder> <docs folder>" << std::endl;
        return 2;
    }

    // Relative arguments are taken from the current directory; absolute paths are used as they
    // stand.
    const juce::File fontFile (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
    const juce::File resources (juce::File::getCurrentWorkingDirectory().getChildFile (argv[2]));
    const juce::File docs (juce::File::getCurrentWorkingDirectory().getChildFile (argv[3]));

    juce::MemoryBlock fontData;
    if (! fontFile.loadFileAsData (fontData))
    {
        std::cerr << "cannot read " << fontFile.getFullPathName() << std::endl;
        return 1;
    }

    const ArtworkPainter painter (juce::Typeface::createSystemTypefaceFor (fontData.getData(), fontData.getSize()));
    // Gathered with &=, which still runs the call on its right after a failure, so one bad file
    // does not keep the others from being written. A short-circuiting && would skip them.
    bool ok = true;

    const auto backgroundSpanish = painter.background (false);
    const auto backgroundEnglish = painter.background (true);
    const auto knobStrip = painter.knobStrip();
    const auto on = painter.powerSwitch (true);
    const auto off = painter.powerSwitch (false);
    const auto overOn = painter.oversamplingButton (true);
    const auto overOff = painter.oversamplingButton (false);
    const auto left = painter.arrow (true);
    const auto right = painter.arrow (false);
    const auto menu = painter.menuButton();

    ok &= save (backgroundSpanish, resources.getChildFile ("background.png"));
    ok &= save (backgroundEnglish, resources.getChildFile ("background_Ingles.png"));
    ok &= save (knobStrip, resources.getChildFile ("knob.png"));
    ok &= save (on, resources.getChildFile ("on.png"));
    ok &= save (off, resources.getChildFile ("off.png"));
    ok &= save (overOn, resources.getChildFile ("overOn.png"));
    ok &= save (overOff, resources.getChildFile ("overOff.png"));
    ok &= save (left, resources.getChildFile ("left.png"));
    ok &= save (right, resources.getChildFile ("right.png"));

    // The position in this list is the shape number passed to painter.wave, so the order must
    // follow the shapes' numbering.
    const char* waveFiles[LfoWavetable::numShapes] = { "sine.png", "square.png", "saw.png", "triangle.png", "scratchThat.png", "notInsane.png" };
    juce::Image sine;
    for (int shape = 0; shape < LfoWavetable::numShapes; ++shape)
    {
        const auto picture = painter.wave (shape);
        if (shape == 0)
            sine = picture;
        ok &= save (picture, resources.getChildFile (waveFiles[shape]));
    }

    ok &= save (painter.wordmarkCard(), resources.getChildFile ("back.png"));
    ok &= save (menu, resources.getChildFile ("menuHamburguesa.PNG"));

    // The previews show the committed pictures as the plug-in decodes them.
    const auto load = [&] (const char* name) { return juce::ImageFileFormat::loadFrom (resources.getChildFile (name)); };
    // Filled by position in the order of the members of Pictures. They are all images, so the
    // compiler would not notice two swapped entries.
    const WindowPreview::Pictures pictures { load ("background.png"), load ("knob.png"), load ("on.png"), load ("off.png"),
                                             load ("overOff.png"), load ("left.png"), load ("right.png"), load ("sine.png"),
                                             load ("menuHamburguesa.PNG") };
    // The English window differs in its background picture only; replacing it in the copy leaves
    // the Spanish set as it was.
    auto englishPictures = pictures;
    englishPictures.background = load ("background_Ingles.png");

    // The three sizes are the opening, largest and smallest zooms of WindowLayout and must match
    // its tables to show real window sizes.
    ok &= savePreview (WindowPreview::render (pictures, 652, 474, false), docs.getChildFile ("preview-652x474.png"));
    ok &= savePreview (WindowPreview::render (pictures, 1305, 949, false), docs.getChildFile ("preview-1305x949.png"));
    ok &= savePreview (WindowPreview::render (englishPictures, 457, 332, true), docs.getChildFile ("preview-457x332-english.png"));

    return ok ? 0 : 1;
}
