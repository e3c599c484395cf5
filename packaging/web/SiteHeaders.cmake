# Reads site-headers.txt, the one place the site's headers are written, and writes them out for
# nginx (quenvoria_write_nginx_site_conf) and for the site's generator
# (quenvoria_write_site_rules), which writes them into a laid-out site as its _headers file.
# Included by tools/site/CMakeLists.txt.

set(QuenvoriaSiteHeadersSource "${CMAKE_CURRENT_LIST_DIR}/site-headers.txt")
# The test page carries this style sheet inline, so that it is painted from its first answer.
set(QuenvoriaPageStyleSource "${CMAKE_CURRENT_LIST_DIR}/../../ui/web/page/page.css")

# Sets `out` to the Content-Security-Policy source that allows an inline <style> whose text is
# exactly the file's: 'sha256-<the file's SHA-256 in base64>'.
function(quenvoria_style_hash_source file out)
    file(SHA256 "${file}" hex)
    set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
    # 32 bytes and a zero byte make eleven groups of three bytes, four characters each.
    string(APPEND hex "00")
    set(base64 "")
    foreach(start RANGE 0 60 6)
        string(SUBSTRING "${hex}" ${start} 6 group)
        math(EXPR bits "0x${group}")
        foreach(shift 18 12 6 0)
            math(EXPR index "(${bits} >> ${shift}) & 63")
            string(SUBSTRING "${alphabet}" ${index} 1 character)
            string(APPEND base64 "${character}")
        endforeach()
    endforeach()
    # The last character stands for the added byte alone: padding instead.
    string(SUBSTRING "${base64}" 0 43 base64)
    set(${out} "'sha256-${base64}='" PARENT_SCOPE)
endfunction()

# Worked out once where this file is included, for every copy of the policy written here.
quenvoria_style_hash_source("${QuenvoriaPageStyleSource}" QuenvoriaPageStyleHash)

# Sets, in the caller's scope, <prefix>_GLOBAL (the "/*" headers, a list of "Name: value"),
# <prefix>_HTTPS (those of "/* over https") and <prefix>_CLASSES (the indices of the "~"
# rules); for each index i, <prefix>_REGEX_<i> and <prefix>_CACHE_<i> (its Cache-Control).
function(quenvoria_read_site_headers prefix)
    file(READ "${QuenvoriaSiteHeadersSource}" content)
    set(PageStyleHash "${QuenvoriaPageStyleHash}")
    string(CONFIGURE "${content}" content @ONLY)
    # A list element cannot hold ';', which the policies use: kept as a placeholder.
    string(REPLACE ";" "<semicolon>" content "${content}")
    string(REPLACE "\n" ";" lines "${content}")
    set(global "")
    set(https "")
    set(classes "")
    set(rule "")
    set(index 0)
    foreach(line IN LISTS lines)
        if(line MATCHES "^#" OR line STREQUAL "")
            continue()
        elseif(line STREQUAL "/*")
            set(rule global)
        elseif(line STREQUAL "/* over https")
            set(rule https)
        elseif(line MATCHES "^~ (.+)$")
            math(EXPR index "${index} + 1")
            set(rule "${index}")
            list(APPEND classes "${index}")
            set(${prefix}_REGEX_${index} "${CMAKE_MATCH_1}" PARENT_SCOPE)
        elseif((rule STREQUAL "global" OR rule STREQUAL "https") AND
               line MATCHES "^  ([A-Za-z-]+): (.+)$")
            list(APPEND ${rule} "${CMAKE_MATCH_1}: ${CMAKE_MATCH_2}")
        elseif(line MATCHES "^  Cache-Control: (no-cache|max-age=[0-9]+)$" AND NOT rule STREQUAL "")
            set(${prefix}_CACHE_${rule} "${CMAKE_MATCH_1}" PARENT_SCOPE)
        else()
            message(FATAL_ERROR "${QuenvoriaSiteHeadersSource}: cannot read \"${line}\"")
        endif()
    endforeach()
    set(${prefix}_GLOBAL "${global}" PARENT_SCOPE)
    set(${prefix}_HTTPS "${https}" PARENT_SCOPE)
    set(${prefix}_CLASSES "${classes}" PARENT_SCOPE)
endfunction()

