# The text of CC BY 4.0 as Debian ships it with the GeoNames data.
set(licence_text_from /usr/share/doc/libgeonames-common/copyright)
