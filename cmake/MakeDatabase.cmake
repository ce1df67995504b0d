# Builds the shipped database file from its schema: a fresh file, owner-only.
find_program(SQLITE3 sqlite3 REQUIRED)
get_filename_component(out_dir "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${out_dir}")
file(CHMOD "${out_dir}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(REMOVE "${OUT}.tmp")
execute_process(COMMAND "${SQLITE3}" -bail "${OUT}.tmp" ".read ${SCHEMA}"
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  file(REMOVE "${OUT}.tmp")
  message(FATAL_ERROR "schema failed: ${err}")
endif()
file(CHMOD "${OUT}.tmp" PERMISSIONS OWNER_READ OWNER_WRITE)
# WAL files left by an earlier file of that name would be replayed into the fresh one.
file(REMOVE "${OUT}-wal" "${OUT}-shm")
file(RENAME "${OUT}.tmp" "${OUT}")
