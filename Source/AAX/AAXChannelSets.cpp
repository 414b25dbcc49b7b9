/*
 * Pairs each AAX stem format with a JUCE channel set in one table, built once on first use, and
 * finds sets in it by equality. A set's position in the table is used twice: stemFormatFor turns
 * it back into a format, and plugInId turns the positions of the input and output sets into two
 * letters of a four-character id. Reordering or inserting entries therefore changes the id that
 * every layout is registered under, not only the order in which formats are tried.
 */
#include "AAXChannelSets.h"

#include <algorithm>
#include <string_view>

namespace AAXChannelSets
{
namespace
{
    using Set = juce::AudioChannelSet;

    // JUCE 7.0.5 lacks some of the layouts; these stand in for them in one place.
    // A surround layout that it cannot make is a sibling without the given channels.
    Set without (Set set, std::initializer_list<Set::ChannelType> channels)
    {
        // The set is taken by value, so removing channels only changes the copy that is returned.
        for (auto channel : channels)
            set.removeChannel (channel);

        return set;
    }

    // Its ambisonic channel types stop at the fifth order: a higher order is a discrete set of
    // the order's channel count, (order + 1) squared.
    Set ambisonicAboveFifthOrder (int order)
    {
        // Order 6 gives 49 discrete channels and order 7 gives 64.
        return Set::discreteChannels ((order + 1) * (order + 1));
    }

    std::array<Entry, numEntries> makeTable()
    {
        using F = AAX_StemFormat;

        // Entry 0 pairs none with the disabled set, so a disabled set maps to index 0 and leaves
        // its plugInId letter at 'a'. Mono is index 1 and stereo is index 2.
        return { { { F::none, Set::disabled() },
                   { F::mono, Set::mono() },
                   { F::stereo, Set::stereo() },
                   { F::lcr, Set::createLCR() },
                   { F::lcrs, Set::createLCRS() },
                   { F::quad, Set::quadraphonic() },
                   { F::surround5_0, Set::create5point0() },
                   { F::surround5_1, Set::create5point1() },
                   { F::surround6_0, Set::create6point0() },
                   { F::surround6_1, Set::create6point1() },
                   { F::surround7_0, Set::create7point0() },
                   { F::surround7_1, Set::create7point1() },
                   { F::surround7_0Sdds, Set::create7point0SDDS() },
                   { F::surround7_1Sdds, Set::create7point1SDDS() },
                   { F::surround7_0_2, Set::create7point0point2() },
                   { F::surround7_1_2, Set::create7point1point2() },
                   { F::ambisonics1, Set::ambisonic (1) },
                   { F::ambisonics2, Set::ambisonic (2) },
                   { F::ambisonics3, Set::ambisonic (3) },
                   { F::surround5_0_2, without (Set::create5point1point2(), { Set::LFE }) },
                   { F::surround5_1_2, Set::create5point1point2() },
                   { F::surround5_0_4, without (Set::create5point1point4(), { Set::LFE }) },
                   { F::surround5_1_4, Set::create5point1point4() },
                   { F::surround7_0_4, Set::create7point0point4() },
                   { F::surround7_1_4, Set::create7point1point4() },
                   { F::surround7_0_6, without (Set::create7point1point6(), { Set::LFE }) },
                   { F::surround7_1_6, Set::create7point1point6() },
                   { F::surround9_0_4, without (Set::create9point1point6(), { Set::LFE, Set::topSideLeft, Set::topSideRight }) },
                   { F::surround9_1_4, without (Set::create9point1point6(), { Set::topSideLeft, Set::topSideRight }) },
                   { F::surround9_0_6, without (Set::create9point1point6(), { Set::LFE }) },
                   { F::surround9_1_6, Set::create9point1point6() },
                   { F::ambisonics4, Set::ambisonic (4) },
                   { F::ambisonics5, Set::ambisonic (5) },
                   { F::ambisonics6, ambisonicAboveFifthOrder (6) },
                   { F::ambisonics7, ambisonicAboveFifthOrder (7) } } };
    }

    int indexOf (const juce::AudioChannelSet& channels)
    {
        const auto& entries = table();
        // This is a linear search by operator==, so if two entries compare equal, the first one
        // wins.
        const auto found = std::find_if (entries.begin(), entries.end(),
                                         [&] (const Entry& e) { return e.channels == channels; });
        // Returns -1 for a set that no entry matches, such as a discrete set of 3 channels.
        return found == entries.end() ? -1 : (int) std::distance (entries.begin(), found);
    }
}

const std::array<Entry, numEntries>& table()
{
    // A function-local static is built on the first call, and C++ guarantees it is initialised
    // only once even if several threads call at the same time. Every later call returns the same
    // array.
    static const auto entries = makeTable();
    return entries;
}

AAX_StemFormat stemFormatFor (const juce::AudioChannelSet& channels)
{
    const auto index = indexOf (channels);
    // A set with no entry reports none, just like the disabled set at index 0.
    return index < 0 ? AAX_StemFormat::none : table()[(size_t) index].format;
}

int32_t plugInId (const juce::AudioChannelSet& mainInput, const juce::AudioChannelSet& mainOutput, bool audioSuite)
{
    static constexpr std::string_view alphabet { "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789" };

    // Letters 2 and 3 start at 'a', which is alphabet index 0, so each ends up as the alphabet
    // letter at its set's table index.
    std::array<char, 4> letters { 'j', audioSuite ? 'y' : 'c', 'a', 'a' };

    for (const auto& [channels, letter] : { std::pair (&mainInput, 2), std::pair (&mainOutput, 3) })
    {
        const auto index = indexOf (*channels);
        // With index -1 this value is never used, because the check below tests index first.
        const auto moved = alphabet.find (letters[(size_t) letter]) + (size_t) index;

        // A set outside the table leaves its letter as it is, so the id keeps to the alphabet.
        if (index >= 0 && moved < alphabet.size())
            letters[(size_t) letter] = alphabet[moved];
        else
            jassertfalse;
    }

    // Packs the four characters big-endian with the first letter in the top byte, so "jcbc" reads
    // as the four-character code 'jcbc'.
    return (int32_t) ((uint32_t (uint8_t (letters[0])) << 24) | (uint32_t (uint8_t (letters[1])) << 16)
                      | (uint32_t (uint8_t (letters[2])) << 8) | uint32_t (uint8_t (letters[3])));
}
}
