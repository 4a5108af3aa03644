# Writes the manual page while installing, with the version and the pictures' folder under the
# prefix actually installed to (as `cmake --install --prefix` sets it), and installs it through
# file(INSTALL), which honours DESTDIR and records it in install_manifest.txt. Set by the install
# rule: ZELTROP_MANUAL_TEMPLATE, ZELTROP_MANUAL_STAGING, ZELTROP_VERSION, ZELTROP_DATADIR and
# ZELTROP_MANDIR (GNUInstallDirs' values, relative to the prefix unless given as full paths).

# A relative prefix (`--prefix inst`) is taken from the folder the install runs in, as file(INSTALL)
# takes it.
set(prefix "${CMAKE_INSTALL_PREFIX}")
if(NOT IS_ABSOLUTE "${prefix}")
  set(prefix "$ENV{PWD}/${prefix}")
endif()
foreach(dir IN ITEMS DATADIR MANDIR)
  if(IS_ABSOLUTE "${ZELTROP_${dir}}")
    set(${dir} "${ZELTROP_${dir}}")
  else()
    set(${dir} "${prefix}/${ZELTROP_${dir}}")
  endif()
  cmake_path(NORMAL_PATH ${dir})
endforeach()
set(ZELTROP_PICTURES "${DATADIR}/zeltrop/pictures")
configure_file("${ZELTROP_MANUAL_TEMPLATE}" "${ZELTROP_MANUAL_STAGING}/zeltrop.1" @ONLY)
file(INSTALL DESTINATION "${MANDIR}/man1" TYPE FILE FILES "${ZELTROP_MANUAL_STAGING}/zeltrop.1")
