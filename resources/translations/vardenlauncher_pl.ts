<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>MainDialog</name>
    <message>
        <source>@LAUNCHER_MAINDIALOG_2_VARDEN_ONLINE_IS_CURRENTLY_RUN</source>
        <extracomment>Varden Online is currently running. Please close the game so that it can be updated.</extracomment>
        <translation>Varden Online jest uruchomione. Zamknij grę, aby można było ją zaktualizować.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ACCOUNT</source>
        <extracomment>Account</extracomment>
        <translation>Konto</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ALREADY_RUNNING</source>
        <extracomment>Already running</extracomment>
        <translation>Już uruchomiono</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_CANCEL</source>
        <extracomment>CANCEL</extracomment>
        <translation>ANULUJ</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_CANNOT_SWITCH_SERVERS_RIGHT_NO</source>
        <extracomment>You cannot switch servers right now. Please wait until the current update step has finished.</extracomment>
        <translation>Nie można teraz zmienić serwera. Poczekaj, aż zakończy się bieżący etap aktualizacji.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_CDN_DELIVERED_OUTDATED_MANIFES</source>
        <extracomment>The update server delivered an outdated manifest. Please try again in a few minutes.</extracomment>
        <translation>Serwer aktualizacji dostarczył nieaktualny manifest. Spróbuj ponownie za kilka minut.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_CHECKING_GAME_DATA_INTEGRITY</source>
        <extracomment>Checking game data integrity...</extracomment>
        <translation>Sprawdzanie integralności danych gry...</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_CHECKING_SERVER_STATUS</source>
        <extracomment>Checking server status...</extracomment>
        <translation>Sprawdzanie stanu serwera...</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_COULD_NOT_CREATE_TEMP_FOLDER_</source>
        <extracomment>Could not create the folder "%1" in the temporary folder %2.</extracomment>
        <translation>Nie można utworzyć folderu „%1” w folderze tymczasowym %2.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_COULD_NOT_READ_PATCH_MANIFEST</source>
        <extracomment>Could not read the patch manifest.</extracomment>
        <translation>Nie można odczytać manifestu poprawki.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_DAILY_MAINTENANCE</source>
        <extracomment>daily maintenance</extracomment>
        <translation>codzienna konserwacja</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_DEVELOPER_MODE_ENABLED</source>
        <extracomment>Developer mode enabled.</extracomment>
        <translation>Włączono tryb dewelopera.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_DOWNLOADING_REMAINING___</source>
        <extracomment>Downloading... time remaining: %1</extracomment>
        <translation>Pobieranie... pozostały czas: %1</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_DOWNLOADING__MB__</source>
        <extracomment>Downloading: %1 MB of %2 MB</extracomment>
        <translation>Pobieranie: %1 MB z %2 MB</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ERROR</source>
        <extracomment>Error</extracomment>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ERROR_CANNOT_DOWNLOAD_LATEST_</source>
        <extracomment>Error: cannot download the latest file list %1 (%2).</extracomment>
        <translation>Błąd: nie można pobrać najnowszej listy plików %1 (%2).</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ERROR_CANNOT_DOWNLOAD__ER</source>
        <extracomment>Error: cannot download %1. Error: %2</extracomment>
        <translation>Błąd: nie można pobrać %1. Błąd: %2</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ERROR_COULD_NOT_VERIFY_IDENTI</source>
        <extracomment>Error: could not verify the identity of the update server. Please check your connection or download the latest launcher from our website.</extracomment>
        <translation>Błąd: nie można zweryfikować tożsamości serwera aktualizacji. Sprawdź połączenie lub pobierz najnowszy launcher z naszej strony.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ERROR_DOWNLOADING_NEW_VARDEN_O</source>
        <extracomment>Error downloading the new Varden Online Launcher. Please try again.</extracomment>
        <translation>Błąd podczas pobierania nowego launchera Varden Online. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ERROR_WRONG_PATCH_LISTPLEAS</source>
        <extracomment>Error: wrong patch list. Please download the latest launcher from our website.</extracomment>
        <translation>Błąd: nieprawidłowa lista poprawek. Pobierz najnowszy launcher z naszej strony.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_FAILED_TO_CREATE_TEMP_FOLDER_</source>
        <extracomment>Failed to create the temporary folder %1.</extracomment>
        <translation>Nie udało się utworzyć folderu tymczasowego %1.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_FORUM</source>
        <extracomment>Forum</extracomment>
        <translation>Forum</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_NEWS</source>
        <extracomment>News</extracomment>
        <translation>Aktualności</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_NOT_ENOUGH_FREE_SPACE_ON_DISC_</source>
        <extracomment>Not enough free space on disc to download the update. Please free up space in this folder:</extracomment>
        <translation>Za mało wolnego miejsca na dysku, aby pobrać aktualizację. Zwolnij miejsce w tym folderze:</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_NO_INTERNET_CONNECTION</source>
        <extracomment>No internet connection. Please check your network connection and firewall settings.</extracomment>
        <translation>Brak połączenia z internetem. Sprawdź połączenie sieciowe i ustawienia zapory.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_PATCHING_REMAINING___</source>
        <extracomment>Patching... time remaining: %1</extracomment>
        <translation>Instalowanie poprawki... pozostały czas: %1</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_PLAY</source>
        <extracomment>PLAY</extracomment>
        <translation>GRAJ</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_REINSTALL_VERSION</source>
        <extracomment>Reinstalling the game</extracomment>
        <translation>Ponowna instalacja gry</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_REPAIRING_VERSION</source>
        <extracomment>Repairing the game</extracomment>
        <translation>Naprawianie gry</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_RETRY</source>
        <extracomment>RETRY</extracomment>
        <translation>PONÓW</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_IS_OFFLINE</source>
        <extracomment>Server is offline</extracomment>
        <translation>Serwer jest offline</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_IS_ONLINE</source>
        <extracomment>Server is online</extracomment>
        <translation>Serwer jest online</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_IS_STARTING</source>
        <extracomment>Server is starting</extracomment>
        <translation>Serwer się uruchamia</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_PREFIX_EAST</source>
        <extracomment>East:</extracomment>
        <translation>Wschód:</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_PREFIX_EUROPE</source>
        <extracomment>Europe:</extracomment>
        <translation>Europa:</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_PREFIX_WEST</source>
        <extracomment>West:</extracomment>
        <translation>Zachód:</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_TIME</source>
        <extracomment>Server time (UTC)</extracomment>
        <translation>Czas serwera (UTC)</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SETTINGS</source>
        <extracomment>Settings</extracomment>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SHOP</source>
        <extracomment>Shop</extracomment>
        <translation>Sklep</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SUPPORT</source>
        <extracomment>Support</extracomment>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_THERE_IS_ALREADY_AN_VARDEN_ONL</source>
        <extracomment>There is already a Varden Online Launcher running.</extracomment>
        <translation>Launcher Varden Online jest już uruchomiony.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_THERE_IS_NOT_ENOUGH_DISK_SPACE</source>
        <extracomment>There is not enough disk space where your temporary folder is located. Please free up %1 MB on '%2 (%3)'.</extracomment>
        <translation>Za mało miejsca na dysku, na którym znajduje się folder tymczasowy. Zwolnij %1 MB na „%2 (%3)”.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_THE_REQUIRED_VERSION_OF_THE_AL</source>
        <extracomment>The required version of the launcher is %1. Press UPDATE to install it.</extracomment>
        <translation>Wymagana wersja launchera to %1. Kliknij AKTUALIZUJ, aby ją zainstalować.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_UPDATE</source>
        <extracomment>UPDATE</extracomment>
        <translation>AKTUALIZUJ</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_UPDATE_CANCELLED</source>
        <extracomment>Update cancelled</extracomment>
        <translation>Aktualizacja anulowana</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_VARDEN_ONLINE_IS_CURRENTLY_RUN</source>
        <extracomment>Varden Online is currently running. Please close the game first.</extracomment>
        <translation>Varden Online jest uruchomione. Najpierw zamknij grę.</translation>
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
        <translation>Mieszanie animacji</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_ANISOTROPIC_TEXTURE_FILTERING</source>
        <extracomment>Anisotropic texture filtering</extracomment>
        <translation>Filtrowanie anizotropowe tekstur</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_BLOOM</source>
        <extracomment>Bloom</extracomment>
        <translation>Bloom</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_BORDERLESS_FULLSCREEN_WINDOW</source>
        <extracomment>Borderless fullscreen window</extracomment>
        <translation>Okno pełnoekranowe bez ramek</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_CAMERA_SHAKE</source>
        <extracomment>Camera shake</extracomment>
        <translation>Wstrząsy kamery</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_CANNOT_DO_THIS_RIGHT_NOW_PLEA</source>
        <extracomment>You cannot do this right now. Please wait until the launcher has finished updating.</extracomment>
        <translation>Nie można tego teraz zrobić. Poczekaj, aż launcher zakończy aktualizację.</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_DISPLAY_MODE</source>
        <extracomment>Display mode</extracomment>
        <translation>Tryb wyświetlania</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_FOOT_STEP_QUALITY</source>
        <extracomment>Footstep quality</extracomment>
        <translation>Jakość kroków</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_FULLSCREEN</source>
        <extracomment>Fullscreen</extracomment>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_GRAPHICS_API</source>
        <extracomment>Graphics API</extracomment>
        <translation>API graficzne</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_HIGHLIGHT_OBSCURED</source>
        <extracomment>Highlight obscured characters</extracomment>
        <translation>Podświetlanie zasłoniętych postaci</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_NO</source>
        <extracomment>No</extracomment>
        <translation>Nie</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_NOTE_NONSTANDARD_KEYBOARD_IN</source>
        <extracomment>Note: in fullscreen mode, non-standard keyboard input such as an input method editor (IME) may not work. Choose "Borderless fullscreen window" if you need it.</extracomment>
        <translation>Uwaga: w trybie pełnoekranowym niestandardowe metody wprowadzania z klawiatury (IME) mogą nie działać. Jeśli ich potrzebujesz, wybierz „Okno pełnoekranowe bez ramek”.</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_OFF</source>
        <extracomment>Off</extracomment>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_PREFAB_QUALITY</source>
        <extracomment>Prefab quality</extracomment>
        <translation>Jakość obiektów</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_QUALITY</source>
        <extracomment>Quality</extracomment>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_REINSTALLING_THE_GAME_IS_ONLY_</source>
        <extracomment>Reinstalling the game is only necessary if a repair did not help. Every game file is checked; each missing or damaged file is downloaded again. Do you want to continue?</extracomment>
        <translation>Ponowna instalacja gry jest potrzebna tylko wtedy, gdy naprawa nie pomogła. Każdy plik gry zostanie sprawdzony, a brakujące lub uszkodzone pliki zostaną pobrane ponownie. Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_RESOLUTION</source>
        <extracomment>Resolution</extracomment>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SHADER_QUALITY</source>
        <extracomment>Shader quality</extracomment>
        <translation>Jakość shaderów</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SHADOW</source>
        <extracomment>Shadows</extracomment>
        <translation>Cienie</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SHADOW_CASCADES</source>
        <extracomment>Shadow cascades</extracomment>
        <translation>Kaskady cieni</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SHADOW_DISTANCE</source>
        <extracomment>Shadow distance</extracomment>
        <translation>Zasięg cieni</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SHADOW_RESOLUTION</source>
        <extracomment>Shadow resolution</extracomment>
        <translation>Rozdzielczość cieni</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SHOW_EFFECTS</source>
        <extracomment>Show effects</extracomment>
        <translation>Pokazuj efekty</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SKIP_INTRO_VIDEO</source>
        <extracomment>Skip intro video</extracomment>
        <translation>Pomiń film wprowadzający</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SMAA</source>
        <extracomment>Anti-aliasing (SMAA)</extracomment>
        <translation>Wygładzanie krawędzi (SMAA)</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SOFT_PARTICLES</source>
        <extracomment>Soft particles</extracomment>
        <translation>Miękkie cząsteczki</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SSAO</source>
        <extracomment>Ambient occlusion (SSAO)</extracomment>
        <translation>Okluzja otoczenia (SSAO)</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_VARDEN_ONLINE_IS_CURRENTLY_RUN</source>
        <extracomment>Varden Online is currently running. Please close the game first.</extracomment>
        <translation>Varden Online jest uruchomione. Najpierw zamknij grę.</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_WINDOWED</source>
        <extracomment>Windowed</extracomment>
        <translation>W oknie</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_WINDOW_ANIMATIONS</source>
        <extracomment>Window animations</extracomment>
        <translation>Animacje okien</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_YES</source>
        <extracomment>Yes</extracomment>
        <translation>Tak</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_ON</source>
        <extracomment>On</extracomment>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_LOW</source>
        <extracomment>Low</extracomment>
        <translation>Niska</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_MEDIUM</source>
        <extracomment>Medium</extracomment>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_HIGH</source>
        <extracomment>High</extracomment>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_ULTRA</source>
        <extracomment>Ultra</extracomment>
        <translation>Ultra</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SELF</source>
        <extracomment>Self</extracomment>
        <translation>Własne</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_ALL</source>
        <extracomment>All</extracomment>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_NORMAL</source>
        <extracomment>Normal</extracomment>
        <translation>Normalna</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_CUSTOM</source>
        <extracomment>Custom</extracomment>
        <translation>Własna</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SETTINGS</source>
        <extracomment>Settings</extracomment>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_GENERAL</source>
        <extracomment>General</extracomment>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_GRAPHICS</source>
        <extracomment>Graphics</extracomment>
        <translation>Grafika</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_NETWORK</source>
        <extracomment>Network</extracomment>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_LANGUAGE</source>
        <extracomment>Language</extracomment>
        <translation>Język</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_GAME_FOLDER</source>
        <extracomment>Game folder</extracomment>
        <translation>Folder gry</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_PROFILE</source>
        <extracomment>Profile</extracomment>
        <translation>Profil</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_REPAIR</source>
        <extracomment>Repair</extracomment>
        <translation>Napraw</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_REINSTALL</source>
        <extracomment>Reinstall</extracomment>
        <translation>Zainstaluj ponownie</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_GAME_LOGS</source>
        <extracomment>Game logs</extracomment>
        <translation>Logi gry</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_LAUNCHER_LOGS</source>
        <extracomment>Launcher logs</extracomment>
        <translation>Logi launchera</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_CLEAN_TEMPORARY_FOLDER_ON_CLOSE</source>
        <extracomment>Clean the temporary folder when the launcher closes</extracomment>
        <translation>Czyść folder tymczasowy przy zamykaniu launchera</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_ALTERNATIVE_ROUTING</source>
        <extracomment>Use alternative routing</extracomment>
        <translation>Używaj alternatywnego routingu</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SERVER_PASSWORD</source>
        <extracomment>Server password</extracomment>
        <translation>Hasło serwera</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_APPLY</source>
        <extracomment>Apply</extracomment>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_CANCEL</source>
        <extracomment>Cancel</extracomment>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>@PROFILESETTINGSGUI_DEFAULT_PROFILE_NAME</source>
        <extracomment>Default</extracomment>
        <translation>Domyślny</translation>
    </message>
</context>
</TS>
