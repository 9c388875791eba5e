# Writes the Windows string resources of the program's texts from the .po
# catalogs: one STRINGTABLE a language, each text numbered by its place in
# vosperin.pot (the order of MessageId). Run as
#   cmake -DPOT=vosperin.pot -DPO_FILES="de.po;ja.po" -DOUTPUT=messages.rc
#         -P PoToRc.cmake
# The texts are UTF-8, which the resource compiler is told; English is the
# program's own and needs no table.

# The language of each catalog as Windows numbers it: primary language and
# sublanguage. Every sublanguage of a language finds the neutral one;
# Chinese and Portuguese are told apart by theirs (Catalog.cc).
set(lang_ja "0x11, 0x00")   # LANG_JAPANESE
set(lang_de "0x07, 0x00")   # LANG_GERMAN
set(lang_fr "0x0C, 0x00")   # LANG_FRENCH
set(lang_es "0x0A, 0x00")   # LANG_SPANISH
set(lang_it "0x10, 0x00")   # LANG_ITALIAN
set(lang_pt "0x16, 0x02")   # LANG_PORTUGUESE, SUBLANG_PORTUGUESE (Portugal)
set(lang_pt_BR "0x16, 0x01")  # LANG_PORTUGUESE, SUBLANG_PORTUGUESE_BRAZILIAN
set(lang_ru "0x19, 0x00")   # LANG_RUSSIAN
set(lang_ko "0x12, 0x00")   # LANG_KOREAN
set(lang_zh_CN "0x04, 0x02")  # LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED

# The entries of a catalog as two lists, msgids and msgstrs, each text kept
# in the escaped form it has in the file (which a resource script reads
# alike), a ";" standing as <semicolon> so that it parts no list. A msgid
# with a context (msgctxt) is known as CONTEXT<context>MSGID, so that the
# same English word in two roles stays two entries. The header (the empty
# msgid) is left out.
function(read_catalog file ids_var texts_var)
  file(READ ${file} content)
  string(REPLACE ";" "<semicolon>" content "${content}")
  string(REGEX MATCHALL
    "(msgctxt \"[^\n]*\"\n)?msgid \"[^\n]*\"(\n\"[^\n]*\")*\nmsgstr \"[^\n]*\"(\n\"[^\n]*\")*"
    entries "${content}")
  set(ids)
  set(texts)
  foreach(entry IN LISTS entries)
    set(context "")
    if(entry MATCHES "^msgctxt \"([^\n]*)\"\n")
      set(context "${CMAKE_MATCH_1}<context>")
      string(REGEX REPLACE "^msgctxt [^\n]*\n" "" entry "${entry}")
    endif()
    string(FIND "${entry}" "\nmsgstr " split)
    string(SUBSTRING "${entry}" 0 ${split} id)
    math(EXPR text_start "${split} + 1")
    string(SUBSTRING "${entry}" ${text_start} -1 text)
    foreach(part id text)
      string(REGEX REPLACE "^msg(id|str) \"" "" ${part} "${${part}}")
      string(REGEX REPLACE "\"\n\"" "" ${part} "${${part}}")
      string(REGEX REPLACE "\"$" "" ${part} "${${part}}")
    endforeach()
    if(NOT id STREQUAL "")
      list(APPEND ids "${context}${id}")
      list(APPEND texts "${text}")
    endif()
  endforeach()
  set(${ids_var} "${ids}" PARENT_SCOPE)
  set(${texts_var} "${texts}" PARENT_SCOPE)
endfunction()

read_catalog(${POT} english unused)
set(rc "// Made from po/*.po by po/PoToRc.cmake: do not edit.\n")
string(APPEND rc "#pragma code_page(65001)\n")
foreach(po IN LISTS PO_FILES)
  get_filename_component(language ${po} NAME_WE)
  if(NOT DEFINED lang_${language})
    message(FATAL_ERROR "${po}: no Windows language number for ${language}")
  endif()
  read_catalog(${po} ids texts)
  string(APPEND rc "\nLANGUAGE ${lang_${language}}\nSTRINGTABLE\nBEGIN\n")
  set(number 0)
  foreach(id IN LISTS english)
    list(FIND ids "${id}" found)
    if(found GREATER -1)
      list(GET texts ${found} text)
      string(REPLACE "<semicolon>" ";" text "${text}")
      if(NOT text STREQUAL "")
        string(APPEND rc "  ${number}, \"${text}\"\n")
      endif()
    endif()
    math(EXPR number "${number} + 1")
  endforeach()
  string(APPEND rc "END\n")
endforeach()
file(WRITE ${OUTPUT}.new "${rc}")
# Rewritten only when it changes, so that nothing is rebuilt for nothing.
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OUTPUT}.new
                        ${OUTPUT})
file(REMOVE ${OUTPUT}.new)
