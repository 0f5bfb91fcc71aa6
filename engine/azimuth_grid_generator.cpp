// Writes the azimuth grid as a C++ source file: every angle the walk tests, then the first one
// past the end, as exact hexadecimal literals, and the index of the angle nearest 0. The engine
// compiles the file, so no program start pays the 360,000 sums.
#include <cstddef>
#include <cstdio>
#include <vector>

#include "engine/azimuth_grid.h"

namespace {

bool WriteTable(std::FILE* out, const std::vector<double>& angles, std::size_t peak) {
  std::fprintf(out,
               "// Written by azimuth_grid_generator at build time; do not edit.\n"
               "#include \"engine/azimuth_grid.h\"\n\n"
               "namespace ortivo {\n\n"
               "namespace {\n\n"
               "const double Angles[] = {\n");
  for (double angle : angles) std::fprintf(out, "%a,\n", angle);
  std::fprintf(out,
               "};\n\n}  // namespace\n\n"
               "const AzimuthGridTable& AzimuthGrid() {\n"
               "  static const AzimuthGridTable table{Angles, %zu};\n"
               "  return table;\n"
               "}\n\n}  // namespace ortivo\n",
               peak);
  return !std::ferror(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
    return 2;
  }
  const ortivo::SummedAzimuthGrid grid = ortivo::SumAzimuthGrid();

  std::FILE* out = std::fopen(argv[1], "w");
  if (!out) {
    std::perror(argv[1]);
    return 1;
  }
  const bool written = WriteTable(out, grid.angles, grid.peak);
  if (std::fclose(out) != 0 || !written) {
    std::fprintf(stderr, "%s: could not write the table\n", argv[1]);
    std::remove(argv[1]);
    return 1;
  }
  return 0;
}
