/*
 * Feeds setStateInformation 20000 damaged blobs in a fixed rotation. These are a valid document's
 * text mutated and then reframed with a matching length, the whole valid blob with bytes changed
 * or cut, and short random blobs. After each blob every parameter must be finite and within its
 * range, and every engine setting finite. Every 50th iteration a block of audio must come out
 * finite, and every 100th iteration whatever was accepted must survive a save and restore into a
 * fresh processor.
 */
#include "StateTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
    // Pieces that steer mutations towards the parser's and the restore's corners.
    const std::vector<std::string> fragments {
        "nan", "-nan", "inf", "-inf", "1e39", "-1e39", "1e-45", "0x7f", "", "\"", "'", "<", ">", "/>", "=",
        "</PARAMETERS>", "<PARAMETERS>", "<parameters>", "<PARAM id=\"angle\" value=\"", "<PARAM id=\"speedBpm\"/>",
        "id=\"vol\"", "value=\"", "&amp;", "&#0;", "&#x110000;", "&bogus;", "<!--", "-->", "<![CDATA[", "]]>",
        "<?xml", "?>", "\xC3", "\xFF\xFE", "\xF0\x9F\x98", std::string (1, '\0'), "21", "22", "-1", "999999999",
        "speedSync", "mix", "output", "input", "pitch", "verb", "speedFree", " ", "\n"
    };

    // Applies 1 to 4 edits, each one of five kinds: insert a fragment, erase up to 11 characters,
    // overwrite one byte, truncate, or copy a slice of up to 39 characters to another place.
    std::string mutateText (std::string text, juce::Random& random)
    {
        const auto edits = 1 + random.nextInt (4);

        for (int e = 0; e < edits; ++e)
        {
            // The position may equal the size, so inserts can append. Erase and substr clamp
            // counts that run past the end, and the overwrite checks its own bound.
            const auto at = text.empty() ? 0 : (size_t) random.nextInt ((int) text.size() + 1);

            switch (random.nextInt (5))
            {
                case 0: text.insert (at, fragments[(size_t) random.nextInt ((int) fragments.size())]); break;
                case 1: text.erase (at, (size_t) random.nextInt (12)); break;
                case 2: if (at < text.size()) text[at] = (char) random.nextInt (256); break;
                case 3: text.resize (at); break;
                default:
                {
                    const auto from = (size_t) random.nextInt ((int) text.size() + 1);
                    text.insert (at, text.substr (from, (size_t) random.nextInt (40)));
                    break;
                }
            }
        }

        return text;
    }

    juce::MemoryBlock mutateBytes (juce::MemoryBlock block, juce::Random& random)
    {
        const auto edits = 1 + random.nextInt (4);

        for (int e = 0; e < edits && block.getSize() > 0; ++e)
        {
            // The position is always below the size; a truncation there can empty the block, which
            // ends the loop.
            const auto at = (size_t) random.nextInt ((int) block.getSize());

            switch (random.nextInt (3))
            {
                case 0: block[at] = (char) random.nextInt (256); break;
                case 1: block.setSize (at); break;
                default:
                    // A byte of the length field, while the blob still has one.
                    if (block.getSize() >= 8)
                        block[4 + (size_t) random.nextInt (4)] = (char) random.nextInt (256);
                    break;
            }
        }

        return block;
    }

    juce::MemoryBlock randomBlob (juce::Random& random)
    {
        // Between 0 and 63 bytes, so blobs too short to hold a header are tried as well.
        juce::MemoryBlock block ((size_t) random.nextInt (64));

        for (size_t i = 0; i < block.getSize(); ++i)
            block[i] = (char) random.nextInt (256);

        // Half of the blobs that have room take the marker a valid blob starts with, so not all of
        // them fail at the first four bytes.
        if (block.getSize() >= 4 && random.nextBool())
            block.copyFrom ("VC2!", 0, 4);

        return block;
    }

    void expectEverythingFiniteAndInRange (WendrelAudioProcessor& processor, int iteration)
    {
        for (const auto& parameter : Parameters::all)
        {
            const auto& id = parameter.id;
            const auto value = plainValue (processor, id);
            const auto& range = processor.apvts.getParameter (id)->getNormalisableRange();

            ASSERT_TRUE (std::isfinite (value)) << id << " at iteration " << iteration;
            ASSERT_GE (value, range.start) << id << " at iteration " << iteration;
            ASSERT_LE (value, range.end) << id << " at iteration " << iteration;
        }

        const auto& engine = processor.engine;

        // Engine settings are checked too, because a finite parameter alone does not show what
        // reached the engine.
        for (const auto setting : { engine.angleDegrees.load(), engine.freeCycleMs.load(), engine.volPercent.load(),
                                    engine.inputDb.load(), engine.mixPercent.load(), engine.outputDb.load() })
            ASSERT_TRUE (std::isfinite (setting)) << "engine setting at iteration " << iteration;

        ASSERT_GE (engine.divisionIndex.load(), 0);
        ASSERT_LT (engine.divisionIndex.load(), Parameters::numDivisions);
    }
}

