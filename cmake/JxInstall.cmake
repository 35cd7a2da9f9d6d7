# The desktop's files and the Debian package. Included at the end of the
# top CMakeLists, when every target exists. `cmake --install build --prefix P`
# lays out P/bin, P/lib/veltrano-video-converter and P/share; `cpack -G DEB`
# in the build folder packs the same tree for /usr.

set(JX_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/resources/desktop)
install(FILES ${JX_DESKTOP_DIR}/${JX_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${JX_DESKTOP_DIR}/${JX_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${JX_DESKTOP_DIR}/${JX_APP_ID}.svg DESTINATION share/icons/hicolor/scalable/apps)
# The sized icons are painted by the skin tool into the resource folder.
install(DIRECTORY ${JX_RESOURCE_DIR}/icons/hicolor/ DESTINATION share/icons/hicolor)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veltrano-video-converter)
set(CPACK_PACKAGE_VENDOR Veltrano)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Desktop converter for video and audio files, DVDs, Blu-ray discs and audio CDs")
set(CPACK_PACKAGE_DESCRIPTION
    "Add video and audio files, DVD and Blu-ray folders and ISO images, and audio CDs to a list, pick an output profile, edit each item and convert the list: a lossless remux or a re-encode, or merged into one file.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Veltrano Video Converter developers <noreply@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries the program links come from dpkg-shlibdeps; the plugins it
# loads at run time (sound output, WebP pictures) are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_LIBRARY_OUTPUT_DIRECTORY})
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt5multimedia5-plugins, qt5-image-formats-plugins")
include(CPack)
