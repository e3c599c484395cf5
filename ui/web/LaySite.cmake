# Lays the web site out in SiteDir from the page's templates, the built module and the
# committed plates and icons. Files that change with the build are named by their content, so
# that a server may let browsers keep them for good; the pages, the service worker and the
# manifest keep fixed names and are never kept without asking.
#
# Run by the `site` target with -D SourceDir, ResourcesDir, ModuleDir, SiteDir, Title,
# ShortName, AppId, Version, SiteBaseAddress, OnlineTestPath, PlatePrefix, PlateFolder,
# QrCodePicture (the QR code of this very page), PageTexts (the page's controls and texts, the
# first plate and what the site's pages share with the program, written by page_texts),
# DownloadDirs, SiteHeadersModule (packaging/web/SiteHeaders.cmake).
cmake_minimum_required(VERSION 3.25)
include("${SiteHeadersModule}")
# Each page carries the site's Content-Security-Policy, so that it holds on any host.
quenvoria_page_content_security_policy(ContentSecurityPolicy)

set(TestDir "${SiteDir}/${OnlineTestPath}")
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
# The controls with their names, captions and accessible names, the explanation, the first
# plate with its size, and the online test's caption and the number of plates for the site.
include("${PageTexts}")
# The first plate is written into the page as well, for the same reason.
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

configure_file("${SourceDir}/page/index.html.in" "${TestDir}/index.html" @ONLY)
configure_file("${SourceDir}/page/manifest.webmanifest.in" "${TestDir}/manifest.webmanifest" @ONLY)

# The service worker keeps everything the test needs, under a cache named by the contents, so
# that a new build replaces the old cache.
set(CachedFiles "./" "${AppFile}" "${LoaderFile}" "${WasmFile}" "${FollowUpFile}"
    "${FollowUpStyleFile}" "${FollowUpLoaderFile}" "${FollowUpWasmFile}"
    "manifest.webmanifest" "icon-48.png" "icon-192.png" ${PlateFiles})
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

set(NoDownloads "本站暂未提供安装包。")
set(DownloadItems "")
set(HasDownloads false)
foreach(dir IN LISTS DownloadDirs)
    file(GLOB packages "${dir}/quenvoria_${Version}_*.deb" "${dir}/quenvoria-${Version}-*.zip")
    foreach(package IN LISTS packages)
        get_filename_component(name "${package}" NAME)
        configure_file("${package}" "${SiteDir}/downloads/${name}" COPYONLY)
        file(SIZE "${package}" bytes)
        describe_size("${bytes}" size)
        file(SHA256 "${package}" hash)
        string(APPEND DownloadItems "<li><a href=\"downloads/${name}\">${name}</a>"
            "<span class=\"download-size\" data-bytes=\"${bytes}\">${size}</span>"
            "<span class=\"download-hash\">SHA-256：<code>${hash}</code></span></li>")
        set(HasDownloads true)
    endforeach()
endforeach()
if(DownloadItems STREQUAL "")
    set(DownloadItems "<li>${NoDownloads}</li>")
endif()
# The 404 page answers at any depth, so it names its files from the site's root path.
string(REGEX REPLACE "^https?://[^/]*" "" SitePath "${SiteBaseAddress}")
copy_hashed("${SourceDir}/site/site.css" "${SiteDir}" SiteStyleFile)
configure_hashed("${SourceDir}/site/home.js.in" "${SiteDir}" HomeFile)
configure_file("${SourceDir}/site/index.html.in" "${SiteDir}/index.html" @ONLY)
configure_file("${SourceDir}/site/404.html.in" "${SiteDir}/404.html" @ONLY)
configure_file("${ResourcesDir}/icons/quenvoria-48.png" "${SiteDir}/icon-48.png" COPYONLY)

file(REMOVE_RECURSE "${SiteDir}.work")
# Last, as it names every file: the headers for static hosts that read a _headers file.
quenvoria_write_headers_file("${SiteDir}")
