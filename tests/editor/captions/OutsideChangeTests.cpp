// Captions while the host moves parameters: an open field never writes a value the
// user did not type, at most one field is open, and the message loop never spins.
#include "CaptionTestHelpers.h"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

using namespace CaptionControls;

namespace
{
    // Where a change the user did not make comes from.
    enum class Source { audioThreadAutomation, hostControl, restoredState, syncFlip };

    juce::String sourceName (Source source)
    {
        const char* names[] { "automation on the audio thread", "the host's control", "a restored state", "a sync flip" };
        return names[(int) source];
    }

    // A caption with the values a case runs through: where the parameter starts, where
    // the outside change takes it, and what the user types, before the outside change
    // and after it ('\b' is Backspace). The user selects all before typing.
    struct CaptionCase
    {
        const Control& control;
        float start, outside;
        const char* outsideEditText; // what the field offers for the outside value
        const char* typed;
        const char* typedAfter;
        float typedValue;
    };

    const CaptionCase captionCases[] {
        { speedFree, 1000.0f, 2500.0f, "2500.00 ms", "750 ms", "", 750.0f },
        { speedBpm, 10.0f, 16.0f, "1/2", "1/4 D", "", 14.0f },
        { vol, 50.0f, 80.0f, "80.00 %", "20", "", 20.0f },
        { input, 0.0f, 6.0f, "6.00 dB", "-3", "", -3.0f },
        // What is typed is the user's, even where it reads like the field's offer.
        { speedBpm, 13.0f, 10.0f, "1/8", "1/4", "", 13.0f },
        { speedBpm, 13.0f, 10.0f, "1/8", "1/4", " D", 14.0f },
        { speedFree, 500.0f, 250.0f, "250.00 ms", "500.00 ms", "", 500.0f },
        { angle, 13.0f, 20.0f, "20", "13", "5", 135.0f },
        { vol, 50.0f, 80.0f, "80.00 %", "50.00 %", "", 50.0f },
        { angle, 13.0f, 20.0f, "20", "\b", "135", 135.0f },
    };

    bool isSpeedCaption (const Control& c) { return &c == &speedFree || &c == &speedBpm; }

    // Ends the test program when the test has not finished in time. Messages that keep
    // posting more never let one turn of JUCE's message loop return, so a test that
    // meets them could otherwise only hang.
    class TimeLimit
    {
    public:
        explicit TimeLimit (int seconds)
            : watcher ([this, seconds]
                       {
                           std::unique_lock<std::mutex> lock (mutex);

                           if (! finished.wait_for (lock, std::chrono::seconds (seconds), [this] { return done; }))
                           {
                               std::fprintf (stderr, "The message thread was still busy after %d s: it never returned to its loop.\n", seconds);
                               std::_Exit (EXIT_FAILURE);
                           }
                       })
        {
        }

        ~TimeLimit()
        {
            {
                const std::lock_guard<std::mutex> lock (mutex);
                done = true;
            }

            finished.notify_one();
            watcher.join();
        }

    private:
        std::mutex mutex;
        std::condition_variable finished;
        bool done = false;
        std::thread watcher;
    };

    // A document that names one parameter, as a host restores it.
    juce::MemoryBlock documentNaming (const juce::String& id, float value)
    {
        juce::XmlElement root ("PARAMETERS");
        auto* child = root.createNewChildElement ("PARAM");
        child->setAttribute ("id", id);
        child->setAttribute ("value", value);

        juce::MemoryBlock block;
        juce::AudioProcessor::copyXmlToBinary (root, block);
        return block;
    }
}

struct OutsideChanges : CaptionFixture
{
    // Keys as a user presses them: Backspace for '\b', the text's characters otherwise.
    void typeKeys (const juce::String& keys)
    {
        for (auto character : keys)
        {
            if (character == '\b')
            {
                pressKey (juce::KeyPress::backspaceKey);
                deliverPendingMessages();
            }
            else
            {
                type (juce::String::charToString (character));
            }
        }
    }

    void selectAll()
    {
        window->peer().handleKeyPress (juce::KeyPress ('a', juce::ModifierKeys::commandModifier, 0));
        deliverPendingMessages();
    }

    void changeFromOutside (Source source, const juce::String& id, float plain)
    {
        switch (source)
        {
            case Source::audioThreadAutomation:
                std::thread ([&] { setPlainValue (processor, id, plain); }).join();
                break;

            case Source::hostControl:
                setPlainValue (processor, id, plain);
                break;

            case Source::restoredState:
            {
                const auto document = documentNaming (id, plain);
                processor.setStateInformation (document.getData(), (int) document.getSize());
                break;
            }

            case Source::syncFlip:
                setPlainValue (processor, Parameters::speedSyncId, value (Parameters::speedSyncId) > 0.5f ? 0.0f : 1.0f);
                break;
        }

        expectResponsive();
    }

