// The folder the report file goes into: the desktop's, or a test's stand-in.
#pragma once

#include <string>

namespace ortivo {

class ReportFolder {
 public:
  virtual ~ReportFolder() = default;
  // The folder with its closing separator, to which the file name is appended.
  virtual std::string path() const = 0;
  // The folder test nasDirExists of the path: true when it names an existing folder, or file.
  virtual bool exists() const = 0;
  // Creates the folder, one level (its parent must exist); a folder made meanwhile by another
  // program is no failure. False when it cannot be created.
  virtual bool create() = 0;
};

}  // namespace ortivo
