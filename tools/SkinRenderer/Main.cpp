// Renders the editor's skin, "Resources/Wendrel Skin.png", from our own drawing code.
//
//   WendrelSkinRenderer <skin.png> [--preview <preview.png>] [--fonts <folder>]
//
// The preview shows the skin at twice the editor's size with stand-ins for the controls.

#include "ControlsPreview.h"
#include "SkinPainter.h"

#include <juce_events/juce_events.h>

#include <iostream>

namespace
{
    // Returns nullptr for a missing, unreadable or empty file, so main can check both fonts with
    // one test.
    juce::Typeface::Ptr loadTypeface (const juce::File& file)
    {
        juce::MemoryBlock data;
        if (! file.loadFileAsData (data) || data.isEmpty())
            return nullptr;
        return juce::Typeface::createSystemTypefaceFor (data.getData(), data.getSize());
    }

    // Written beside the target first, so a failed run leaves the committed skin as it was.
    bool writePng (const juce::Image& image, const juce::File& file)
    {
        // The temporary file sits beside the target, and its destructor removes it if the function
        // returns before the overwrite.
        juce::TemporaryFile temporary (file);
        {
            // The inner block closes the stream before the temporary replaces the target, so the
            // whole PNG is on disk when the swap happens.
            juce::FileOutputStream stream (temporary.getFile());
            if (! stream.openedOk() || ! juce::PNGImageFormat().writeImageToStream (image, stream))
                return false;
            stream.flush();
            // A write error such as a full disk shows up in the stream's status after the flush,
            // and the target is then left untouched.
            if (stream.getStatus().failed())
                return false;
        }
        return temporary.overwriteTargetFileWithTemporary();
    }

    int fail (const juce::String& message)
    {
        std::cerr << "WendrelSkinRenderer: " << message << std::endl;
        return 1;
    }
}

int main (int argc, char* argv[])
{
    // Keeps JUCE's GUI subsystem set up for the whole run, because the typeface and Graphics calls
    // below use it.
    juce::ScopedJuceInitialiser_GUI juceInitialiser;

    juce::StringArray args;
    for (int i = 1; i < argc; ++i)
        args.add (argv[i]);

    // Takes an option and its value out of args, so only positional arguments remain for the count
    // check. For "out.png --preview p.png" it returns "p.png" and leaves ["out.png"]. An option
    // given last with no value, or given twice, stays in args, and the count check then fails with
    // the usage message.
    const auto option = [&args] (const juce::String& name) -> juce::String
    {
        const auto index = args.indexOf (name);
        if (index < 0 || index + 1 >= args.size())
            return {};
        const auto value = args[index + 1];
        args.removeRange (index, 2);
        return value;
    };

    const auto previewPath = option ("--preview");
    auto fontFolder = option ("--fonts");
    if (fontFolder.isEmpty())
        fontFolder = WENDREL_RESOURCES_DIR;

    // Exactly one positional argument, the skin's path, must remain after the options are removed.
    if (args.size() != 1)
        return fail ("usage: WendrelSkinRenderer <skin.png> [--preview <preview.png>] [--fonts <folder>]");

    // A relative path, the default folder included, resolves against the working directory; an
    // absolute path is used as given.
    const juce::File folder (juce::File::getCurrentWorkingDirectory().getChildFile (fontFolder));
    auto regular = loadTypeface (folder.getChildFile ("DMSans-Regular.ttf"));
    auto bold = loadTypeface (folder.getChildFile ("DMSans-Bold.ttf"));
    if (regular == nullptr || bold == nullptr)
        return fail ("cannot read the DM Sans fonts in " + folder.getFullPathName() + " (run scripts/setup.sh)");

    const auto skin = SkinPainter (regular, bold).render();

    const auto output = juce::File::getCurrentWorkingDirectory().getChildFile (args[0]);
    if (! writePng (skin, output))
        return fail ("cannot write " + output.getFullPathName());
    std::cout << output.getFullPathName() << ": " << skin.getWidth() << " x " << skin.getHeight() << ", "
              << output.getSize() << " bytes" << std::endl;

    // The preview is drawn from the skin image just rendered, not from the file on disk, at scale
    // 2.
    if (previewPath.isNotEmpty())
    {
        const auto previewFile = juce::File::getCurrentWorkingDirectory().getChildFile (previewPath);
        if (! writePng (renderControlsPreview (skin, regular, bold, 2.0f), previewFile))
            return fail ("cannot write " + previewFile.getFullPathName());
    }

    return 0;
}
