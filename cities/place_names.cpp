#include "cities/place_names.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <utility>

#include "cities/cyrillic_spelling.h"
#include "cities/russian_names.h"

namespace ortivo {

namespace {

constexpr double SamePositionDegrees = 0.01;  // about a kilometre: the same place in both sets

// Lower-case ASCII letters alone: "Mezen'" and "Mezen’" compare as "mezen".
std::string Letters(std::string_view text) {
  std::string letters;
  for (const char c : text) {
    if (c >= 'A' && c <= 'Z') letters += char(c - 'A' + 'a');
    if (c >= 'a' && c <= 'z') letters += c;
  }
  return letters;
}

// Levenshtein's distance: the fewest letters put in, left out or changed.
std::size_t EditDistance(const std::string& a, const std::string& b) {
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// The library's cities of each country, by latitude, for finding the one at a position.
class LibraryIndex {
 public:
  explicit LibraryIndex(const std::vector<NamedPlace>& library) {
    for (const NamedPlace& city : library) byCountry_[city.country].push_back(&city);
    for (auto& [country, cities] : byCountry_) {
      std::sort(cities.begin(), cities.end(),
                [](const NamedPlace* a, const NamedPlace* b) { return a->latitude < b->latitude; });
    }
  }

  const NamedPlace* at(const GeonamesRecord& record) const {
    const auto found = byCountry_.find(record.country);
    if (found == byCountry_.end()) return nullptr;
    const std::vector<const NamedPlace*>& cities = found->second;
    auto it = std::lower_bound(
        cities.begin(), cities.end(), record.latitude - SamePositionDegrees,
        [](const NamedPlace* city, double latitude) { return city->latitude < latitude; });
    const NamedPlace* nearest = nullptr;
    double nearestDegrees = SamePositionDegrees;
    for (; it != cities.end() && (*it)->latitude <= record.latitude + SamePositionDegrees; ++it) {
      const double degrees = std::max(std::fabs((*it)->latitude - record.latitude),
                                      std::fabs((*it)->longitude - record.longitude));
      if (degrees <= nearestDegrees) {
        nearest = *it;
        nearestDegrees = degrees;
      }
    }
    return nearest;
  }

 private:
  std::map<std::string, std::vector<const NamedPlace*>> byCountry_;
};

}  // namespace

std::vector<std::string> RussianSpellings(const std::vector<std::string>& alternates) {
  std::vector<std::string> russian;
  for (const std::string& name : alternates) {
    const std::string spelt = WithCyrillicTwins(name);
    if (IsRussianSpelling(spelt) &&
        std::find(russian.begin(), russian.end(), spelt) == russian.end()) {
      russian.push_back(spelt);
    }
  }
  return russian;
}

std::string RussianAlternate(const std::vector<std::string>& alternates, std::string_view asciiName,
                             const RussianNames& names) {
  const std::vector<std::string> russian = RussianSpellings(alternates);
  if (russian.size() < 2) return russian.empty() ? std::string() : russian.front();
  const std::string wanted = Letters(asciiName);
  std::size_t best = 0, bestDistance = std::string::npos;
  for (std::size_t i = 0; i < russian.size(); ++i) {
    const std::size_t distance = EditDistance(Letters(names.latinName(russian[i])), wanted);
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return russian[best];
}

std::vector<NamedPlace> RussianNamedPlaces(const std::vector<GeonamesRecord>& records,
                                           const std::vector<NamedPlace>& library,
                                           const RussianNames& names) {
  const LibraryIndex index(library);
  std::map<std::pair<std::string, std::string>, std::string> regions;  // by country, admin1
  std::vector<NamedPlace> places;
  places.reserve(records.size());
  for (const GeonamesRecord& record : records) {
    NamedPlace place{record.country,    {}, record.latitude, record.longitude, record.zone,
                     record.population, {}, record.asciiName};
    const NamedPlace* known = index.at(record);
    if (known) {
      place.region = known->region;
      if (!known->region.empty())
        regions.emplace(std::pair(record.country, record.admin1), known->region);
    }
    // The library's name, unless it is no Russian one (a Ukrainian «Здолбунів») and the set has
    // one Russian spelling alone (the ASCII name of a place outside Russia, written from its own
    // tongue, cannot choose between two).
    if (known && HasCyrillicLetter(known->name)) {
      const std::vector<std::string> russian = RussianSpellings(record.alternates);
      const bool replaced = HasOtherCyrillicLetter(known->name) && russian.size() == 1;
      place.name = replaced ? russian.front() : known->name;
    } else {
      place.name = RussianAlternate(record.alternates, record.asciiName, names);
      if (place.name.empty()) place.name = record.name;
    }
    places.push_back(std::move(place));
  }
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (!places[i].region.empty()) continue;
    const auto found = regions.find({records[i].country, records[i].admin1});
    if (found != regions.end()) places[i].region = found->second;
  }
  return places;
}

}  // namespace ortivo
