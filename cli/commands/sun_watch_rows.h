// The Sun at the rows of a watch's table (`ortivo sun --from --to`): each row the single moment's
// answer at its instant, to the last printed digit. Rows closer than an hour take the Sun from
// nodes they share (precise/sun_watch.h), and a row whose interpolated values could print another
// digit is computed in full.
#pragma once

#include <cstdint>

#include "precise/sun_watch.h"
#include "present/sun_lines.h"

namespace ortivo {

struct WatchRows {
  bool shareNodes = false;  // the rows are close enough for nodes to pay
  precise::WatchNodes nodes;
};

WatchRows WatchRowsEvery(std::int64_t stepSeconds);

// The answer of one row, as AnswerSun gives it for the moment alone (without the lines of text).
SunAnswer AnswerWatchRow(WatchRows& rows, const precise::SunMomentRequest& moment,
                         char decimalSeparator);

}  // namespace ortivo
