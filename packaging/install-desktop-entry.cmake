# Writes the menu entry while installing, with the program and its pictures named under the
# prefix actually installed to (CMAKE_INSTALL_PREFIX as `cmake --install --prefix` sets it), and
# installs it through file(INSTALL), which honours DESTDIR and records it in install_manifest.txt.
# Set by the install rule: ZELTROP_ENTRY_TEMPLATE, ZELTROP_ENTRY_STAGING, ZELTROP_BINDIR and
# ZELTROP_DATADIR (GNUInstallDirs' values, relative to the prefix unless given as full paths).

# A relative prefix (`cmake --install build --prefix inst`) installs the files under the folder
# cmake was started in; the entry names them by their full paths there, never as `inst/bin/...`,
# which a menu would look up from wherever it runs.
if(NOT IS_ABSOLUTE "${CMAKE_INSTALL_PREFIX}")
  # An install script's current source folder is the folder cmake runs in.
  cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE)
endif()

function(zeltrop_full_path out dir)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()

zeltrop_full_path(bindir "${ZELTROP_BINDIR}")
zeltrop_full_path(datadir "${ZELTROP_DATADIR}")
cmake_path(NORMAL_PATH bindir)
cmake_path(NORMAL_PATH datadir)
set(ZELTROP_INSTALLED_BINARY "${bindir}/zeltrop")
set(ZELTROP_INSTALLED_PICTURES "${datadir}/zeltrop/pictures")
# The freedesktop.org menu entry format reserves these characters in Exec; a path with them would need
# quoting that not every menu undoes the same way.
foreach(path IN ITEMS "${ZELTROP_INSTALLED_BINARY}" "${ZELTROP_INSTALLED_PICTURES}")
  if(path MATCHES "[ \t\n\"'\\\\><~|&;$*?#()`%]")
    message(FATAL_ERROR "The menu entry cannot name ${path}: install under a prefix without spaces or shell characters")
  endif()
endforeach()

configure_file("${ZELTROP_ENTRY_TEMPLATE}" "${ZELTROP_ENTRY_STAGING}/io.github.zeltrop.Zeltrop.desktop" @ONLY)
file(INSTALL DESTINATION "${datadir}/applications" TYPE FILE
     FILES "${ZELTROP_ENTRY_STAGING}/io.github.zeltrop.Zeltrop.desktop")