# Sets <out> to the headers of the rules read into <prefix>, the "/*" ones and then those for
# https alone, each written by a template of string(CONFIGURE) with @name@ and @value@:
# `template` for the former, `https_template` for the latter, which has @variable@ besides,
# a variable name made of the header's name.
function(quenvoria_site_header_text prefix template https_template out)
    set(text "")
    foreach(kind GLOBAL HTTPS)
        foreach(header IN LISTS ${prefix}_${kind})
            string(REPLACE "<semicolon>" ";" header "${header}")
            string(REGEX MATCH "^([^:]+): (.*)$" unused "${header}")
            set(name "${CMAKE_MATCH_1}")
            set(value "${CMAKE_MATCH_2}")
            string(MAKE_C_IDENTIFIER "quenvoria_https_${name}" variable)
            string(TOLOWER "${variable}" variable)
            if(kind STREQUAL "HTTPS")
                string(CONFIGURE "${https_template}" line @ONLY)
            else()
                string(CONFIGURE "${template}" line @ONLY)
            endif()
            string(APPEND text "${line}")
        endforeach()
    endforeach()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The value of the Content-Security-Policy, for the pages' own <meta> copy: a page served by a
# host that sends no headers still keeps to it. frame-ancestors is left out, as browsers ignore
# it in a page (with an error) and only a header can say it.
function(quenvoria_page_content_security_policy out)
    quenvoria_read_site_headers(rules)
    foreach(header IN LISTS rules_GLOBAL)
        if(header MATCHES "^Content-Security-Policy: (.*)$")
            string(REGEX REPLACE "<semicolon> frame-ancestors [^<]*" "" policy "${CMAKE_MATCH_1}")
            string(REPLACE "<semicolon>" ";" policy "${policy}")
            set(${out} "${policy}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "${QuenvoriaSiteHeadersSource} sets no Content-Security-Policy")
endfunction()

# Writes the nginx configuration from quenvoria-site.conf.in: the "/*" headers as add_header
# in the server block (nginx sends them in every location that adds none of its own), the
# caching as a location with `expires` for each class, which keeps them in force. A header
# for https alone takes its value from a variable that is empty over http, and nginx sends no
# header whose value is empty.
function(quenvoria_write_nginx_site_conf destination)
    quenvoria_read_site_headers(rules)
    set(header [[add_header @name@ "@value@" always;
]])
    set(https_header [[set $@variable@ "";
if ($https) {
    set $@variable@ "@value@";
}
add_header @name@ $@variable@ always;
]])
    quenvoria_site_header_text(rules "${header}" "${https_header}" SiteHeaders)
    set(CacheLocations "")
    foreach(index IN LISTS rules_CLASSES)
        set(cache "${rules_CACHE_${index}}")
        if(cache STREQUAL "no-cache")
            set(expires "epoch")
        else()
            string(REPLACE "max-age=" "" expires "${cache}")
            string(APPEND expires "s")
        endif()
        string(APPEND CacheLocations
            "location ~ \"${rules_REGEX_${index}}\" {\n    expires ${expires};\n}\n")
    endforeach()
    configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/quenvoria-site.conf.in" "${destination}" @ONLY)
endfunction()

# A JSON string of `text`.
function(quenvoria_json_string text out)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

# Writes the rules for the site's generator (tools/site), which lays the site out with the
# pages' own copy of the Content-Security-Policy and writes the _headers file that static hosts
# read: {"pagePolicy": ..., "headers": ["Name: value", ...], "classes": [{"pattern": ...,
# "cacheControl": ...}, ...]}, the headers those of "/*" and then those for https alone (the
# hosts that read the file serve https).
function(quenvoria_write_site_rules destination)
    quenvoria_read_site_headers(rules)
    quenvoria_page_content_security_policy(policy)
    quenvoria_json_string("${policy}" policy)
    set(header_list "")
    foreach(header IN LISTS rules_GLOBAL rules_HTTPS)
        quenvoria_json_string("${header}" header)
        string(APPEND header_list "${separator}${header}")
        set(separator ",\n    ")
    endforeach()
    string(REPLACE "<semicolon>" ";" header_list "${header_list}")
    set(classes "")
    foreach(index IN LISTS rules_CLASSES)
        quenvoria_json_string("${rules_REGEX_${index}}" pattern)
        list(APPEND classes
            "{\"pattern\": ${pattern}, \"cacheControl\": \"${rules_CACHE_${index}}\"}")
    endforeach()
    list(JOIN classes ",\n    " classes)
    file(WRITE "${destination}" "{\n  \"pagePolicy\": ${policy},\n  \"headers\": [\n    ${header_list}\n  ],\n"
        "  \"classes\": [\n    ${classes}\n  ]\n}\n")
endfunction()
