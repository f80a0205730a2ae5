# Writes the bytes of IN as a C++ array returned by the function NAME(size):
#   cmake -DIN=file -DOUT=file.cpp -DNAME=function -DHEADER=header.h -P embed_file.cmake
file(READ ${IN} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR bytes "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," body "${hex}")
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){16})" "\\1\n  " body "${body}")
file(WRITE ${OUT} "// Generated from ${IN} by cmake/embed_file.cmake; do not edit.\n"
  "#include \"${HEADER}\"\n\n"
  "namespace tamaruke {\n\n"
  "namespace {\nconst unsigned char bytes[${bytes}] = {\n  ${body}\n};\n}  // namespace\n\n"
  "const unsigned char* ${NAME}(std::size_t& size) {\n  size = sizeof bytes;\n  return bytes;\n}\n\n"
  "}  // namespace tamaruke\n")
