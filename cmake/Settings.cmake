# The addresses and ids of a release; change one with `cmake -D<name>=<value>`. The game itself reads no options.
# The defaults suit a developer's machine: a local korvath-server, and example addresses that lead nowhere.

set(local_server_url "http://127.0.0.1:8642")
set(KORVATH_GAME_SERVER_URL "${local_server_url}" CACHE STRING "The game server, without a closing slash")
set(KORVATH_REACHABILITY_URL "${KORVATH_GAME_SERVER_URL}" CACHE STRING "Probed to learn whether the device is online")
set(KORVATH_DEFAULT_PICTURE_URL "" CACHE STRING "The portrait of a player who is not logged in; none if empty")

set(KORVATH_FB_APP_ID "0" CACHE STRING "The game's application id on the social network")
set(KORVATH_FB_GRAPH_URL "https://graph.social.example" CACHE STRING "The social network's graph host")
set(KORVATH_FB_APPS_URL "https://apps.social.example" CACHE STRING "The social network's host of application pages")
set(KORVATH_APP_ID_PLAYMARKET "example.korvath.quillane" CACHE STRING "The package id in the Android store")
set(KORVATH_APP_ID_APPSTORE "0" CACHE STRING "The application id in the iOS store")
set(KORVATH_APPSTORE_HOST "store.example" CACHE STRING "The host of the iOS store")

set(KORVATH_WEB_SITE "korvath.example" CACHE STRING "The makers' site as the texts name it")
set(KORVATH_COMIC_URL "https://korvath.example/comic" CACHE STRING "The makers' comic")
set(KORVATH_FACEBOOK_URL "https://korvath.example/facebook" CACHE STRING "The game's page on the social network")
set(KORVATH_TWITTER_URL "https://korvath.example/twitter" CACHE STRING "The game's short-message page")

# Names, scores and the access token never leave the machine in the clear.
foreach(setting KORVATH_GAME_SERVER_URL KORVATH_FB_GRAPH_URL)
    if(NOT ${setting} MATCHES "^https://" AND NOT ${setting} STREQUAL local_server_url)
        message(FATAL_ERROR "${setting} must begin with https://, but is \"${${setting}}\"")
    endif()
endforeach()
