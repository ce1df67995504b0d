# Run with cmake -DZB_ROOT=<source folder> -P: a library listing a misspelt folder next to a
# real one stops with the misspelt name before anything is made.
include("${ZB_ROOT}/cmake/ZbTarget.cmake")
zb_library(zb_probe DIRS "${ZB_ROOT}/labels" labsel LINK Qt6::Core)
message(FATAL_ERROR "zb_probe was made although 'labsel' does not exist")
