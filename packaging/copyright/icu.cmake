# ICU's copy of the Unicode CLDR (Debian libicu72): the places' Russian names and their order.
set(data_copyright "1991-2022 Unicode, Inc.")
set(data_license Unicode-DFS-2016)
set(data_source "the Russian names of the places and their sort order: the CLDR data
  in ICU 72 (Debian libicu72, https://icu.unicode.org/)")
