# libgweather's world locations (Debian libgweather-4-common): the cities, their coordinates and,
# from its Russian message catalog, their Russian names.
set(data_copyright "the libgweather authors (see /usr/share/doc/libgweather-4-common/copyright)")
set(data_license GPL-2+)
set(data_source "the cities, their coordinates and Russian names: libgweather's world
  locations and their Russian message catalog (Debian libgweather-4-common)")
