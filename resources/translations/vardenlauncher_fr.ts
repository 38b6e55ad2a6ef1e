<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>MainDialog</name>
    <message>
        <source>@LAUNCHER_MAINDIALOG_2_VARDEN_ONLINE_IS_CURRENTLY_RUN</source>
        <extracomment>Varden Online is currently running. Please close the game so that it can be updated.</extracomment>
        <translation>Varden Online est en cours d'exécution. Veuillez fermer le jeu pour qu'il puisse être mis à jour.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ACCOUNT</source>
        <extracomment>Account</extracomment>
        <translation>Compte</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ALREADY_RUNNING</source>
        <extracomment>Already running</extracomment>
        <translation>Déjà en cours d'exécution</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_CANCEL</source>
        <extracomment>CANCEL</extracomment>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_CANNOT_SWITCH_SERVERS_RIGHT_NO</source>
        <extracomment>You cannot switch servers right now. Please wait until the current update step has finished.</extracomment>
        <translation>Impossible de changer de serveur pour le moment. Veuillez patienter jusqu'à la fin de l'étape de mise à jour en cours.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_CDN_DELIVERED_OUTDATED_MANIFES</source>
        <extracomment>The update server delivered an outdated manifest. Please try again in a few minutes.</extracomment>
        <translation>Le serveur de mise à jour a fourni un manifeste obsolète. Veuillez réessayer dans quelques minutes.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_CHECKING_GAME_DATA_INTEGRITY</source>
        <extracomment>Checking game data integrity...</extracomment>
        <translation>Vérification de l'intégrité des données du jeu...</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_CHECKING_SERVER_STATUS</source>
        <extracomment>Checking server status...</extracomment>
        <translation>Vérification de l'état du serveur...</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_COULD_NOT_CREATE_TEMP_FOLDER_</source>
        <extracomment>Could not create the folder "%1" in the temporary folder %2.</extracomment>
        <translation>Impossible de créer le dossier « %1 » dans le dossier temporaire %2.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_COULD_NOT_READ_PATCH_MANIFEST</source>
        <extracomment>Could not read the patch manifest.</extracomment>
        <translation>Impossible de lire le manifeste du correctif.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_DAILY_MAINTENANCE</source>
        <extracomment>daily maintenance</extracomment>
        <translation>maintenance quotidienne</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_DEVELOPER_MODE_ENABLED</source>
        <extracomment>Developer mode enabled.</extracomment>
        <translation>Mode développeur activé.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_DOWNLOADING_REMAINING___</source>
        <extracomment>Downloading... time remaining: %1</extracomment>
        <translation>Téléchargement en cours... temps restant : %1</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_DOWNLOADING__MB__</source>
        <extracomment>Downloading: %1 MB of %2 MB</extracomment>
        <translation>Téléchargement : %1 Mo sur %2 Mo</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ERROR</source>
        <extracomment>Error</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ERROR_CANNOT_DOWNLOAD_LATEST_</source>
        <extracomment>Error: cannot download the latest file list %1 (%2).</extracomment>
        <translation>Erreur : impossible de télécharger la dernière liste de fichiers %1 (%2).</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ERROR_CANNOT_DOWNLOAD__ER</source>
        <extracomment>Error: cannot download %1. Error: %2</extracomment>
        <translation>Erreur : impossible de télécharger %1. Erreur : %2</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ERROR_COULD_NOT_VERIFY_IDENTI</source>
        <extracomment>Error: could not verify the identity of the update server. Please check your connection or download the latest launcher from our website.</extracomment>
        <translation>Erreur : impossible de vérifier l'identité du serveur de mise à jour. Veuillez vérifier votre connexion ou télécharger le dernier launcher sur notre site web.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ERROR_DOWNLOADING_NEW_VARDEN_O</source>
        <extracomment>Error downloading the new Varden Online Launcher. Please try again.</extracomment>
        <translation>Erreur lors du téléchargement du nouveau launcher de Varden Online. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ERROR_WRONG_PATCH_LISTPLEAS</source>
        <extracomment>Error: wrong patch list. Please download the latest launcher from our website.</extracomment>
        <translation>Erreur : liste de correctifs incorrecte. Veuillez télécharger le dernier launcher sur notre site web.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_FAILED_TO_CREATE_TEMP_FOLDER_</source>
        <extracomment>Failed to create the temporary folder %1.</extracomment>
        <translation>Échec de la création du dossier temporaire %1.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_FORUM</source>
        <extracomment>Forum</extracomment>
        <translation>Forum</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_NEWS</source>
        <extracomment>News</extracomment>
        <translation>Actualités</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_NOT_ENOUGH_FREE_SPACE_ON_DISC_</source>
        <extracomment>Not enough free space on disc to download the update. Please free up space in this folder:</extracomment>
        <translation>Espace disque insuffisant pour télécharger la mise à jour. Veuillez libérer de l'espace dans ce dossier :</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_NO_INTERNET_CONNECTION</source>
        <extracomment>No internet connection. Please check your network connection and firewall settings.</extracomment>
        <translation>Aucune connexion Internet. Veuillez vérifier votre connexion réseau et les paramètres de votre pare-feu.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_PATCHING_REMAINING___</source>
        <extracomment>Patching... time remaining: %1</extracomment>
        <translation>Application du correctif... temps restant : %1</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_PLAY</source>
        <extracomment>PLAY</extracomment>
        <translation>JOUER</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_REINSTALL_VERSION</source>
        <extracomment>Reinstalling the game</extracomment>
        <translation>Réinstallation du jeu</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_REPAIRING_VERSION</source>
        <extracomment>Repairing the game</extracomment>
        <translation>Réparation du jeu</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_RETRY</source>
        <extracomment>RETRY</extracomment>
        <translation>RÉESSAYER</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_IS_OFFLINE</source>
        <extracomment>Server is offline</extracomment>
        <translation>Serveur hors ligne</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_IS_ONLINE</source>
        <extracomment>Server is online</extracomment>
        <translation>Serveur en ligne</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_IS_STARTING</source>
        <extracomment>Server is starting</extracomment>
        <translation>Serveur en cours de démarrage</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_PREFIX_EAST</source>
        <extracomment>East:</extracomment>
        <translation>Est :</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_PREFIX_EUROPE</source>
        <extracomment>Europe:</extracomment>
        <translation>Europe :</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_PREFIX_WEST</source>
        <extracomment>West:</extracomment>
        <translation>Ouest :</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_TIME</source>
        <extracomment>Server time (UTC)</extracomment>
        <translation>Heure du serveur (UTC)</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SETTINGS</source>
        <extracomment>Settings</extracomment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SHOP</source>
        <extracomment>Shop</extracomment>
        <translation>Boutique</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SUPPORT</source>
        <extracomment>Support</extracomment>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_THERE_IS_ALREADY_AN_VARDEN_ONL</source>
        <extracomment>There is already a Varden Online Launcher running.</extracomment>
        <translation>Un launcher de Varden Online est déjà en cours d'exécution.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_THERE_IS_NOT_ENOUGH_DISK_SPACE</source>
        <extracomment>There is not enough disk space where your temporary folder is located. Please free up %1 MB on '%2 (%3)'.</extracomment>
        <translation>L'espace disque est insuffisant à l'emplacement de votre dossier temporaire. Veuillez libérer %1 Mo sur « %2 (%3) ».</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_THE_REQUIRED_VERSION_OF_THE_AL</source>
        <extracomment>The required version of the launcher is %1. Press UPDATE to install it.</extracomment>
        <translation>La version requise du launcher est la %1. Cliquez sur METTRE À JOUR pour l'installer.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_UPDATE</source>
        <extracomment>UPDATE</extracomment>
        <translation>METTRE À JOUR</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_UPDATE_CANCELLED</source>
        <extracomment>Update cancelled</extracomment>
        <translation>Mise à jour annulée</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_VARDEN_ONLINE_IS_CURRENTLY_RUN</source>
        <extracomment>Varden Online is currently running. Please close the game first.</extracomment>
        <translation>Varden Online est en cours d'exécution. Veuillez d'abord fermer le jeu.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_WIKI</source>
        <extracomment>Wiki</extracomment>
        <translation>Wiki</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>@LAUNCHER_SETTINGS_ANIMATION_BLEND_WEIGHTS</source>
        <extracomment>Animation blend weights</extracomment>
        <translation>Fusion des animations</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_ANISOTROPIC_TEXTURE_FILTERING</source>
        <extracomment>Anisotropic texture filtering</extracomment>
        <translation>Filtrage anisotrope des textures</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_BLOOM</source>
        <extracomment>Bloom</extracomment>
        <translation>Flou lumineux (bloom)</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_BORDERLESS_FULLSCREEN_WINDOW</source>
        <extracomment>Borderless fullscreen window</extracomment>
        <translation>Fenêtre plein écran sans bordure</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_CAMERA_SHAKE</source>
        <extracomment>Camera shake</extracomment>
        <translation>Tremblement de la caméra</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_CANNOT_DO_THIS_RIGHT_NOW_PLEA</source>
        <extracomment>You cannot do this right now. Please wait until the launcher has finished updating.</extracomment>
        <translation>Impossible pour le moment. Veuillez attendre que le launcher ait terminé la mise à jour.</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_DISPLAY_MODE</source>
        <extracomment>Display mode</extracomment>
        <translation>Mode d'affichage</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_FOOT_STEP_QUALITY</source>
        <extracomment>Footstep quality</extracomment>
        <translation>Qualité des pas</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_FULLSCREEN</source>
        <extracomment>Fullscreen</extracomment>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_GRAPHICS_API</source>
        <extracomment>Graphics API</extracomment>
        <translation>API graphique</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_HIGHLIGHT_OBSCURED</source>
        <extracomment>Highlight obscured characters</extracomment>
        <translation>Surligner les personnages masqués</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_NO</source>
        <extracomment>No</extracomment>
        <translation>Non</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_NOTE_NONSTANDARD_KEYBOARD_IN</source>
        <extracomment>Note: in fullscreen mode, non-standard keyboard input such as an input method editor (IME) may not work. Choose "Borderless fullscreen window" if you need it.</extracomment>
        <translation>Remarque : en mode plein écran, les saisies clavier non standard, comme les éditeurs de méthode d'entrée (IME), peuvent ne pas fonctionner. Choisissez « Fenêtre plein écran sans bordure » si vous en avez besoin.</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_OFF</source>
        <extracomment>Off</extracomment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_PREFAB_QUALITY</source>
        <extracomment>Prefab quality</extracomment>
        <translation>Qualité des objets</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_QUALITY</source>
        <extracomment>Quality</extracomment>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_REINSTALLING_THE_GAME_IS_ONLY_</source>
        <extracomment>Reinstalling the game is only necessary if a repair did not help. Every game file is checked; each missing or damaged file is downloaded again. Do you want to continue?</extracomment>
        <translation>La réinstallation du jeu n'est nécessaire que si une réparation n'a pas suffi. Chaque fichier du jeu est vérifié ; les fichiers manquants ou endommagés sont téléchargés à nouveau. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_RESOLUTION</source>
        <extracomment>Resolution</extracomment>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SHADER_QUALITY</source>
        <extracomment>Shader quality</extracomment>
        <translation>Qualité des shaders</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SHADOW</source>
        <extracomment>Shadows</extracomment>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SHADOW_CASCADES</source>
        <extracomment>Shadow cascades</extracomment>
        <translation>Cascades d'ombres</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SHADOW_DISTANCE</source>
        <extracomment>Shadow distance</extracomment>
        <translation>Distance des ombres</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SHADOW_RESOLUTION</source>
        <extracomment>Shadow resolution</extracomment>
        <translation>Résolution des ombres</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SHOW_EFFECTS</source>
        <extracomment>Show effects</extracomment>
        <translation>Afficher les effets</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SKIP_INTRO_VIDEO</source>
        <extracomment>Skip intro video</extracomment>
        <translation>Passer la vidéo d'introduction</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SMAA</source>
        <extracomment>Anti-aliasing (SMAA)</extracomment>
        <translation>Anticrénelage (SMAA)</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SOFT_PARTICLES</source>
        <extracomment>Soft particles</extracomment>
        <translation>Particules adoucies</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SSAO</source>
        <extracomment>Ambient occlusion (SSAO)</extracomment>
        <translation>Occlusion ambiante (SSAO)</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_VARDEN_ONLINE_IS_CURRENTLY_RUN</source>
        <extracomment>Varden Online is currently running. Please close the game first.</extracomment>
        <translation>Varden Online est en cours d'exécution. Veuillez d'abord fermer le jeu.</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_WINDOWED</source>
        <extracomment>Windowed</extracomment>
        <translation>Fenêtré</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_WINDOW_ANIMATIONS</source>
        <extracomment>Window animations</extracomment>
        <translation>Animations des fenêtres</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_YES</source>
        <extracomment>Yes</extracomment>
        <translation>Oui</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_ON</source>
        <extracomment>On</extracomment>
        <translation>Activé</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_LOW</source>
        <extracomment>Low</extracomment>
        <translation>Faible</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_MEDIUM</source>
        <extracomment>Medium</extracomment>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_HIGH</source>
        <extracomment>High</extracomment>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_ULTRA</source>
        <extracomment>Ultra</extracomment>
        <translation>Ultra</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SELF</source>
        <extracomment>Self</extracomment>
        <translation>Les miens</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_ALL</source>
        <extracomment>All</extracomment>
        <translation>Tous</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_NORMAL</source>
        <extracomment>Normal</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_CUSTOM</source>
        <extracomment>Custom</extracomment>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SETTINGS</source>
        <extracomment>Settings</extracomment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_GENERAL</source>
        <extracomment>General</extracomment>
        <translation>Général</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_GRAPHICS</source>
        <extracomment>Graphics</extracomment>
        <translation>Graphismes</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_NETWORK</source>
        <extracomment>Network</extracomment>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_LANGUAGE</source>
        <extracomment>Language</extracomment>
        <translation>Langue</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_GAME_FOLDER</source>
        <extracomment>Game folder</extracomment>
        <translation>Dossier du jeu</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_PROFILE</source>
        <extracomment>Profile</extracomment>
        <translation>Profil</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_REPAIR</source>
        <extracomment>Repair</extracomment>
        <translation>Réparer</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_REINSTALL</source>
        <extracomment>Reinstall</extracomment>
        <translation>Réinstaller</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_GAME_LOGS</source>
        <extracomment>Game logs</extracomment>
        <translation>Journaux du jeu</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_LAUNCHER_LOGS</source>
        <extracomment>Launcher logs</extracomment>
        <translation>Journaux du launcher</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_CLEAN_TEMPORARY_FOLDER_ON_CLOSE</source>
        <extracomment>Clean the temporary folder when the launcher closes</extracomment>
        <translation>Vider le dossier temporaire à la fermeture du launcher</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_ALTERNATIVE_ROUTING</source>
        <extracomment>Use alternative routing</extracomment>
        <translation>Utiliser un routage alternatif</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SERVER_PASSWORD</source>
        <extracomment>Server password</extracomment>
        <translation>Mot de passe du serveur</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_APPLY</source>
        <extracomment>Apply</extracomment>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_CANCEL</source>
        <extracomment>Cancel</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>@PROFILESETTINGSGUI_DEFAULT_PROFILE_NAME</source>
        <extracomment>Default</extracomment>
        <translation>Par défaut</translation>
    </message>
</context>
</TS>
