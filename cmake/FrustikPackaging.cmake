# Everything a Debian installation holds besides the programs (manual pages, completion, MIME
# type, AppStream data, copyright and changelog) and the .deb that CPack makes of it.
include(GNUInstallDirs)
set(FRUSTIK_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${FRUSTIK_PACKAGING_DIR})
find_program(FRUSTIK_GZIP gzip REQUIRED)

# Debian wants manual pages and changelogs compressed at the highest level and without the
# time stamp gzip would store, so that two builds give the same bytes.
set(frustik_gzipped)
function(frustik_gzip source name)
  set(plain ${FRUSTIK_PACKAGING_DIR}/${name})
  configure_file(${source} ${plain} @ONLY)
  add_custom_command(OUTPUT ${plain}.gz
    COMMAND ${FRUSTIK_GZIP} -9nkf ${plain}
    DEPENDS ${plain} ${source}
    COMMENT "Compressing ${name}" VERBATIM)
  set(frustik_gzipped ${frustik_gzipped} ${plain}.gz PARENT_SCOPE)
endfunction()

frustik_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog changelog)
install(FILES ${FRUSTIK_PACKAGING_DIR}/changelog.gz ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/frustik)

if(TARGET frustik-cli)
  frustik_gzip(${PROJECT_SOURCE_DIR}/docs/man/frustik-cli.1 frustik-cli.1)
  install(FILES ${FRUSTIK_PACKAGING_DIR}/frustik-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

  # The completion's names come from the program built here, so controls and settings added
  # later need no second list.
  set(FRUSTIK_COMPLETION ${FRUSTIK_PACKAGING_DIR}/frustik-cli.bash)
  add_custom_command(OUTPUT ${FRUSTIK_COMPLETION}
    COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:frustik-cli>
            -DIN=${PROJECT_SOURCE_DIR}/packaging/frustik-cli.bash.in -DOUT=${FRUSTIK_COMPLETION}
            -P ${PROJECT_SOURCE_DIR}/cmake/FrustikCompletion.cmake
    DEPENDS frustik-cli ${PROJECT_SOURCE_DIR}/packaging/frustik-cli.bash.in
            ${PROJECT_SOURCE_DIR}/cmake/FrustikCompletion.cmake
    COMMENT "Making the bash completion of frustik-cli" VERBATIM)
  list(APPEND frustik_gzipped ${FRUSTIK_COMPLETION})
  install(FILES ${FRUSTIK_COMPLETION} RENAME frustik-cli
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
endif()

if(TARGET frustik)
  frustik_gzip(${PROJECT_SOURCE_DIR}/docs/man/frustik.1 frustik.1)
  install(FILES ${FRUSTIK_PACKAGING_DIR}/frustik.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/frustik-mime.xml RENAME frustik.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/example.ostrel.frustik.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

add_custom_target(frustik_packaging_files ALL DEPENDS ${frustik_gzipped})

# cpack -G DEB in the build folder (or ./dev.sh package) makes frustik_<version>_amd64.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME frustik)
set(CPACK_PACKAGE_VENDOR "Ostrel Software")
set(CPACK_PACKAGE_CONTACT "Ostrel Software <frustik@ostrel.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Folders the package creates are 0755 whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://ostrel.example/frustik)
# Depends is read off the programs' shared libraries by dpkg-shlibdeps, never listed by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"flat patterns of conical sheet-metal parts
Frustik develops the flat patterns of cone frustums, cylinders, modified
cones and cylinders (shifted top, tilted or elliptic ends) and square-to-round
transitions. It completes a part from a few dimensions, shows it as a solid,
draws its flat pattern and lists the measures needed to lay it out by hand.
Patterns are written as DXF, CDL and IGES files, as a full-size PDF tiled over
pages, as a printed data sheet and as a coordinate listing.
.
The package holds the desktop program frustik and frustik-cli, which does
the same calculation for scripts and batch work.")
include(CPack)
