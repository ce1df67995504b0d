# Writes store/schema/db2.sql into a source file as one string, so that the program takes its
# views from the one schema the shipped database is made from.
file(READ "${SCHEMA}" text)
set(delimiter "zbschema")
string(FIND "${text}" ")${delimiter}\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${SCHEMA} holds the text ')${delimiter}\"', which ends the string it is put in")
endif()
file(WRITE "${OUT}.tmp"
  "// Made by the build from store/schema/db2.sql (cmake/SchemaText.cmake).\n"
  "#include \"store/Schema.h\"\n\n"
  "namespace store::schema {\n\n"
  "const char* const fileText = R\"${delimiter}(${text})${delimiter}\";\n\n"
  "}  // namespace store::schema\n")
file(RENAME "${OUT}.tmp" "${OUT}")
