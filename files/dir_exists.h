// The folder test of the report run.
#pragma once

#include <string>

namespace ortivo {

// True when the path names an existing directory entry (a folder, or an ordinary file). Never
// throws: every failure of the look-up counts as missing.
bool nasDirExists(const std::string& strPathName);

}  // namespace ortivo
