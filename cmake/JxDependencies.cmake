find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets Xml OpenGL Test DBus Multimedia Network Concurrent)
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET
    libavformat>=59 libavcodec>=59 libavfilter>=8 libswscale libswresample libavutil)
pkg_check_modules(PLIST REQUIRED IMPORTED_TARGET libplist-2.0)
pkg_check_modules(OGG REQUIRED IMPORTED_TARGET ogg)
pkg_check_modules(DVDREAD REQUIRED IMPORTED_TARGET dvdread)
pkg_check_modules(BLURAY REQUIRED IMPORTED_TARGET libbluray)
pkg_check_modules(ASS REQUIRED IMPORTED_TARGET libass)
pkg_check_modules(CDIO REQUIRED IMPORTED_TARGET libcdio)