    // The message loop is idle again, and answers a posted message, within 100 ms.
    void expectResponsive()
    {
        const auto end = juce::Time::getMillisecondCounterHiRes() + 100.0;
        auto idle = false;

        while (! idle && juce::Time::getMillisecondCounterHiRes() < end)
            idle = ! juce::dispatchNextMessageOnSystemQueue (true);

        EXPECT_TRUE (idle) << "the message loop was still busy after 100 ms";

        auto answered = std::make_shared<bool> (false);
        juce::MessageManager::callAsync ([answered] { *answered = true; });
        runMessageLoop (100, [answered] { return *answered; });
        EXPECT_TRUE (*answered) << "a posted message waited more than 100 ms";
    }
};

TEST_F (OutsideChanges, AnOpenFieldLetsTheOutsideValueStandAndWritesOnlyWhatTheUserTyped)
{
    const Source sources[] { Source::audioThreadAutomation, Source::hostControl, Source::restoredState, Source::syncFlip };

    for (const auto source : sources)
    {
        for (const auto& c : captionCases)
        {
            for (const auto userTyped : { false, true })
            {
                for (const auto close : { Close::returnKey, Close::escape })
                {
                    SCOPED_TRACE (sourceName (source) + ", " + c.control.name + ", from " + juce::String (c.start)
                                  + (userTyped ? ", typed " + juce::String (c.typed).quoted() + " then "
                                                     + juce::String (c.typedAfter).quoted() + ", "
                                               : ", untouched, ")
                                  + nameOf (close));

                    // A speed caption shows the value a host change left in it.
                    makeReachable (c.control);
                    hostSets (c.control.id, c.outside);
                    reopen();
                    hostSets (c.control.id, c.start);

                    auto& caption = label (c.control.label);
                    openCaptionEditor (caption);
                    const auto startEditText = caption.getCurrentTextEditor()->getText();

                    if (userTyped)
                    {
                        selectAll();
                        typeKeys (c.typed);
                    }

                    const auto typedText = caption.getCurrentTextEditor()->getText();
                    host.reset();
                    changeFromOutside (source, c.control.id, c.outside);

                    // The outside value stands; the host heard only the outside change.
                    const auto flip = source == Source::syncFlip;
                    const auto outside = flip ? c.start : c.outside;
                    EXPECT_FLOAT_EQ (value (c.control.id), outside);
                    EXPECT_DOUBLE_EQ (slider (c.control.slider).getValue(), value (c.control.id));
                    EXPECT_EQ (notificationsOf (c.control.id), flip ? 0 : 1);
                    EXPECT_EQ (host.gestures, 0);

                    if (flip && isSpeedCaption (c.control))
                    {
                        // Its caption is hidden: the field closed, dropping what was typed.
                        EXPECT_FALSE (caption.isVisible());
                        EXPECT_EQ (caption.getCurrentTextEditor(), nullptr);
                        EXPECT_EQ (caption.getText(), ValueTexts::getValueText (Parameters::find (c.control.id), c.start));
                        continue;
                    }

                    // The field stays open with what was typed, or offers the value that stands.
                    auto* field = caption.getCurrentTextEditor();
                    ASSERT_NE (field, nullptr) << "the outside change closed the field";
                    const auto offered = flip ? startEditText : juce::String (c.outsideEditText);
                    EXPECT_EQ (field->getText(), userTyped ? typedText : offered);

                    if (userTyped)
                        typeKeys (c.typedAfter);
                    else
                        EXPECT_EQ (field->getHighlightedRegion(), juce::Range<int> (0, offered.length()));

                    endEdit (caption, close);

                    const auto applied = close == Close::returnKey && userTyped ? c.typedValue : outside;
                    EXPECT_FLOAT_EQ (value (c.control.id), applied);
                    EXPECT_DOUBLE_EQ (slider (c.control.slider).getValue(), value (c.control.id));
                    // A commit sends once, the value typed or the one that stands; Escape nothing.
                    EXPECT_EQ (notificationsOf (c.control.id), (flip ? 0 : 1) + (close == Close::returnKey ? 1 : 0));
                    EXPECT_EQ (host.gestures, 0);

                    // Once no field is open, a speed caption shows the parameter's value, the
                    // angle caption the value a commit gave it; the others their own caption.
                    const auto& parameter = Parameters::find (c.control.id);
                    const auto showsValue = isSpeedCaption (c.control) || (&c.control == &angle && close == Close::returnKey);
                    const auto shown = showsValue ? ValueTexts::getValueText (parameter, applied)
                                                  : juce::String (c.control.caption);
                    EXPECT_EQ (caption.getText(), shown);
                }
            }
        }
    }
}

