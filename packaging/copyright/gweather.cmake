# libgweather's world locations (Debian libgweather-4-common): the places, their coordinates
# and Russian names. A page written from them is GPL-2+ as a whole.
set(data_copyright "the libgweather authors (see /usr/share/doc/libgweather-4-common/copyright)")
set(data_license GPL-2+)
set(data_source "the places, their coordinates and Russian names: the world locations
  of libgweather (Debian libgweather-4-common)")
