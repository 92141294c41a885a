/*
 * Turns a window's geometry into one line of text and back, and works out where a window opens on
 * the screens there are now. What parsePlacement reads from kept text can go straight to
 * openingPlacement, which picks a screen, limits the size to it, and then moves the position. That
 * order matters, because the limits for the position depend on the final size. Rectangles stay
 * client areas throughout; the frame margins are added where the whole window counts.
 */
#include "window_placement.h"

#include <algorithm>
#include <charconv>

#include "text_parts.h"

namespace qc {

namespace {

// How much of the title bar must show on a screen for the window to be found there.
constexpr int kVisibleTitleWidth = 64;
constexpr int kVisibleTitleHeight = 16;

// Spans that are apart give a negative difference, raised to 0: 0 to 100 and 80 to 180 share
// min(100, 180) - max(0, 80) = 20.
int overlap(int start1, int length1, int start2, int length2)
{
    return std::max(0, std::min(start1 + length1, start2 + length2) - std::max(start1, start2));
}

// The screen on which the title bar of `rect` shows, if any.
const Rect *screenShowingTitle(const Rect &rect, const std::vector<Rect> &screens, const FrameMargins &frame)
{
    // The title bar sits above the client area, so it starts frame.top higher and is as tall as
    // that margin.
    const Rect title{rect.x - frame.left, rect.y - frame.top, rect.width + frame.left + frame.right, frame.top};
    for (const Rect &screen : screens) {
        if (overlap(title.x, title.width, screen.x, screen.width) >= kVisibleTitleWidth &&
            overlap(title.y, title.height, screen.y, screen.height) >= kVisibleTitleHeight)
            return &screen;
    }
    return nullptr;
}

// The room wins over the minimum: wanted 500, minimum 800 and room 600 give 600, so the result
// never exceeds the room.
int clampLength(int wanted, int minimum, int room)
{
    return std::max(std::min(wanted, room), std::min(minimum, room));
}

// Moves `start` so that [start - before, start + length + after) lies within the screen's span.
int clampStart(int start, int length, int before, int after, int screenStart, int screenLength)
{
    const int highest = screenStart + screenLength - length - after;
    const int lowest = screenStart + before;
    return std::max(lowest, std::min(start, highest));
}

} // namespace

std::string placementText(const Placement &placement)
{
    const Rect &r = placement.rect;
    return std::to_string(r.x) + ',' + std::to_string(r.y) + ',' + std::to_string(r.width) + ',' +
           std::to_string(r.height) + ',' + (placement.maximized ? '1' : '0');
}

std::optional<Placement> parsePlacement(std::string_view text)
{
    int values[5] = {};
    std::size_t count = 0;
    bool valid = true;
    forEachPart(text, ',', [&](std::string_view part) {
        // forEachPart cannot be stopped early, so a sixth part marks the text invalid and returns
        // before it would index past the array.
        if (count == 5) {
            valid = false;
            return;
        }
        const char *end = part.data() + part.size();
        const auto [ptr, error] = std::from_chars(part.data(), end, values[count]);
        // Comparing ptr with end refuses trailing characters, as in "12px"; a number too large for
        // int comes back as an error.
        valid = valid && error == std::errc() && ptr == end && !part.empty();
        ++count;
    });
    // Negative x and y pass, since a screen may lie left of or above the primary one.
    if (!valid || count != 5 || values[2] <= 0 || values[3] <= 0 || (values[4] != 0 && values[4] != 1))
        return std::nullopt;
    return Placement{{values[0], values[1], values[2], values[3]}, true, values[4] == 1};
}

Placement openingPlacement(const std::optional<Placement> &kept, const std::vector<Rect> &screens, Size preferred,
                           Size minimum, FrameMargins frame)
{
    Placement placement;
    placement.rect = kept ? kept->rect : Rect{0, 0, preferred.width, preferred.height};
    placement.maximized = kept && kept->maximized;
    if (screens.empty()) {
        placement.positioned = kept.has_value();
        return placement;
    }
    const Rect *screen = kept ? screenShowingTitle(kept->rect, screens, frame) : nullptr;
    placement.positioned = kept.has_value();
    if (!screen) {
        screen = &screens.front();
        // Centring uses the size before it is limited; clampStart corrects the result below. A
        // width of 1400 on a screen 1000 wide starts at -200, then with margins of 8 becomes 984
        // wide at 8.
        if (kept) {
            // Its screen is gone: centred on the primary one.
            placement.rect.x = screen->x + (screen->width - placement.rect.width) / 2;
            placement.rect.y = screen->y + (screen->height - placement.rect.height) / 2;
        }
    }
    Rect &r = placement.rect;
    r.width = clampLength(r.width, minimum.width, screen->width - frame.left - frame.right);
    r.height = clampLength(r.height, minimum.height, screen->height - frame.top - frame.bottom);
    if (placement.positioned) {
        r.x = clampStart(r.x, r.width, frame.left, frame.right, screen->x, screen->width);
        r.y = clampStart(r.y, r.height, frame.top, frame.bottom, screen->y, screen->height);
    }
    return placement;
}

} // namespace qc
