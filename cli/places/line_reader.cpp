#include "cli/places/line_reader.h"

#include <istream>

#include "cli/places/angle_text.h"

namespace ortivo {

namespace {

constexpr char CommentStart = '#';
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

// Room for the longest line, the CR of a CR LF line, and one byte more, which tells a line that is
// too long.
LineReader::LineReader(std::istream& in, std::size_t longest)
    : in_(in), longest_(longest), line_(longest + 3, '\0') {}

std::optional<TextLine> LineReader::next() {
  while (!stopped_) {
    // One more byte than a line may hold tells a line that is too long; istream's reading turns a
    // failing read into a state, never an exception.
    in_.getline(line_.data(), static_cast<std::streamsize>(line_.size()));
    const auto count = static_cast<std::size_t>(in_.gcount());
    if (in_.bad()) {
      failed_ = stopped_ = true;
      return std::nullopt;
    }
    const bool atEnd = in_.eof();
    if (atEnd && count == 0) {
      stopped_ = true;
      return std::nullopt;
    }
    // Without its line feed: all that was read at the end of the stream, one byte less before.
    const std::size_t length = atEnd || in_.fail() ? count : count - 1;
    // The CR of a CR LF line is the line's end, not part of its length.
    const bool crLf = length > 0 && line_[length - 1] == '\r';
    ++number_;
    if (length - (crLf ? 1 : 0) > longest_ || (in_.fail() && !atEnd)) {
      stopped_ = true;
      return TextLine{.number = number_, .text = {}, .tooLong = true};
    }
    if (atEnd) stopped_ = true;
    std::string_view text(line_.data(), length);
    if (number_ == 1 && text.substr(0, ByteOrderMark.size()) == ByteOrderMark) {
      text.remove_prefix(ByteOrderMark.size());
    }
    const std::string_view content = WithoutBlanks(text);
    if (content.empty() || content.front() == CommentStart) continue;
    return TextLine{.number = number_, .text = content, .tooLong = false};
  }
  return std::nullopt;
}

}  // namespace ortivo
