# Where `cmake --install` puts things, by the Linux conventions: programs in bin/, the application library
# in a private folder of lib/ that only the host loads.
include(GNUInstallDirs)
set(VEXLOW_INSTALL_APP_LIBDIR "${CMAKE_INSTALL_LIBDIR}/vexlow")
# The host finds the library relative to its own location, so an installed tree can be moved as a whole.
file(RELATIVE_PATH VEXLOW_APP_LIBDIR_FROM_BINDIR "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_PREFIX}/${VEXLOW_INSTALL_APP_LIBDIR}")
# Installed binaries keep no path into the build tree; a Qt outside the system folders stays reachable.
set(CMAKE_INSTALL_RPATH_USE_LINK_PATH ON)
