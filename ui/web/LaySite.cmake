# Lays the web site out in SiteDir from the page's templates, the built module and the
# committed plates and icons. Files that change with the build are named by their content, so
# that a server may let browsers keep them for good; the pages, the service worker and the
# manifest keep fixed names and are never kept without asking.
#
# Run by the `site` target with -D SourceDir, ResourcesDir, ModuleDir, SiteDir, Title, AppId,
# Version, SiteBaseAddress, OnlineTestPath, PlatePrefix, PlateFolder,
# QrCodePicture (the QR code of this very page), PageTexts (the page's controls and texts, the
# first plate and what the site's pages share with the program, written by page_texts),
# DownloadDirs, SiteHeadersModule (packaging/web/SiteHeaders.cmake), LanguagesFile (the list of
# languages) and TextTablesDir (each language's table, <tag>.json).
#
# The online test and the home page come in every language of the list, each at an address of
# its own, <tag>.html, and the default language also at the folder's own address, which chooses
# the user's language on a first visit (languages.js). The 404 page says its few words in every
# language at once.
cmake_minimum_required(VERSION 3.25)
include("${SiteHeadersModule}")
include("${CMAKE_CURRENT_LIST_DIR}/TextLanguages.cmake")
quenvoria_read_languages("${LanguagesFile}")
list(GET QuenvoriaLanguages 0 DefaultLanguage)
# Each page carries the site's Content-Security-Policy, so that it holds on any host.
quenvoria_page_content_security_policy(ContentSecurityPolicy)

set(TestDir "${SiteDir}/${OnlineTestPath}")
# The site's root path: where the 404 page names its files from, and the path of the cookie
# that remembers a chosen language on every page.
string(REGEX REPLACE "^https?://[^/]*" "" SitePath "${SiteBaseAddress}")
file(REMOVE_RECURSE "${SiteDir}")
file(MAKE_DIRECTORY "${TestDir}/${PlateFolder}" "${SiteDir}/downloads")

# Copies `source` into `folder` as <stem>.<hash>.<extension>; sets `out` to the new name.
function(copy_hashed source folder out)
    file(SHA256 "${source}" hash)
    string(SUBSTRING "${hash}" 0 12 hash)
    get_filename_component(stem "${source}" NAME_WE)
    get_filename_component(extension "${source}" LAST_EXT)
    set(name "${stem}.${hash}${extension}")
    configure_file("${source}" "${folder}/${name}" COPYONLY)
    set(${out} "${name}" PARENT_SCOPE)
endfunction()

# Fills a template's @Names@ into a work file, then copies it in named by its content.
function(configure_hashed template folder out)
    get_filename_component(name "${template}" NAME)
    string(REGEX REPLACE "\\.in$" "" name "${name}")
    set(work "${SiteDir}.work/${name}")
    configure_file("${template}" "${work}" @ONLY)
    copy_hashed("${work}" "${folder}" hashed)
    set(${out} "${hashed}" PARENT_SCOPE)
endfunction()

# The online test page.
copy_hashed("${ModuleDir}/quenvoria.wasm" "${TestDir}" WasmFile)
copy_hashed("${ModuleDir}/quenvoria.js" "${TestDir}" LoaderFile)
# The follow-up's module, script and style sheet, which the page loads only when the follow-up
# is taken.
copy_hashed("${ModuleDir}/quenvoria-followup.wasm" "${TestDir}" FollowUpWasmFile)
copy_hashed("${ModuleDir}/quenvoria-followup.js" "${TestDir}" FollowUpLoaderFile)
copy_hashed("${SourceDir}/page/followup.css" "${TestDir}" FollowUpStyleFile)
configure_hashed("${SourceDir}/page/followup.js.in" "${TestDir}" FollowUpFile)
configure_hashed("${SourceDir}/page/languages.js.in" "${TestDir}" LanguagesScriptFile)
# The device's history and the screening of a group: plain modules that name each other
# ('./csv.js'), loaded once the test runs. Each is named by its content like the rest, with
# the names it uses of those before it in the list (which it may import) replaced by theirs.
set(HistoryFiles "")
set(history_renames "")
foreach(file csv.js history-store.js group-list.js history.css history.js)
    file(READ "${SourceDir}/page/${file}" text)
    foreach(rename IN LISTS history_renames)
        string(REPLACE "|" ";" rename "${rename}")
        list(GET rename 0 from)
        list(GET rename 1 to)
        string(REPLACE "'./${from}'" "'./${to}'" text "${text}")
    endforeach()
    file(WRITE "${SiteDir}.work/${file}" "${text}")
    copy_hashed("${SiteDir}.work/${file}" "${TestDir}" hashed)
    list(APPEND HistoryFiles "${hashed}")
    list(APPEND history_renames "${file}|${hashed}")
