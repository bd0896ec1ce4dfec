# SPDX-License-Identifier: MIT
# Run by CPack after it made the packages, on the debug package. CPack (3.25
# to 3.31 at least) writes its md5sums with the build folder's path in front
# of each file, so dpkg cannot check them and the package differs from one
# build folder to the next; it leaves the symbols files executable, and gives
# the package no documentation folder. This writes the package again as
# Debian's own debug packages are: md5sums with the installed paths, the
# symbols files 0644, and /usr/share/doc/NAME-dbgsym a link to the program's
# folder, which holds the copyright and changelog; dated by SOURCE_DATE_EPOCH,
# owned by root, in a fixed order.
find_program(DUNREL_AR ar REQUIRED)
find_program(DUNREL_TAR tar REQUIRED)
find_program(DUNREL_GZIP gzip REQUIRED)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.ddeb$")
    continue()
  endif()
  get_filename_component(name ${package} NAME)
  string(REGEX REPLACE "-dbgsym_.*" "" program ${name})
  set(work ${CPACK_TOPLEVEL_DIRECTORY}/debug-package)
  file(REMOVE_RECURSE ${work})
  file(MAKE_DIRECTORY ${work}/control ${work}/data/usr/share/doc)
  execute_process(COMMAND ${DUNREL_AR} x ${package} WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
  foreach(part control data)
    execute_process(COMMAND ${DUNREL_TAR} -xzf ../${part}.tar.gz WORKING_DIRECTORY ${work}/${part}
                    COMMAND_ERROR_IS_FATAL ANY)
  endforeach()

  file(READ ${work}/control/md5sums sums)
  string(REGEX REPLACE "  /[^\n]*-dbgsym/" "  " sums "${sums}")
  file(WRITE ${work}/control/md5sums "${sums}")
  file(GLOB_RECURSE symbols ${work}/data/usr/lib/debug/*.debug)
  file(CHMOD ${symbols} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  file(CREATE_LINK ${program} ${work}/data/usr/share/doc/${program}-dbgsym SYMBOLIC)

  set(epoch $ENV{SOURCE_DATE_EPOCH})
  if(NOT epoch)
    string(TIMESTAMP epoch "%s")
  endif()
  set(tar ${DUNREL_TAR} --format=gnu --sort=name --mtime=@${epoch} --owner=0 --group=0 --numeric-owner)
  execute_process(COMMAND ${tar} -cf ../control.tar ./md5sums ./control
                  WORKING_DIRECTORY ${work}/control COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${tar} -cf ../data.tar ./usr WORKING_DIRECTORY ${work}/data COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${DUNREL_GZIP} -9nf control.tar data.tar WORKING_DIRECTORY ${work}
                  COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE ${package})
  # D: no dates or owners of the members, so the same input gives the same bytes.
  execute_process(COMMAND ${DUNREL_AR} rcD ${package} debian-binary control.tar.gz data.tar.gz
                  WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${work})
endforeach()
