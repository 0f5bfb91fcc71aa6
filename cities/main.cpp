// Writes the page «Координаты городов» at build time:
//   ortivo-cities ZONE_TABLE ZONEINFO_DIR OUTPUT [LOCATIONS_XML LOCATIONS_MO]
// from tzdata's zone1970.tab and TZif files, ICU's Russian names and, when given, libgweather's
// world locations with their Russian catalog. Any failure fails the build.
#include <unicode/uclean.h>

#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "cities/cities_page.h"
#include "cities/city_rows.h"
#include "cities/gweather_places.h"
#include "cities/message_catalog.h"
#include "cities/russian_names.h"

namespace {

int Fail(const std::string& message) {
  std::cerr << "ortivo-cities: " << message << '\n';
  return 1;
}

int Run(int argc, char* argv[]) {
  const char* zoneTablePath = argv[1];
  const char* zoneinfo = argv[2];
  const char* outputPath = argv[3];
  const std::optional<std::string> table = ortivo::ReadWholeFile(zoneTablePath);
  if (!table || table->empty()) return Fail(std::string("no zone table in ") + zoneTablePath);

  const ortivo::RussianNames names;
  if (!names.ok()) return Fail("ICU has no Russian names or collation");

  std::optional<std::vector<ortivo::NamedPlace>> places;
  std::optional<ortivo::MessageCatalog> russian;
  if (argc == 6) {
    const std::optional<std::string> xml = ortivo::ReadWholeFile(argv[4]);
    if (xml) places = ortivo::ReadGweatherCities(*xml);
    if (!places) return Fail(std::string("no cities in ") + argv[4]);
    const std::optional<std::string> catalog = ortivo::ReadWholeFile(argv[5]);
    if (catalog) russian = ortivo::MessageCatalog::Read(*catalog);
    if (!russian) return Fail(std::string("no message catalog in ") + argv[5]);
  }
  std::optional<ortivo::NamedPlaces> named;
  if (places) named.emplace(ortivo::NamedPlaces{*places, *russian});
  const ortivo::CityRows rows = ortivo::ReadCityRows(*table, zoneinfo, names, named);
  if (!rows.error.empty()) return Fail(rows.error);
  std::cout << "ortivo-cities: " << rows.rows.size() << " places";
  if (places) {
    std::cout << " (" << places->size() << " cities read, " << rows.withoutRussianName
              << " without a Russian name, " << rows.withoutZone << " without a known zone and "
              << rows.withImpossiblePosition << " with an impossible position left out)";
  }
  std::cout << '\n';

  const std::string page = ortivo::CitiesPageHtml(rows.rows);
  std::ofstream output(outputPath, std::ios::binary | std::ios::trunc);
  output << page;
  output.close();
  if (!output) return Fail(std::string("cannot write ") + outputPath);
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 4 && argc != 6) {
    return Fail("usage: ortivo-cities ZONE_TABLE ZONEINFO_DIR OUTPUT [LOCATIONS_XML LOCATIONS_MO]");
  }
  const int status = Run(argc, argv);
  u_cleanup();  // ICU's caches, so that a leak checker sees none
  return status;
}
