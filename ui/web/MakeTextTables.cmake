# Makes every language's text table in OutDir as <tag>.json: the default language's is
# DefaultTable (written by text_tables), a written one is copied from TextsDir, a converted one
# is made from another's with OpenCC and the reviewed terms of TextsDir/<tag>-terms.txt. Fails
# when the default's table lacks a key of ReadKeys (the keys something reads, one a line,
# written by text_key_list) or has one nothing reads, and when another table lacks a key the
# default's has, or has one it lacks.
#
# Run with -D LanguagesFile, TextsDir, DefaultTable, ReadKeys, OutDir, Opencc (the opencc
# program).
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/TextLanguages.cmake")
quenvoria_read_languages("${LanguagesFile}")

file(MAKE_DIRECTORY "${OutDir}")
list(GET QuenvoriaLanguages 0 default)
configure_file("${DefaultTable}" "${OutDir}/${default}.json" COPYONLY)

# Applies the terms file's lines "<as converted>	<as reviewed>" (a tab between) to `text`.
function(apply_terms termsFile text out)
    if(EXISTS "${termsFile}")
        file(STRINGS "${termsFile}" terms ENCODING UTF-8 REGEX "^[^#].*\t")
        foreach(term IN LISTS terms)
            string(REPLACE "\t" ";" pair "${term}")
            list(GET pair 0 converted)
            list(GET pair 1 reviewed)
            string(REPLACE "${converted}" "${reviewed}" text "${text}")
        endforeach()
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

foreach(tag IN LISTS QuenvoriaLanguages)
    set(table "${QuenvoriaLanguageTable_${tag}}")
    list(GET table 0 how)
    if(tag STREQUAL default)
        continue()
    elseif(how STREQUAL "opencc")
        list(GET table 1 config)
        list(GET table 2 from)
        execute_process(COMMAND "${Opencc}" -c "${config}" -i "${OutDir}/${from}.json"
            -o "${OutDir}/${tag}.converted.json" COMMAND_ERROR_IS_FATAL ANY)
        file(READ "${OutDir}/${tag}.converted.json" converted)
        apply_terms("${TextsDir}/${tag}-terms.txt" "${converted}" reviewed)
        file(WRITE "${OutDir}/${tag}.json" "${reviewed}")
        file(REMOVE "${OutDir}/${tag}.converted.json")
    else()
        configure_file("${TextsDir}/${how}" "${OutDir}/${tag}.json" COPYONLY)
    endif()
endforeach()

file(READ "${OutDir}/${default}.json" defaultJson)
quenvoria_json_keys("${defaultJson}" defaultKeys)

# Appends to the caller's `faults` a line "<table> has no text for <key><missingNote>" for each
# key of the list named `wanted` that the list named `have` lacks, and "<table> has
# <key><extraNote>" for each key of `have` that `wanted` lacks.
function(append_key_faults table wanted have missingNote extraNote)
    set(missing ${${wanted}})
    list(REMOVE_ITEM missing ${${have}})
    set(extra ${${have}})
    list(REMOVE_ITEM extra ${${wanted}})
    foreach(key IN LISTS missing)
        string(APPEND faults "\n  ${table} has no text for ${key}${missingNote}")
    endforeach()
    foreach(key IN LISTS extra)
        string(APPEND faults "\n  ${table} has ${key}${extraNote}")
    endforeach()
    set(faults "${faults}" PARENT_SCOPE)
endfunction()

set(faults "")
file(STRINGS "${ReadKeys}" readKeys)
append_key_faults("${default}" readKeys defaultKeys ", which the program reads"
    ", which nothing reads (a key the program reads is declared in ui/web/TextKeys.h)")
foreach(tag IN LISTS QuenvoriaLanguages)
    file(READ "${OutDir}/${tag}.json" json)
    quenvoria_json_keys("${json}" keys)
    append_key_faults("${tag}" defaultKeys keys "" ", which ${default} does not")
    foreach(key IN LISTS keys)
        string(JSON text GET "${json}" "${key}")
        if(text STREQUAL "")
            string(APPEND faults "\n  ${tag} has an empty text for ${key}")
        endif()
    endforeach()
endforeach()
if(NOT faults STREQUAL "")
    file(REMOVE "${OutDir}/${default}.json")
    message(FATAL_ERROR "The text tables do not fit together:${faults}")
endif()
