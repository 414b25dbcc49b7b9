// The pass line and the phase circle that paint draws, to the float.

#include "PassLine.h"

#include <gtest/gtest.h>

TEST (PassLine, EndsRunRoundTheDiamondAsTheAngleGrows)
{
    struct Case { float angle; float x1, y1, x2, y2; };

    // The diamond is centred on (399.625, 223.75): 0 and 360 give its left-to-right horizontal, 90
    // its top-to-bottom vertical, and 180 and 270 the same lines reversed. At 45 the start x
    // 295.6875 is halfway between 191.75 and 399.625, so the ends sit mid-edge.
    const Case cases[] {
        { 0.0f, 191.75f, 223.75f, 607.5f, 223.75f },
        { 45.0f, 295.6875f, 174.5f, 503.5625f, 273.0f },
        { 90.0f, 399.625f, 125.25f, 399.625f, 322.25f },
        { 135.0f, 503.5625f, 174.5f, 295.6875f, 273.0f },
        { 180.0f, 607.5f, 223.75f, 191.75f, 223.75f },
        { 225.0f, 503.5625f, 273.0f, 295.6875f, 174.5f },
        { 270.0f, 399.625f, 322.25f, 399.625f, 125.25f },
        { 315.0f, 295.6875f, 273.0f, 503.5625f, 174.5f },
        { 360.0f, 191.75f, 223.75f, 607.5f, 223.75f },
    };

    for (const auto& c : cases)
    {
        // EXPECT_EQ compares the floats exactly, with no tolerance.
        const auto line = PassLine::forAngle (c.angle);
        EXPECT_EQ (line.getStartX(), c.x1) << c.angle;
        EXPECT_EQ (line.getStartY(), c.y1) << c.angle;
        EXPECT_EQ (line.getEndX(), c.x2) << c.angle;
        EXPECT_EQ (line.getEndY(), c.y2) << c.angle;
    }
}

TEST (PassLine, EachQuadrantStartsExactlyAtItsBoundary)
{
    // Just below a boundary the previous row still holds; at the boundary the next one.
    const auto below90 = PassLine::forAngle (std::nextafter (90.0f, 0.0f));
    // Just below 90 the start is still on the edge between the left and top corners, so its y lies
    // strictly between the two corners' y.
    EXPECT_LT (below90.getStartY(), 223.75f);
    EXPECT_GT (below90.getStartY(), 125.25f);

    struct Case { float angle; float x1, y1; };

    const Case boundaries[] {
        { 90.0f, 399.625f, 125.25f },
        { 180.0f, 607.5f, 223.75f },
        { 270.0f, 399.625f, 322.25f },
    };

    for (const auto& c : boundaries)
    {
        const auto line = PassLine::forAngle (c.angle);
        EXPECT_EQ (line.getStartX(), c.x1) << c.angle;
        EXPECT_EQ (line.getStartY(), c.y1) << c.angle;
    }
}

TEST (PassLine, CircleGrowsToTheMiddleOfThePassAndShrinksAgain)
{
    struct Case { const char* name; float angle; float phase; juce::Rectangle<float> bounds; };

    // The diameter rises from 0 to 35 at phase 0.5 and falls back to 0 at 1. At 0.25 on the
    // 0-degree line the centre x is 191.75 + 0.25 * 415.75 = 295.6875. At 0.5 every angle's circle
    // is centred on the diamond's centre.
    const Case cases[] {
        { "start of a pass", 0.0f, 0.0f, { 191.75f, 223.75f, 0.0f, 0.0f } },
        { "a quarter in", 0.0f, 0.25f, { 286.9375f, 215.0f, 17.5f, 17.5f } },
        { "middle, angle 0", 0.0f, 0.5f, { 382.125f, 206.25f, 35.0f, 35.0f } },
        { "middle, angle 45", 45.0f, 0.5f, { 382.125f, 206.25f, 35.0f, 35.0f } },
        { "middle, angle 225", 225.0f, 0.5f, { 382.125f, 206.25f, 35.0f, 35.0f } },
        { "three quarters in", 0.0f, 0.75f, { 494.8125f, 215.0f, 17.5f, 17.5f } },
        { "end of a pass", 90.0f, 1.0f, { 399.625f, 322.25f, 0.0f, 0.0f } },
    };

    for (const auto& c : cases)
        EXPECT_EQ (PassLine::circleBounds (PassLine::forAngle (c.angle), c.phase), c.bounds) << c.name;
}

TEST (PassLine, CircleMovesLeftToRightWhereTheSweepDoes)
{
    struct Case { float angle; bool leftToRight; };

    // The sweep runs left to right below 90 and above 270, and right to left from 90 through 269.
    const Case cases[] { { 0.0f, true }, { 60.0f, true }, { 100.0f, false }, { 200.0f, false },
                         { 269.0f, false }, { 300.0f, true }, { 359.0f, true } };

    for (const auto& c : cases)
    {
        const auto line = PassLine::forAngle (c.angle);
        // Phases 0.2 and 0.8 lie on either side of the middle, so comparing their centres gives
        // the direction.
        const auto early = PassLine::circleBounds (line, 0.2f).getCentreX();
        const auto late = PassLine::circleBounds (line, 0.8f).getCentreX();
        EXPECT_EQ (late > early, c.leftToRight) << c.angle;
    }
}