endforeach()
list(GET HistoryFiles -1 HistoryFile)
configure_hashed("${SourceDir}/page/app.js.in" "${TestDir}" AppFile)
# The style sheet goes inline, byte for byte as the Content-Security-Policy's hash has it: the
# page is painted from its first answer, without waiting for another request.
file(READ "${QuenvoriaPageStyleSource}" PageStyle)

set(PlateFiles "")
file(GLOB plates "${ResourcesDir}/plates/${PlatePrefix}*.jpg")
foreach(plate IN LISTS plates)
    get_filename_component(name "${plate}" NAME)
    configure_file("${plate}" "${TestDir}/${PlateFolder}/${name}" COPYONLY)
    list(APPEND PlateFiles "${PlateFolder}/${name}")
endforeach()
# The first plate is written into the page as well, for the same reason.
set(PageLanguage "${DefaultLanguage}")
include("${PageTexts}")
execute_process(COMMAND base64 -w 0 "${TestDir}/${FirstPlate}" OUTPUT_VARIABLE FirstPlateBase64
    COMMAND_ERROR_IS_FATAL ANY)
set(FirstPlateData "data:image/jpeg;base64,${FirstPlateBase64}")

foreach(icon icon-192.png icon-512.png icon-maskable-512.png)
    configure_file("${ResourcesDir}/icons/web/${icon}" "${TestDir}/${icon}" COPYONLY)
endforeach()
# The tab's icon is the desktop program's small one: a browser decodes it while the page
# starts, and a tab shows no more than 48 pixels of it.
configure_file("${ResourcesDir}/icons/quenvoria-48.png" "${TestDir}/icon-48.png" COPYONLY)

# The QR code of the mobile version leads to this very page; a wide screen shows it.
configure_file("${QrCodePicture}" "${TestDir}/qrcode.png" COPYONLY)

