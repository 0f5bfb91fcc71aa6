// Writes the page «Координаты городов» at build time:
//   ortivo-cities ZONE_TABLE ZONEINFO_DIR OUTPUT [--geonames CITIES500]
// from tzdata's zone1970.tab and TZif files, ICU's Russian names and, with --geonames, GeoNames'
// places of 500 people or more (cities500.txt) named in Russian as libgeonames names its cities.
// Any failure fails the build.
#include <unicode/uclean.h>

#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "cities/cities_page.h"
#include "cities/city_rows.h"
#include "cities/cyrillic_spelling.h"
#include "cities/geonames_places.h"
#include "cities/geonames_table.h"
#include "cities/page_places.h"
#include "cities/place_names.h"
#include "cities/russian_names.h"

namespace {

constexpr std::string_view GeonamesOption = "--geonames";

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

  std::optional<std::size_t> citiesRead;
  ortivo::PagePlaces cities;
  if (argc == 6) {
    const std::optional<std::string> text = ortivo::ReadWholeFile(argv[5]);
    if (!text || text->empty()) return Fail(std::string("no places in ") + argv[5]);
    const ortivo::GeonamesTable table = ortivo::ParseGeonamesTable(*text);
    if (table.badLine != 0) {
      return Fail("line " + std::to_string(table.badLine) + " of " + argv[5] + " is unreadable");
    }
    const std::vector<ortivo::NamedPlace> library = ortivo::ReadGeonamesCities();
    if (library.empty()) return Fail("libgeonames gives no cities");
    citiesRead = table.records.size();
    cities = ortivo::PlacesForPage(ortivo::RussianNamedPlaces(table.records, library, names));
  }
  const ortivo::CityRows rows = ortivo::ReadCityRows(*table, zoneinfo, names, cities.places);
  if (!rows.error.empty()) return Fail(rows.error);
  // Every Russian name in Cyrillic letters alone, so that a search finds it as typed.
  for (const ortivo::CityRow& row : rows.rows) {
    for (const std::string* name : {&row.country, &row.city}) {
      if (ortivo::MixesScripts(*name))
        return Fail("a name mixes Latin and Cyrillic letters: " + *name);
    }
  }
  std::cout << "ortivo-cities: " << rows.rows.size() << " places";
  if (citiesRead) {
    std::cout << " (" << *citiesRead << " places read, " << cities.withoutRussianName
              << " without a Russian name and " << cities.smaller << " smaller ones, "
              << rows.withoutZone << " without a known zone and " << rows.withImpossiblePosition
              << " with an impossible position left out; " << rows.respelt
              << " names respelt in Cyrillic letters)";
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
  if (argc != 4 && !(argc == 6 && argv[4] == GeonamesOption)) {
    return Fail("usage: ortivo-cities ZONE_TABLE ZONEINFO_DIR OUTPUT [--geonames CITIES500]");
  }
  const int status = Run(argc, argv);
  u_cleanup();  // ICU's caches, so that a leak checker sees none
  return status;
}
