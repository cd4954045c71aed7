# Writes a template file as a C++ raw string (see vel_embed_templates).
file(READ ${IN} text)
string(FIND "${text}" ")vel_template\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${IN} holds the raw-string delimiter")
endif()
file(WRITE ${OUT_H} "#pragma once\n#include <string_view>\nstd::string_view ${STEM}_template();\n")
file(WRITE ${OUT_CPP} "#include \"${STEM}_template.h\"\nstd::string_view ${STEM}_template() {\n  static constexpr const char text[] = R\"vel_template(${text})vel_template\";\n  return {text, sizeof(text) - 1};\n}\n")
