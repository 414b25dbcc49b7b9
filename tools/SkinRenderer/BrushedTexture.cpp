#include "BrushedTexture.h"

#include <cmath>
#include <vector>

namespace
{
    // Averaging white noise along the row turns it into streaks a brush would leave.
    std::vector<float> streakRow (juce::Random& random, int width, int streakLength)
    {
        std::vector<float> noise ((size_t) (width + streakLength));
        for (auto& n : noise)
            n = random.nextFloat() * 2.0f - 1.0f;

        std::vector<float> row ((size_t) width);
        float sum = 0.0f;
        for (int i = 0; i < streakLength; ++i)
            sum += noise[(size_t) i];

        // A box average of n uniform values has a spread of about 1/sqrt(3n); bring it back to ±1.
        const auto gain = std::sqrt (3.0f * (float) streakLength) / 3.0f;
        for (int x = 0; x < width; ++x)
        {
            row[(size_t) x] = sum / (float) streakLength * gain;
            sum += noise[(size_t) (x + streakLength)] - noise[(size_t) x];
        }

        return row;
    }

    juce::uint8 shifted (juce::uint8 value, float delta)
    {
        return (juce::uint8) juce::jlimit (0, 255, juce::roundToInt ((float) value + delta));
    }
}

void applyBrushedTexture (juce::Image& image, juce::Rectangle<int> area, float depth, juce::int64 seed)
{
    area = area.getIntersection (image.getBounds());
    if (area.isEmpty())
        return;

    juce::Random random (seed);
    const juce::Image::BitmapData pixels (image, area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                                          juce::Image::BitmapData::readWrite);

    float rowTone = 0.0f;
    for (int y = 0; y < area.getHeight(); ++y)
    {
        // Neighbouring rows share part of their tone, as one stroke of a brush covers several.
        rowTone = rowTone * 0.55f + (random.nextFloat() * 2.0f - 1.0f) * 0.45f;
        const auto streaks = streakRow (random, area.getWidth(), 48 + random.nextInt (96));

        for (int x = 0; x < area.getWidth(); ++x)
        {
            const auto delta = depth * (0.55f * rowTone + 0.45f * streaks[(size_t) x]);
            const auto c = pixels.getPixelColour (x, y);
            pixels.setPixelColour (x, y, juce::Colour (shifted (c.getRed(), delta), shifted (c.getGreen(), delta),
                                                       shifted (c.getBlue(), delta), c.getAlpha()));
        }
    }
}
