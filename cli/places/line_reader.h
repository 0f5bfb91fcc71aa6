// The lines of a text stream one at a time, holding one line whatever the stream's size: UTF-8 (a
// byte order mark at its start is skipped), lines ending with LF or CR LF, empty lines and lines
// starting with '#' skipped.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace ortivo {

struct TextLine {
  int number = 0;         // from 1
  std::string_view text;  // without its blanks at either end; valid until the next line
  bool tooLong = false;   // longer than the reader's longest: nothing after it is read
};

class LineReader {
 public:
  LineReader(std::istream& in, std::size_t longest);

  // The next line with something on it; none at the end of the stream.
  std::optional<TextLine> next();
  // The stream failed to give its bytes (a closed descriptor, a folder): the reading ended there.
  bool failed() const { return failed_; }

 private:
  std::istream& in_;
  std::size_t longest_;
  std::string line_;
  int number_ = 0;
  bool stopped_ = false;
  bool failed_ = false;
};

}  // namespace ortivo