# The text of `key` in the table `json`, with its places {title}, {plates} and {version} filled.
# The text is HTML-escaped, for the pages to hold as it is.
function(table_text json key out)
    string(JSON text GET "${json}" "${key}")
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    string(REPLACE "{title}" "${Title}" text "${text}")
    string(REPLACE "{plates}" "${PlateCount}" text "${text}")
    string(REPLACE "{version}" "${Version}" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# What every page in language `tag` carries to offer the others (LanguageLinks, a row of links
# each in its own language, and AlternateLinks, for search engines) and PageTable, its table.
function(language_links tag)
    file(READ "${TextTablesDir}/${tag}.json" table)
    table_text("${table}" "languages.label" label)
    set(links "")
    set(alternates "")
    foreach(other IN LISTS QuenvoriaLanguages)
        list(JOIN QuenvoriaLanguageChosenFor_${other} " " chosenFor)
        set(current "")
        if(other STREQUAL tag)
            set(current " aria-current=\"page\"")
        endif()
        string(APPEND links "<a href=\"${other}.html\" hreflang=\"${other}\" lang=\"${other}\""
            " data-chosen-for=\"${chosenFor}\"${current}>${QuenvoriaLanguageName_${other}}</a>")
        string(APPEND alternates "<link rel=\"alternate\" hreflang=\"${other}\" href=\"${other}.html\">\n")
    endforeach()
    string(APPEND alternates "<link rel=\"alternate\" hreflang=\"x-default\" href=\"./\">")
    set(LanguageLinks "<nav class=\"languages\" aria-label=\"${label}\">${links}</nav>" PARENT_SCOPE)
    set(AlternateLinks "${alternates}" PARENT_SCOPE)
    set(PageTable "${table}" PARENT_SCOPE)
endfunction()

# The online test in each language: its page, whose program takes its words from the table
# written into it, and its manifest. The default language's page also answers at the folder's
# own address, where it chooses the user's language on a first visit.
set(LanguageFiles "")
foreach(PageLanguage IN LISTS QuenvoriaLanguages)
    include("${PageTexts}")
    language_links("${PageLanguage}")
    # The table goes into the page as data for its script; "<" is escaped so that no text can
    # end the element.
    string(REPLACE "<" "\\u003c" PageTextsJson "${PageTable}")
    # The manifest's name, as a JSON string's contents.
    string(JSON ShortName GET "${PageTable}" "app.shortName")
    string(REPLACE "\\" "\\\\" ShortName "${ShortName}")
    string(REPLACE "\"" "\\\"" ShortName "${ShortName}")
    if(PageLanguage STREQUAL DefaultLanguage)
        set(ManifestFile "manifest.webmanifest")
    else()
        set(ManifestFile "manifest.${PageLanguage}.webmanifest")
    endif()
    set(DefaultAddress "")
    configure_file("${SourceDir}/page/index.html.in" "${TestDir}/${PageLanguage}.html" @ONLY)
    if(PageLanguage STREQUAL DefaultLanguage)
        set(DefaultAddress " data-default-address")
        configure_file("${SourceDir}/page/index.html.in" "${TestDir}/index.html" @ONLY)
    endif()
    configure_file("${SourceDir}/page/manifest.webmanifest.in" "${TestDir}/${ManifestFile}" @ONLY)
    list(APPEND LanguageFiles "${PageLanguage}.html" "${ManifestFile}")
endforeach()
# What the site's pages share with the test: its caption and the number of plates.
set(PageLanguage "${DefaultLanguage}")
include("${PageTexts}")

# The service worker keeps everything the test needs in every language, under a cache named by
# the contents, so that a new build replaces the old cache.
set(CachedFiles "./" "${AppFile}" "${LanguagesScriptFile}" "${LoaderFile}" "${WasmFile}"
    "${FollowUpFile}" "${FollowUpStyleFile}" "${FollowUpLoaderFile}" "${FollowUpWasmFile}"
    ${HistoryFiles}
    ${LanguageFiles} "icon-48.png" "icon-192.png" ${PlateFiles})
string(SHA256 CacheHash "${Version};${CachedFiles}")
string(SUBSTRING "${CacheHash}" 0 12 CacheHash)
set(CacheName "${AppId}-${Version}-${CacheHash}")
list(TRANSFORM CachedFiles PREPEND "\"")
list(TRANSFORM CachedFiles APPEND "\"")
list(JOIN CachedFiles ",\n    " CachedFileList)
configure_file("${SourceDir}/page/sw.js.in" "${TestDir}/sw.js" @ONLY)

# The home page, which the program's update link opens with ?v=<AppId><Version>, offers the
# packages of this version found in DownloadDirs, each with its size and SHA-256.
function(describe_size bytes out)
    if(bytes LESS 1048576)
        math(EXPR tenths "${bytes} * 10 / 1024")
        set(unit "KB")
    else()
        math(EXPR tenths "${bytes} * 10 / 1048576")
        set(unit "MB")
    endif()
    math(EXPR whole "${tenths} / 10")
    math(EXPR tenth "${tenths} % 10")
    set(${out} "${whole}.${tenth} ${unit}" PARENT_SCOPE)
endfunction()

# Each package once, as "<name>|<bytes>|<size>|<hash>".
set(Packages "")
foreach(dir IN LISTS DownloadDirs)
    file(GLOB packages "${dir}/quenvoria_${Version}_*.deb" "${dir}/quenvoria-${Version}-*.zip")
    foreach(package IN LISTS packages)
        get_filename_component(name "${package}" NAME)
        configure_file("${package}" "${SiteDir}/downloads/${name}" COPYONLY)
        file(SIZE "${package}" bytes)
        describe_size("${bytes}" size)
        file(SHA256 "${package}" hash)
        list(APPEND Packages "${name}|${bytes}|${size}|${hash}")
    endforeach()
endforeach()
if(Packages STREQUAL "")
    set(HasDownloads false)
else()
    set(HasDownloads true)
endif()

# The home page's words in the language of `table`: its list of downloads (DownloadItems) and
# the sentences it answers the update link with.
function(home_texts table)
    table_text("${table}" "site.sha256" sha256)
    set(items "")
    foreach(package IN LISTS Packages)
        string(REPLACE "|" ";" fields "${package}")
        list(GET fields 0 name)
        list(GET fields 1 bytes)
        list(GET fields 2 size)
        list(GET fields 3 hash)
        string(APPEND items "<li><a href=\"downloads/${name}\">${name}</a>"
            "<span class=\"download-size\" data-bytes=\"${bytes}\">${size}</span>"
            "<span class=\"download-hash\">${sha256}<code>${hash}</code></span></li>")
    endforeach()
    if(HasDownloads)
        set(suffix "")
    else()
        set(suffix "NoDownloads")
        table_text("${table}" "site.noDownloads" noDownloads)
        set(items "<li>${noDownloads}</li>")
    endif()
    set(DownloadItems "${items}" PARENT_SCOPE)
    foreach(answer upToDate notNewest unrecognised)
        set(key "site.${answer}")
        if(NOT answer STREQUAL "upToDate")
            string(APPEND key "${suffix}")
        endif()
        table_text("${table}" "${key}" text)
        set(Answer_${answer} "${text}" PARENT_SCOPE)
    endforeach()
    foreach(key description intro onlineTestLink onlineTestRest downloads newestVersion)
        table_text("${table}" "site.${key}" text)
        set(Site_${key} "${text}" PARENT_SCOPE)
    endforeach()
endfunction()

# The 404 page answers at any depth, so it names its files from the site's root path.
copy_hashed("${SourceDir}/site/site.css" "${SiteDir}" SiteStyleFile)
configure_hashed("${SourceDir}/page/languages.js.in" "${SiteDir}" SiteLanguagesScriptFile)
configure_hashed("${SourceDir}/site/home.js.in" "${SiteDir}" HomeFile)
set(NotFoundSections "")
foreach(PageLanguage IN LISTS QuenvoriaLanguages)
    include("${PageTexts}")
    language_links("${PageLanguage}")
    home_texts("${PageTable}")
    # A language's own page leads to the test in the same language; the default address to the
    # test's, which chooses alike.
    set(DefaultAddress "")
    set(HomePage "${PageLanguage}.html")
    set(OnlineTestPage "${OnlineTestPath}${PageLanguage}.html")
    configure_file("${SourceDir}/site/index.html.in" "${SiteDir}/${PageLanguage}.html" @ONLY)
    if(PageLanguage STREQUAL DefaultLanguage)
        set(DefaultAddress " data-default-address")
        set(HomePage "")
        set(OnlineTestPage "${OnlineTestPath}")
        configure_file("${SourceDir}/site/index.html.in" "${SiteDir}/index.html" @ONLY)
        table_text("${PageTable}" "site.notFoundTitle" NotFoundTitle)
    endif()
    foreach(key notFound notFoundText home)
        table_text("${PageTable}" "site.${key}" NotFound_${key})
    endforeach()
    string(APPEND NotFoundSections "<section lang=\"${PageLanguage}\">"
        "<h1>${NotFound_notFound}</h1><p>${NotFound_notFoundText}</p>"
        "<p><a href=\"${SitePath}${HomePage}\">${NotFound_home}</a> · "
        "<a href=\"${SitePath}${OnlineTestPage}\">${OnlineTestButtonCaption}</a></p></section>\n")
endforeach()
set(PageLanguage "${DefaultLanguage}")
configure_file("${SourceDir}/site/404.html.in" "${SiteDir}/404.html" @ONLY)
configure_file("${ResourcesDir}/icons/quenvoria-48.png" "${SiteDir}/icon-48.png" COPYONLY)

file(REMOVE_RECURSE "${SiteDir}.work")
# Last, as it names every file: the headers for static hosts that read a _headers file.
quenvoria_write_headers_file("${SiteDir}")
