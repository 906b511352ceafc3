# Turns INPUT into a C++ source that defines fretwise::StarterCatalogue().
file(READ ${INPUT} content HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${content}")
file(WRITE ${OUTPUT}
"#include \"core/settings/starter_catalogue.h\"\n"
"namespace fretwise {\n"
"namespace { const char kData[] = {${bytes} 0}; }\n"
"std::string_view StarterCatalogue() { return {kData, sizeof(kData) - 1}; }\n"
"}\n")
