#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qc {

// Window geometry in the desktop's logical pixels (those of the scale factor
// in use), the client area without the window manager's frame.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect &) const = default;
};

struct Size {
    int width = 0;
    int height = 0;
};

// Room the window manager's frame takes around the client area.
struct FrameMargins {
    int left = 8;
    int top = 40;
    int right = 8;
    int bottom = 8;
};

// Where and how large the window is: `positioned` false leaves the place to
// the window manager (only the size is given).
struct Placement {
    Rect rect;
    bool positioned = false;
    bool maximized = false;
    bool operator==(const Placement &) const = default;
};

// As kept between runs: "x,y,width,height,maximized" (maximized 0 or 1), the
// size and place of the window when it was last not maximised.
std::string placementText(const Placement &placement);
std::optional<Placement> parsePlacement(std::string_view text);

// Where the window opens. With nothing kept, `preferred` placed by the window
// manager; with a placement kept, that one, as long as its title bar still
// lies on one of the screens, else centred on the first (primary) screen. The
// size is never larger than that screen's available area less the frame, nor
// smaller than `minimum` unless the screen itself is; a kept position is
// moved as far as needed to keep the whole window on its screen.
// `screens` are the available areas (without panels and task bars), primary first.
Placement openingPlacement(const std::optional<Placement> &kept, const std::vector<Rect> &screens, Size preferred,
                           Size minimum, FrameMargins frame = {});

} // namespace qc