// Bounded and seeded, so a failure repeats. Mutations of a valid document reach the
// parser and the restore; mutations of the whole blob and random bytes reach the framing.
TEST (StateFuzz, DamagedBlobsNeverLeaveNonFiniteOrOutOfRangeValues)
{
    // A fixed seed gives the same sequence of blobs on every run.
    juce::Random random (20261212);

    WendrelAudioProcessor source;
    StateTest::setAwayFromDefaults (source);
    const auto validBlob = StateTest::save (source);
    // The text between the 8-byte header and the trailing zero.
    const std::string validText (static_cast<const char*> (validBlob.getData()) + 8, validBlob.getSize() - 9);

    WendrelAudioProcessor processor;
    // Prepared so the processBlock calls below run on a processor sized for 32-sample blocks.
    processor.prepareToPlay (44100.0, 32);

    juce::AudioBuffer<float> buffer (2, 32);
    juce::MidiBuffer midi;

    for (int iteration = 0; iteration < 20000; ++iteration)
    {
        juce::MemoryBlock blob;

        switch (iteration % 3)
        {
            case 0:
            {
                // Framed as raw bytes: the mutated text may hold zero bytes or broken UTF-8.
                const auto text = mutateText (validText, random);
                // The length is set to the mutated text's own size, so the framing stays
                // consistent and only the document is damaged.
                blob = StateTest::frame (text, (std::uint32_t) text.size());
                break;
            }
            case 1: blob = mutateBytes (validBlob, random); break;
            default: blob = randomBlob (random); break;
        }

        processor.setStateInformation (blob.getData(), (int) blob.getSize());
        expectEverythingFiniteAndInRange (processor, iteration);

        // A failed ASSERT inside expectEverythingFiniteAndInRange returns only from that helper,
        // so the loop has to stop here itself.
        if (HasFatalFailure())
            return;

        if (iteration % 50 == 0)
        {
            // Refilled each time, because the previous call left processed audio in the buffer.
            for (int channel = 0; channel < 2; ++channel)
                for (int i = 0; i < buffer.getNumSamples(); ++i)
                    buffer.setSample (channel, i, 0.5f);

            processor.processBlock (buffer, midi);

            for (int channel = 0; channel < 2; ++channel)
                for (int i = 0; i < buffer.getNumSamples(); ++i)
                    ASSERT_TRUE (std::isfinite (buffer.getSample (channel, i))) << "audio at iteration " << iteration;
        }

        // Whatever was accepted must save and restore to the same values.
        if (iteration % 100 == 0)
        {
            WendrelAudioProcessor copy;
            const auto saved = StateTest::save (processor);
            StateTest::restore (copy, saved);
            // The saved text after its 8-byte header goes into the message, so a failure shows the
            // document that did not round-trip.
            ASSERT_EQ (StateTest::allValues (copy), StateTest::allValues (processor))
                << "iteration " << iteration << ", saved state: " << saved.toString().substring (8);
        }
    }
}