TEST_F (OutsideChanges, AnUntouchedFieldCommitsTheValueAsItStandsNotTheTextItStillOffers)
{
    // Automation moves the value on the audio thread, and the user commits before the
    // message thread has heard of it: the field still offers the old value, which must
    // not be written back over the automation's.
    for (const auto close : { Close::returnKey, Close::clickElsewhere })
    {
        SCOPED_TRACE (nameOf (close));
        makeReachable (speedFree);
        hostSets (Parameters::speedFreeId, 1000.0f);
        reopen();

        auto& caption = label (Child::speedFreeLabel);
        openCaptionEditor (caption);
        ASSERT_EQ (caption.getCurrentTextEditor()->getText(), "1000.00 ms");

        if (close == Close::returnKey)
            pressKey (juce::KeyPress::returnKey);

        std::thread ([&] { setPlainValue (processor, Parameters::speedFreeId, 2500.0f); }).join();

        if (close == Close::clickElsewhere)
        {
            press (emptySpot);
            release (emptySpot);
        }

        waitUntilClosed (caption);
        EXPECT_FLOAT_EQ (value (Parameters::speedFreeId), 2500.0f);
        EXPECT_EQ (caption.getText(), "2.50 s");
    }
}

TEST_F (OutsideChanges, AFieldLeavesTheFocusToATextFieldOfTheHostInTheSameWindow)
{
    // A host that places the editor in a window of its own with a text field of its own
    // (a preset name, a search box) and moves the keyboard there while a field is open.
    juce::TextEditor hostField;
    window->addAndMakeVisible (hostField);
    hostField.setBounds (0, 0, 120, 24);

    makeReachable (speedFree);
    hostSets (Parameters::speedFreeId, 1000.0f);
    auto& caption = label (Child::speedFreeLabel);
    openCaptionEditor (caption);
    type ("750 ms");

    hostField.grabKeyboardFocus();
    runMessageLoop (CaptionLabel::focusReturnWait * 2, [&] { return caption.getCurrentTextEditor() == nullptr; });

    EXPECT_TRUE (hostField.hasKeyboardFocus (false)) << "the caption's field took the focus back";
    EXPECT_EQ (caption.getCurrentTextEditor(), nullptr);
    // A loss of focus commits what was typed.
    EXPECT_FLOAT_EQ (value (Parameters::speedFreeId), 750.0f);
    window->removeChildComponent (&hostField);
}

TEST_F (OutsideChanges, AFieldThatLosesItsCaptionOrItsEditorWritesNothing)
{
    struct Case { const char* name; bool closeEditor; };

    for (const auto& c : { Case { "the sync flipped by the host", false }, Case { "the editor closed", true } })
    {
        SCOPED_TRACE (c.name);
        makeReachable (speedFree);
        hostSets (Parameters::speedFreeId, 1000.0f);
        reopen();

        openCaptionEditor (label (Child::speedFreeLabel));
        type ("750 ms");
        host.reset();

        if (c.closeEditor)
        {
            window.reset();
            closeEditor();
        }
        else
        {
            hostSets (Parameters::speedSyncId, 1.0f);
        }

        runMessageLoop (CaptionLabel::focusReturnWait * 2);
        EXPECT_FLOAT_EQ (value (Parameters::speedFreeId), 1000.0f);
        EXPECT_EQ (notificationsOf (Parameters::speedFreeId), 0);

        if (c.closeEditor)
        {
            openEditor();
            window = std::make_unique<HeadlessWindow> (*editor);
        }
    }
}

TEST_F (OutsideChanges, FieldsNeverTakeTheFocusFromEachOther)
{
    // A field opens; the host turns the sync on, hiding its caption; another field opens;
    // the host turns the sync off; then a click, and a focus round trip through the host's
    // window. Each step leaves the message loop idle at once.
    const TimeLimit timeLimit { 30 };
    makeReachable (speedFree);
    reopen();
    auto& speedCaption = label (Child::speedFreeLabel);
    auto& volCaption = label (Child::volLabel);

    openCaptionEditor (speedCaption);
    changeFromOutside (Source::syncFlip, {}, 0.0f);
    EXPECT_EQ (speedCaption.getCurrentTextEditor(), nullptr) << "a hidden caption kept its field";

    openCaptionEditor (volCaption);
    changeFromOutside (Source::syncFlip, {}, 0.0f);

    press (centreOf (volCaption));
    release (centreOf (volCaption));
    expectResponsive();
    window->peer().handleFocusLoss();
    window->peer().handleFocusGain();
    expectResponsive();

    // Even a second field opened without the click that closes the first: the first
    // commits as on a loss of focus, and the two never trade the focus.
    speedCaption.showEditor();
    expectResponsive();
    EXPECT_EQ (volCaption.getCurrentTextEditor(), nullptr);
    ASSERT_NE (speedCaption.getCurrentTextEditor(), nullptr);
    window->peer().handleFocusLoss();
    window->peer().handleFocusGain();
    expectResponsive();
    EXPECT_TRUE (speedCaption.getCurrentTextEditor()->hasKeyboardFocus (false));

    type ("2 s");
    endEdit (speedCaption, Close::returnKey);
    EXPECT_FLOAT_EQ (value (Parameters::speedFreeId), 2000.0f);
    EXPECT_FLOAT_EQ (value (Parameters::volId), 50.0f);
    EXPECT_EQ (host.gestures, 0);
}
