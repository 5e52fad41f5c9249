# The Debian package of the program: `cpack` in the build folder (`make deb`)
# writes zelto_VERSION_ARCH.deb with everything `cmake --install` puts in place,
# under /usr. dpkg-shlibdeps finds the libraries the program, zelto-cli and the
# sound module link; the rest of what the program needs at run time is named here.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelto)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zelto")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(ZELTO_PACKAGE_MAINTAINER "Zelto developers <zelto@zelto.invalid>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT "${ZELTO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "RPN calculator with dated cash flows and complex numbers")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "An RPN scientific calculator with an eight-level stack and ten memories,\n\
a register of up to 600 dated cash-flow movements that solves for the\n\
annual interest rate, a complex-number RPN calculator, a calendar and a\n\
notes pad, in Italian, English, German, Spanish and French.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's X11 platform plugin and its Wayland one (for a session where Wayland is
# chosen over XWayland), Qt's SVG library for drawing the window icon, Qt's translations of its own dialogs, the fonts of the
# windows and of the printed listing.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-wayland, libqt6svg6, qt6-translations-l10n, fonts-dejavu-core, fonts-liberation")

include(CPack)
