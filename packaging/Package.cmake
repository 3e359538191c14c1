# What a player installs: the game under lib/tidewake (the executable finds its assets, fonts and sounds
# next to itself), a launcher in games/, a menu entry and an icon. `scripts/package` builds it with CPack.
include(GNUInstallDirs)
set(TIDEWAKE_INSTALL_DIR lib/tidewake)

install(TARGETS tidewake RUNTIME DESTINATION ${TIDEWAKE_INSTALL_DIR})
install(DIRECTORY ${TIDEWAKE_RUNTIME_DIR}/assets ${TIDEWAKE_RUNTIME_DIR}/fonts
        DESTINATION ${TIDEWAKE_INSTALL_DIR})
# The compressed clips only; the game falls back to WAV where no Ogg file was made.
if(TIDEWAKE_SOX)
  install(DIRECTORY ${TIDEWAKE_RUNTIME_DIR}/sounds DESTINATION ${TIDEWAKE_INSTALL_DIR}
          FILES_MATCHING PATTERN "*.ogg" PATTERN "check-*" EXCLUDE)
else()
  install(DIRECTORY ${TIDEWAKE_RUNTIME_DIR}/sounds DESTINATION ${TIDEWAKE_INSTALL_DIR}
          FILES_MATCHING PATTERN "*.wav" PATTERN "check-*" EXCLUDE)
endif()
install(CODE "
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games\")
  file(CREATE_LINK ../${TIDEWAKE_INSTALL_DIR}/tidewake \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/tidewake\"
       SYMBOLIC)")
install(FILES ${CMAKE_SOURCE_DIR}/packaging/tidewake.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/tidewake.svg DESTINATION share/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_NAME tidewake)
set(CPACK_PACKAGE_VENDOR "Brelto")
set(CPACK_PACKAGE_CONTACT "Brelto <games@brelto.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A calm sailing game: real voyages between harbours against the wind")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_INSTALL_DIRECTORY tidewake)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The GL and EGL drivers the game draws with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl-mesa0, libgl1-mesa-dri")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_GENERATOR "TGZ;DEB")
include(CPack)
