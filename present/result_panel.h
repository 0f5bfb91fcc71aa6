// What the result panel shows for one computed day: the fourteen result lines, the tool tip of the
// twilight-length line and the five result pictures, as a pure function of the day's events. The
// window applies it with Qt, the command line prints its lines, the web page shows them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/calendar.h"
#include "engine/events.h"
#include "input/controls.h"
#include "input/observer_reading.h"

namespace ortivo {

// The tool tip of the twilight-length line by the number of twilight lengths it shows.
inline constexpr std::string_view ThreeLengthsToolTip =
    "Продолжительность сумерек гражданских/навигационных/астрономических в минутах";
inline constexpr std::string_view TwoLengthsToolTip =
    "Продолжительность гражданских / навигационных сумерек";
inline constexpr std::string_view OneLengthToolTip = "Продолжительность гражданских сумерек";

struct ResultPanel {
  std::array<std::string, ResultLineCount> lines;  // indexed like ResultLines
  std::optional<std::string> twilightToolTip;      // none: the tool tip stays as it is
  std::array<PictureVisibility, ResultPictures.size()> pictures;  // like ResultPictures

  const std::string& line(ResultLine which) const { return lines[IndexOf(which)]; }
};

// The panel names astronomical twilight all night only when its limit is missed by more than an
// hour; closer, it still shows the mirrored times.
bool AstronomicalAllNightShown(const Twilight& astronomical);

// Whether a time on another day than the date says so: the window's lines never do; a face that
// moves the clock to another zone (the command line's --tz and --utc) does.
enum class ShownDays { Hidden, Named };

// decimalSeparator is that of the regional settings.
ResultPanel ComposeResultPanel(const DayEvents& events, const DayNumbers& numbers,
                               char decimalSeparator, ShownDays days = ShownDays::Hidden);

}  // namespace ortivo
