# The Debian package, made by CPack from the install rules of packaging/CMakeLists.txt:
#   cmake --build build --target package     writes build/numbix_<version>_<arch>.deb
# Its dependencies on shared libraries come from dpkg-shlibdeps; Depends and Recommends below add
# what the binary loads at run time without linking to it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME numbix)
set(CPACK_PACKAGE_VENDOR "Lumera Association")
set(CPACK_PACKAGE_CONTACT ${NUMBIX_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "maths games for children of 5 to 10")
set(CPACK_PACKAGE_DESCRIPTION
"A child picks a player card, picks one of ten games and plays its levels for
medals that open the next levels: add, subtract, multiply, divide, compare
numbers, shop with euros, count arrangements, program a robot, hunt treasure
by distances and cut chocolate cakes into fractions. In English, Portuguese
and Italian, in a window or full screen, with a mouse or a touch screen.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${NUMBIX_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${NUMBIX_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The sound goes through QtMultimedia's GStreamer backend (the plugin itself is in
# libqt6multimedia6): the MP3 decoder and the audio sinks are GStreamer plugins.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
# Andika is used when the build embedded it or the system has it; Qt draws native Wayland
# windows with its Wayland plugin, and falls back to X11 without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-sil-andika, qt6-wayland")
# A source package is not made here; if asked for, it leaves out the builds and the history.
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build/" "/build-[^/]*/")
include(CPack)
