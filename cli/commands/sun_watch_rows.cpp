#include "cli/commands/sun_watch_rows.h"

#include "formats/sun_formats.h"

namespace ortivo {

WatchRows WatchRowsEvery(std::int64_t stepSeconds) {
  return {.shareNodes = static_cast<double>(stepSeconds) < precise::WatchNodeSeconds, .nodes = {}};
}

SunAnswer AnswerWatchRow(WatchRows& rows, const precise::SunMomentRequest& moment,
                         char decimalSeparator) {
  if (rows.shareNodes) {
    const precise::SunMomentEstimate estimate = precise::EstimateSunAtMoment(rows.nodes, moment);
    if (estimate.bounds && PrintsAlike(estimate.bounds->low, estimate.bounds->high)) {
      SunAnswer answer;
      answer.moment = moment;
      answer.sun = estimate.bounds->sun;
      return answer;
    }
  }
  SunQuestion question;
  question.moment = moment;
  return AnswerSun(question, decimalSeparator);
}

}  // namespace ortivo
