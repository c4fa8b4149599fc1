# Edition constants, server platform, protocol records, their factory and the
# remoting proxy.

# Deployment defaults of the server hosts; a settings file or the environment
# overrides them at run time (see frontal/Platform.h).
set(TRELMO_DEFAULT_DNS_LYON "lyon.trelmo.example" CACHE STRING "Host of the main hosted platform")
set(TRELMO_DEFAULT_DNS_LYON2 "lyon2.trelmo.example" CACHE STRING "Host of the second hosted platform")
set(TRELMO_DEFAULT_HOST_V14 "mobilite-v14.trelmo.example" CACHE STRING "Host of the V14 mobility server")
set(TRELMO_DEFAULT_HOST_LOCAL "batch.trelmo.example" CACHE STRING "Host of the local batch server")
set(TRELMO_DEFAULT_HOST_DEV "127.0.0.1" CACHE STRING "Host, or host:port, of the development server")

add_library(trelmo_records STATIC
    TrelmoMobiliteConstants.cpp
    frontal/Platform.cpp
    frontal/RemoteClassRegistry.cpp
    frontal/RemoteObjectFactory.cpp
    frontal/remotevalues/Client_Composant_Evenement.cpp
    frontal/remotevalues/Client_Connexion.cpp
    frontal/remotevalues/Client_Enregistrement_Grid.cpp
    frontal/remotevalues/Client_Fiche_Config.cpp
    frontal/remotevalues/Client_Fiche_Evenement.cpp
    frontal/remotevalues/Client_Suivi_Config.cpp
    frontal/remotevalues/Client_Suivi_Traitement.cpp
    frontal/remotevalues/EventDispatcher.cpp
    frontal/remotevalues/Pair.cpp
    frontal/remotevalues/Serveur_Command_Content.cpp
    frontal/remotevalues/Serveur_Composant.cpp
    frontal/remotevalues/Serveur_Connexion_Result.cpp
    frontal/remotevalues/Serveur_Fiche_Content.cpp
    frontal/remotevalues/Serveur_Fiche_Donnee.cpp
    frontal/remotevalues/Serveur_Fiche_Structure.cpp
    frontal/remotevalues/Serveur_Menu.cpp
    frontal/remotevalues/Serveur_Menu_Result.cpp
    frontal/remotevalues/Serveur_Propriete.cpp
    frontal/remotevalues/Serveur_Reponse.cpp
    frontal/remotevalues/Serveur_Selection_Multiple.cpp
    frontal/remotevalues/Serveur_Selection_Multiple_Config.cpp
    frontal/remotevalues/Serveur_Selection_Multiple_Structure.cpp
    frontal/remotevalues/Serveur_Suivi_Content.cpp
    frontal/remotevalues/Serveur_Suivi_Modele.cpp
    frontal/remotevalues/Serveur_Suivi_Structure.cpp
    frontal/remotevalues/Serveur_TRIMM.cpp
    frontal/remotevalues/Serveur_TRIMM_Item.cpp
    frontal/remotevalues/User.cpp
    frontal/remotevalues/plenor2/Plenor.cpp
)
target_include_directories(trelmo_records PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(trelmo_records PUBLIC platform_amf trelmo_build_config Qt6::Core)
target_compile_definitions(trelmo_records PRIVATE
    TRELMO_DEFAULT_DNS_LYON="${TRELMO_DEFAULT_DNS_LYON}"
    TRELMO_DEFAULT_DNS_LYON2="${TRELMO_DEFAULT_DNS_LYON2}"
    TRELMO_DEFAULT_HOST_V14="${TRELMO_DEFAULT_HOST_V14}"
    TRELMO_DEFAULT_HOST_LOCAL="${TRELMO_DEFAULT_HOST_LOCAL}"
    TRELMO_DEFAULT_HOST_DEV="${TRELMO_DEFAULT_HOST_DEV}")

# The remoting proxy, once the remoting channel is there.
if(TARGET platform_remoting)
    target_sources(trelmo_records PRIVATE frontal/model/AMFProxy.cpp)
    target_link_libraries(trelmo_records PUBLIC platform_remoting)
endif()
