# The set-up script, run against a fake system (tests/setup/): it never
# installs anything for real.
set(COMMUTE_DEPS_CHECK ${CMAKE_CURRENT_LIST_DIR}/setup/check-install-deps.sh ${CMAKE_SOURCE_DIR}/scripts/install-deps.sh)
foreach(case skip nothing-missing no-apt no-sudo sudo-keeps-frontend held-lock lock-never-freed adds-deb-src)
  add_test(NAME setup.InstallDeps.${case} COMMAND ${COMMUTE_DEPS_CHECK} ${case})
endforeach()
