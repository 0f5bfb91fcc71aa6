#include "files/page_note.h"

#include <charconv>
#include <string_view>

#include "files/system_calls.h"
#include "files/whole_file_writer.h"

namespace ortivo {

namespace {

constexpr char NotePrefix[] = ".";
constexpr char NoteSuffix[] = ".pending";
constexpr std::size_t NoteLimit = 64;  // two lengths and a space

bool ReadLength(std::string_view& text, long long& length) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
  if (error != std::errc() || length < 0) return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return true;
}

}  // namespace

std::string PageNotePath(const std::string& path) {
  const std::size_t cut = path.find_last_of(PathSeparators);
  const std::size_t name = cut == std::string::npos ? 0 : cut + 1;
  return path.substr(0, name) + NotePrefix + path.substr(name) + NoteSuffix;
}

bool NotePageStart(const std::string& path, long long before, long long after) {
  return WriteWholeFile(PageNotePath(path), std::to_string(before) + " " + std::to_string(after));
}

void ForgetPage(const std::string& path) { RemoveFile(PageNotePath(path)); }

void TakeBackCutPage(int file, const std::string& path) {
  std::string note;
  if (ReadOrdinaryFile(PageNotePath(path), NoteLimit, note) != FileReading::Read) return;
  std::string_view text = note;
  long long before = 0;
  long long after = 0;
  long long size = 0;
  const bool read = ReadLength(text, before) && !text.empty() && text.front() == ' ' &&
                    (text.remove_prefix(1), ReadLength(text, after)) && text.empty();
  if (read && OrdinaryFileSize(file, size) && before < size && size < after) {
    TruncateFile(file, before);
  }
  ForgetPage(path);
}

}  // namespace ortivo
