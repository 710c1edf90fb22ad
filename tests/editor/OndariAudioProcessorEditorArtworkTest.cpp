#include "tests/support/EditorWindowTestSupport.h"

#include <cmath>
#include <limits>

// The background picture draws a frame for each control of the preset bar: at the size every window opens
// at, each frame's lines must run along its control's bounds, where the text, the hover fill and the clicks
// are.
namespace
{
    // The frames' light blue against the dark ground, in the green channel.
    constexpr int minimumLineContrast = 40;
    constexpr float tolerance = 1.5f;

    // The centres of the frame lines that a scan of the drawn background crosses, in pixels from the scan's
    // start (pixel i covering i to i + 1): peaks that stand clear of the ground around them, placed by their
    // weight over the peak and its neighbours.
    std::vector<float> lineCentres (const std::vector<int>& levels)
    {
        std::vector<float> centres;
        const auto size = (int) levels.size();

        for (int i = 1; i + 1 < size; ++i)
        {
            if (levels[(size_t) i] < levels[(size_t) i - 1] || levels[(size_t) i] <= levels[(size_t) i + 1])
                continue;

            auto ground = levels[(size_t) i];
            for (int j = juce::jmax (0, i - 5); j <= juce::jmin (size - 1, i + 5); ++j)
                ground = juce::jmin (ground, levels[(size_t) j]);

            if (levels[(size_t) i] - ground < minimumLineContrast)
                continue;

            auto weight = 0.0f, moment = 0.0f;
            for (int j = i - 1; j <= i + 1; ++j)
            {
                const auto w = (float) (levels[(size_t) j] - ground);
                weight += w;
                moment += w * ((float) j + 0.5f);
            }

            centres.push_back (moment / weight);
        }

        return centres;
    }

    // How far the nearest line lies from a control's edge.
    float miss (const std::vector<float>& lines, int edge)
    {
        auto nearest = std::numeric_limits<float>::infinity();
        for (auto line : lines)
            nearest = juce::jmin (nearest, std::abs (line - (float) edge));
        return nearest;
    }
}

class PresetBarArtworkTest : public EditorWindowFixture,
                             public ::testing::WithParamInterface<bool>
{
};

TEST_P (PresetBarArtworkTest, FramesRunAlongTheControlsAtTheOpeningSize)
{
    makeProcessor();
    setParameter (ParameterIds::skin, GetParam() ? 1.0f : 0.0f);
    openEditor();
    ASSERT_EQ (editor->getWidth(), 652);

    // The picture as the editor draws it, stretched over the window.
    auto& background = child (backgroundChild);
    const auto drawn = background.createComponentSnapshot (background.getLocalBounds(), false);

    auto& bar = presetBar();
    const auto barArea = editor->getLocalArea (&bar, bar.getLocalBounds());

    struct Control
    {
        const char* name;
        juce::Component& component;
    };

    for (const auto& control : { Control { "preset list", bar.presetList }, Control { "New", bar.newButton },
                                 Control { "Save", bar.saveButton }, Control { "Save As", bar.saveAsButton } })
    {
        const auto bounds = editor->getLocalArea (&bar, control.component.getBounds());
        const auto centre = bounds.getCentre();

        std::vector<int> row, column;
        for (int x = barArea.getX(); x < juce::jmin (barArea.getRight(), drawn.getWidth()); ++x)
            row.push_back (drawn.getPixelAt (x, centre.y).getGreen());
        for (int y = barArea.getY(); y < barArea.getBottom(); ++y)
            column.push_back (drawn.getPixelAt (centre.x, y).getGreen());

        const auto across = lineCentres (row);
        const auto down = lineCentres (column);

        EXPECT_LE (miss (across, bounds.getX() - barArea.getX()), tolerance) << control.name << ", left";
        EXPECT_LE (miss (across, bounds.getRight() - barArea.getX()), tolerance) << control.name << ", right";
        EXPECT_LE (miss (down, bounds.getY() - barArea.getY()), tolerance) << control.name << ", top";
        EXPECT_LE (miss (down, bounds.getBottom() - barArea.getY()), tolerance) << control.name << ", bottom";
    }
}

INSTANTIATE_TEST_SUITE_P (Languages, PresetBarArtworkTest, ::testing::Values (false, true),
                          [] (const auto& info) { return info.param ? "English" : "Spanish"; });
