// The six look-and-feels: their colours, which controls use them, and the drawing
// details that are state rather than geometry (see EditorRenderTests.cpp for geometry).

#include "EditorTestHelpers.h"

namespace
{
    using Editor = WendrelAudioProcessorEditor;

    // ARGB with alpha in the top byte: transparentWhite is white at zero alpha.
    constexpr juce::uint32 white = 0xFFFFFFFF, transparentWhite = 0x00FFFFFF, grey = 0xFF8A8A8A;

    // One colour id expected on a control's look-and-feel, as an ARGB value.
    struct ColourCase
    {
        Child child;
        const char* name;
        int colourId;
        juce::uint32 argb;
    };

    // Read from each control's look-and-feel object, not the control, so a colour set on
    // the control itself cannot hide a missing one on the look-and-feel.
    const ColourCase lookAndFeelColours[] {
        { Child::angleSlider, "large knob thumb", juce::Slider::thumbColourId, white },
        { Child::angleSlider, "large knob outline", juce::Slider::rotarySliderOutlineColourId, transparentWhite },
        { Child::angleSlider, "large knob fill", juce::Slider::rotarySliderFillColourId, transparentWhite },
        { Child::volSlider, "small knob thumb", juce::Slider::thumbColourId, white },
        { Child::volSlider, "small knob outline", juce::Slider::rotarySliderOutlineColourId, transparentWhite },
        { Child::volSlider, "small knob fill", juce::Slider::rotarySliderFillColourId, transparentWhite },
        { Child::inputSlider, "level thumb", juce::Slider::thumbColourId, white },
        { Child::inputSlider, "level background", juce::Slider::backgroundColourId, grey },
        { Child::syncButton, "sync tick", juce::ToggleButton::tickColourId, white },
        { Child::syncButton, "sync tick disabled", juce::ToggleButton::tickDisabledColourId, grey },
        { Child::syncButton, "sync text", juce::ToggleButton::textColourId, white },
        { Child::angleLabel, "big caption text", juce::Label::textColourId, white },
        { Child::angleLabel, "big caption outline", juce::Label::outlineColourId, transparentWhite },
        { Child::angleLabel, "big caption background", juce::Label::backgroundColourId, transparentWhite },
        { Child::angleLabel, "big caption editing outline", juce::Label::outlineWhenEditingColourId, transparentWhite },
        { Child::volLabel, "small caption text", juce::Label::textColourId, white },
        { Child::volLabel, "small caption outline", juce::Label::outlineColourId, transparentWhite },
        { Child::volLabel, "small caption background", juce::Label::backgroundColourId, transparentWhite },
        { Child::volLabel, "small caption editing outline", juce::Label::outlineWhenEditingColourId, transparentWhite },
    };

    struct LookAndFeels : EditorFixture
    {
        // The child's own look-and-feel if one is set on it, else one inherited from its parents.
        juce::LookAndFeel& lookAndFeelOf (Child c) const { return child (c).getLookAndFeel(); }

        template <typename LookAndFeelType>
        void expectSharedBy (const char* name, std::initializer_list<Child> users) const
        {
            // The first user's object is the reference: its type is checked by dynamic_cast, and
            // every user must hold that same object by address.
            auto* first = &lookAndFeelOf (*users.begin());
            EXPECT_NE (dynamic_cast<LookAndFeelType*> (first), nullptr) << name;

            for (auto c : users)
                EXPECT_EQ (&lookAndFeelOf (c), first) << name << ", child " << (int) c;

            // The editor's own look-and-feel must not be the one given to a control.
            EXPECT_NE (&editor->getLookAndFeel(), first) << name;
        }

        juce::Image paintSyncButton() const
        {
            // Clipped to the button at scale 1, so image pixels are the button's pixels; painting
            // runs through its look-and-feel.
            return syncButton().createComponentSnapshot (syncButton().getLocalBounds(), true, 1.0f);
        }
    };
}

