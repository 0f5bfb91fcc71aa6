# ICU's copy of the Unicode CLDR (Debian libicu72): Russian names of places and countries, and the
# Russian sort order.
set(data_copyright "1991-2022 Unicode, Inc.")
set(data_license Unicode-DFS-2016)
set(data_source "the Russian names of tzdata's places and of the countries, and the sort
  order (Latin names by their Cyrillic transliteration): the CLDR data in ICU 72
  (Debian libicu72, https://icu.unicode.org/)")
