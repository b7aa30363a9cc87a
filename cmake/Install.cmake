# Installation (`cmake --install`) and the Debian package (CPack, made by tools/package.sh).
#
# The program works from its own folder, so that folder is installed whole, under
# /opt/kolmexa4: both programs, the catalogue, languages/ and images/. Everything the
# desktop reads (commands on the PATH, the menu entry, the icon, the job file type, the
# manual pages) goes under the install prefix; the package's prefix is /usr.

include(GNUInstallDirs)

set(KM4_INSTALL_PROGRAM_DIR /opt/kolmexa4 CACHE PATH "Folder the program folder is installed as")
set(KM4_DESKTOP_SOURCE_DIR ${CMAKE_SOURCE_DIR}/install/desktop)
set(KM4_DESKTOP_BUILD_DIR ${CMAKE_BINARY_DIR}/desktop)

install(TARGETS kolmexa4 km4 RUNTIME DESTINATION ${KM4_INSTALL_PROGRAM_DIR})
# km4 loads its catalogue module from beside its own file.
install(TARGETS km4catalogue LIBRARY DESTINATION ${KM4_INSTALL_PROGRAM_DIR})
install(FILES ${KM4_PROGRAM_DIR}/Kolmexa4.km4data DESTINATION ${KM4_INSTALL_PROGRAM_DIR})
install(DIRECTORY ${KM4_PROGRAM_DIR}/languages ${KM4_PROGRAM_DIR}/images
        DESTINATION ${KM4_INSTALL_PROGRAM_DIR})

# The commands are links to the real files: each program finds its folder from its own path
# with links resolved.
file(MAKE_DIRECTORY ${KM4_DESKTOP_BUILD_DIR}/bin)
foreach(program kolmexa4 km4)
  file(CREATE_LINK ${KM4_INSTALL_PROGRAM_DIR}/${program} ${KM4_DESKTOP_BUILD_DIR}/bin/${program} SYMBOLIC)
  install(FILES ${KM4_DESKTOP_BUILD_DIR}/bin/${program} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()

install(FILES ${KM4_DESKTOP_SOURCE_DIR}/kolmexa4.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The software centres' description of the program, tied to the menu entry above.
install(FILES ${KM4_DESKTOP_SOURCE_DIR}/kolmexa4.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo RENAME example.tarvo.kolmexa4.metainfo.xml)
install(FILES ${KM4_DESKTOP_SOURCE_DIR}/kolmexa4-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME kolmexa4.xml)
foreach(size 16 32 48 256)
  install(FILES ${KM4_DESKTOP_SOURCE_DIR}/icons/kolmexa4-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME kolmexa4.png)
endforeach()

# Manual pages and the changelog are installed compressed, as Debian's policy has them;
# -n keeps the file's time out of the result, so a rebuild gives the same bytes.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(KM4_GZIPPED)
foreach(source km4.1 kolmexa4.1 changelog)
  set(gz ${KM4_DESKTOP_BUILD_DIR}/${source}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${GZIP_PROGRAM} -9 -n -c ${KM4_DESKTOP_SOURCE_DIR}/${source} > ${gz}
    DEPENDS ${KM4_DESKTOP_SOURCE_DIR}/${source})
  list(APPEND KM4_GZIPPED ${gz})
endforeach()
add_custom_target(km4_desktop_files ALL DEPENDS ${KM4_GZIPPED})
install(FILES ${KM4_DESKTOP_BUILD_DIR}/km4.1.gz ${KM4_DESKTOP_BUILD_DIR}/kolmexa4.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${KM4_DESKTOP_BUILD_DIR}/changelog.gz ${KM4_DESKTOP_SOURCE_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kolmexa4)
install(FILES ${KM4_DESKTOP_SOURCE_DIR}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME kolmexa4)

# Installing never builds: tools/package.sh builds first, and the package test packs the
# build it belongs to without rescanning the whole tree.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# The Debian package. The desktop's caches (icons, menu, MIME database) are refreshed by the
# triggers of the packages that own them, so the package needs no maintainer scripts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kolmexa4)
set(CPACK_PACKAGE_VENDOR Tarvo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tarvo <kolmexa4@tarvo.example>")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "configurator of tilt-and-turn window hardware
Kolmexa4 puts together, window by window, the hardware that each sash of a
job order needs from the hardware maker's catalogue, applies the hardware
system's limits, keeps job orders as XML files (.km4) and prints the workshop
and order reports. The command km4 does the same work without a window.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
# The program folder is an absolute destination; staging through DESTDIR keeps it inside
# the package instead of the building machine's /opt.
set(CPACK_SET_DESTDIR ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
include(CPack)