TEST_F (LookAndFeels, EachControlKindHasItsOwnObject)
{
    // Six groups, each sharing one object of its own class that is not the editor's.
    expectSharedBy<Editor::LargeRotarySliderLookAndFeel> ("large knobs",
        { Child::angleSlider, Child::speedBpmSlider, Child::speedFreeSlider });
    expectSharedBy<Editor::SmallRotarySliderLookAndFeel> ("small knobs",
        { Child::volSlider, Child::pitchSlider, Child::verbSlider });
    expectSharedBy<Editor::HorizontalSliderLookAndFeel> ("level sliders",
        { Child::inputSlider, Child::mixSlider, Child::outputSlider });
    expectSharedBy<Editor::SyncButtonLookAndFeel> ("sync toggle", { Child::syncButton });
    expectSharedBy<Editor::BigLabelLookAndFeel> ("big captions",
        { Child::angleLabel, Child::speedBpmLabel, Child::speedFreeLabel,
          Child::inputLabel, Child::mixLabel, Child::outputLabel });
    expectSharedBy<Editor::SmallLabelLookAndFeel> ("small captions",
        { Child::volLabel, Child::pitchLabel, Child::verbLabel });
}

TEST_F (LookAndFeels, HoldTheirColoursFromConstruction)
{
    for (const auto& c : lookAndFeelColours)
        EXPECT_EQ (lookAndFeelOf (c.child).findColour (c.colourId).getARGB(), c.argb) << c.name;

    // A free-standing object holds them too: they come from its constructor, not from the editor.
    Editor::HorizontalSliderLookAndFeel horizontal;
    EXPECT_EQ (horizontal.findColour (juce::Slider::backgroundColourId).getARGB(), grey);
    Editor::BigLabelLookAndFeel bigLabel;
    EXPECT_EQ (bigLabel.findColour (juce::Label::backgroundColourId).getARGB(), transparentWhite);
}

TEST_F (LookAndFeels, LevelSlidersCarryWhiteThumbAndTrackColoursOfTheirOwn)
{
    for (auto c : { Child::inputSlider, Child::mixSlider, Child::outputSlider })
    {
        auto& s = slider (c);
        // Both colours must be set on each level slider itself, not just inherited, and be white.
        for (auto id : { juce::Slider::thumbColourId, juce::Slider::trackColourId })
        {
            EXPECT_TRUE (s.isColourSpecified (id)) << "child " << (int) c << ", colour " << id;
            EXPECT_EQ (s.findColour (id).getARGB(), white) << "child " << (int) c << ", colour " << id;
        }
    }

    // Labels and the toggle take every colour from their look-and-feel.
    EXPECT_FALSE (label (Child::angleLabel).isColourSpecified (juce::Label::textColourId));
    EXPECT_FALSE (syncButton().isColourSpecified (juce::ToggleButton::textColourId));
}

TEST (HorizontalSliderLookAndFeel, ThumbRadiusIsFifteenForAnySlider)
{
    Editor::HorizontalSliderLookAndFeel lookAndFeel;

    // A vertical slider with a text box, 4 pixels wide, beside the 178-pixel horizontal one: the
    // radius depends on neither style, box nor width.
    juce::Slider wide, thin (juce::Slider::LinearVertical, juce::Slider::TextBoxLeft);
    wide.setBounds (0, 0, 178, 15);
    thin.setBounds (0, 0, 4, 15);

    EXPECT_EQ (lookAndFeel.getSliderThumbRadius (wide), 15);
    EXPECT_EQ (lookAndFeel.getSliderThumbRadius (thin), 15);
}

