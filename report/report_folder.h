// The report folder and the name of the report file in it.
#pragma once

#include <string>

namespace ortivo {

// "C:\Ortivo\" on Windows, the folder Ortivo in the user's home folder elsewhere; always with a
// closing separator, to which the file name is appended.
std::string DefaultReportFolder();

// Creates the folder, one level (its parent must exist). False when it cannot be created.
bool CreateReportFolder(const std::string& folder);

// "ortivo" + the latitude in degrees rounded half to even to two decimals, in the shortest number
// form with the given decimal separator, + ".html". Only the latitude names the file.
std::string ReportFileName(double latitude, char decimalSeparator);

}  // namespace ortivo