TEST_F (LookAndFeels, SyncTextColourFollowsTheStateLastPainted)
{
    // The toggle's look-and-feel, read after each paint.
    auto& syncLookAndFeel = lookAndFeelOf (Child::syncButton);

    struct Step { const char* name; float speedSync; juce::uint32 textColour; };

    // Off, on, off again: the colour must change both ways, grey when painted off and white when
    // painted on.
    const Step steps[] { { "painted off", 0.0f, grey }, { "painted on", 1.0f, white }, { "off again", 0.0f, grey } };

    for (const auto& step : steps)
    {
        setPlainValue (processor, Parameters::speedSyncId, step.speedSync);
        paintSyncButton();
        EXPECT_EQ (syncLookAndFeel.findColour (juce::ToggleButton::textColourId).getARGB(), step.textColour) << step.name;
    }

    // A change of state alone does not touch the colour; only painting does.
    setPlainValue (processor, Parameters::speedSyncId, 1.0f);
    // Turned on without a paint, the colour stays grey from the last paint with sync off.
    EXPECT_EQ (syncLookAndFeel.findColour (juce::ToggleButton::textColourId).getARGB(), grey);
}

TEST_F (LookAndFeels, DisabledSyncToggleDimsItsTextButNotItsCircle)
{
    // Sync on, so the toggle paints its on state.
    setPlainValue (processor, Parameters::speedSyncId, 1.0f);

    // Over a transparent background the alpha of a pixel is the opacity it was drawn with.
    auto strongestText = [] (const juce::Image& image)
    {
        int alpha = 0;
        // Columns from x 15 rightwards, past the 10-pixel disc, so only text pixels count; the
        // highest alpha found is returned.
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 15; x < image.getWidth(); ++x)
                alpha = juce::jmax (alpha, (int) image.getPixelAt (x, y).getAlpha());
        return alpha;
    };

    // The 10-pixel disc sits at (0, 1.75); its middle is fully covered.
    const auto enabled = paintSyncButton();
    syncButton().setEnabled (false);
    const auto disabled = paintSyncButton();

    // (5, 6) lies inside the disc spanning x 0 to 10 and y 1.75 to 11.75, so it is opaque enabled
    // or not.
    EXPECT_EQ (enabled.getPixelAt (5, 6).getAlpha(), 255);
    EXPECT_EQ (disabled.getPixelAt (5, 6).getAlpha(), 255);
    EXPECT_GE (strongestText (enabled), 250);
    // About half opacity when disabled, 128 of 255 with 2 either way for rounding, against at
    // least 250 when enabled.
    EXPECT_NEAR (strongestText (disabled), 128, 2);
}

TEST_F (LookAndFeels, CaptionEditorIsCentredFilledAndHasNoOutline)
{
    // A big caption, a small caption and a level caption.
    for (auto c : { Child::angleLabel, Child::volLabel, Child::mixLabel })
    {
        auto& caption = label (c);
        // Opens the caption's text editor as a click would; the assertion stops if none was made.
        caption.showEditor();
        auto* textEditor = caption.getCurrentTextEditor();
        ASSERT_NE (textEditor, nullptr);

        // The snapshot includes the text editor drawn over the caption.
        const auto image = caption.createComponentSnapshot (caption.getLocalBounds(), true, 1.0f);
        EXPECT_EQ (textEditor->getJustificationType(), juce::Justification (juce::Justification::centred))
            << "child " << (int) c;

        // Edge pixels show the fill, not an outline. Text stays within the middle rows.
        const auto fill = textEditor->findColour (juce::TextEditor::backgroundColourId);
        const auto w = image.getWidth(), h = image.getHeight();
        // Four corners and four edge midpoints; an outline drawn there would differ from the fill
        // colour.
        for (auto [x, y] : { std::pair { 0, 0 }, { w - 1, 0 }, { 0, h - 1 }, { w - 1, h - 1 }, { 0, h / 2 },
                             { w - 1, h / 2 }, { w / 2, 0 }, { w / 2, h - 1 } })
            EXPECT_EQ (image.getPixelAt (x, y).getARGB(), fill.getARGB())
                << "child " << (int) c << " at " << x << ", " << y;

        // Closes the editor, discarding any change, before the next caption.
        caption.hideEditor (true);
    }
}
