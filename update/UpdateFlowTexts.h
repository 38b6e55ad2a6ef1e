/*
 * Shared constant strings of the update pass: names of local files and folders, translation keys,
 * and plain texts, some with %1-style placeholders that callers fill in order. Only the strings
 * live here; what each file holds is decided by the code that reads or writes it.
 */
#pragma once

// Texts, translation keys and local file names of the update pass, shared by UpdateFlow's source files and
// by the tools and tests that look for them.

namespace UpdateFlowTexts {

// Local files in the game folder.
constexpr const char ManifestFile[] = "manifest.xml";
// A signature fetched for a local document is stored under that document's name with the release
// signature suffix appended, so such files have no name of their own here.
constexpr const char ManifestDownloadFile[] = "manifest_tobe.xml";
constexpr const char ManifestTimeFile[] = "manifest_time";
constexpr const char TocFile[] = "toc_latest.xml";
constexpr const char TocDownloadFile[] = "toc_latest_tobe.xml";
constexpr const char VersionFile[] = "version.txt";
constexpr const char VersionTempFile[] = "version.txt.temp";
constexpr const char ForeignFilesMarker[] = "foreign_files.txt";
// In the downloads folder.
constexpr const char PatchManifestFile[] = "manifest_patch.xml";
// Folders inside the temporary folder.
constexpr const char DownloadsFolder[] = "downloads";
constexpr const char InstallerFolder[] = "installer";

// Translation keys (context "MainDialog").
constexpr const char KeyError[] = "@LAUNCHER_MAINDIALOG_ERROR";
// A key is looked up as the whole string, so changing any character here must go together with the
// same change in the translations.
constexpr const char KeyCouldNotCreateTempFolder[] = "@LAUNCHER_MAINDIALOG_COULD_NOT_CREATE_TEMP_FOLDER_";
constexpr const char KeyFailedToCreateTempFolder[] = "@LAUNCHER_MAINDIALOG_FAILED_TO_CREATE_TEMP_FOLDER_";
constexpr const char KeyNotEnoughDiskSpace[] = "@LAUNCHER_MAINDIALOG_THERE_IS_NOT_ENOUGH_DISK_SPACE";
constexpr const char KeyCouldNotVerifyIdentity[] = "@LAUNCHER_MAINDIALOG_ERROR_COULD_NOT_VERIFY_IDENTI";
constexpr const char KeyOutdatedManifest[] = "@LAUNCHER_MAINDIALOG_CDN_DELIVERED_OUTDATED_MANIFES";
constexpr const char KeyCannotDownload[] = "@LAUNCHER_MAINDIALOG_ERROR_CANNOT_DOWNLOAD__ER";
constexpr const char KeyCannotDownloadLatest[] = "@LAUNCHER_MAINDIALOG_ERROR_CANNOT_DOWNLOAD_LATEST_";
constexpr const char KeyRequiredLauncherVersion[] = "@LAUNCHER_MAINDIALOG_THE_REQUIRED_VERSION_OF_THE_AL";
constexpr const char KeyCouldNotReadPatchManifest[] = "@LAUNCHER_MAINDIALOG_COULD_NOT_READ_PATCH_MANIFEST";
constexpr const char KeyCheckingIntegrity[] = "@LAUNCHER_MAINDIALOG_CHECKING_GAME_DATA_INTEGRITY";
constexpr const char KeyReinstallVersion[] = "@LAUNCHER_MAINDIALOG_REINSTALL_VERSION";
constexpr const char KeyRepairingVersion[] = "@LAUNCHER_MAINDIALOG_REPAIRING_VERSION";
constexpr const char KeyGameRunning[] = "@LAUNCHER_MAINDIALOG_2_VARDEN_ONLINE_IS_CURRENTLY_RUN";
constexpr const char KeyNotEnoughFreeSpace[] = "@LAUNCHER_MAINDIALOG_NOT_ENOUGH_FREE_SPACE_ON_DISC_";
// Filled with two arguments in the installer phase: the received and the total size, each as
// mebibyte text.
constexpr const char KeyDownloadingMb[] = "@LAUNCHER_MAINDIALOG_DOWNLOADING__MB__";
constexpr const char KeyErrorDownloadingLauncher[] = "@LAUNCHER_MAINDIALOG_ERROR_DOWNLOADING_NEW_VARDEN_O";
constexpr const char KeyWrongPatchList[] = "@LAUNCHER_MAINDIALOG_ERROR_WRONG_PATCH_LISTPLEAS";
constexpr const char KeyCannotSwitchServers[] = "@LAUNCHER_MAINDIALOG_CANNOT_SWITCH_SERVERS_RIGHT_NO";
// This key and the next take one argument, a duration text; the updating phase picks this one
// while the downloaded bytes are below the bytes to download, else the patching one.
constexpr const char KeyDownloadingRemaining[] = "@LAUNCHER_MAINDIALOG_DOWNLOADING_REMAINING___";
constexpr const char KeyPatchingRemaining[] = "@LAUNCHER_MAINDIALOG_PATCHING_REMAINING___";

// Plain texts.
constexpr const char NotEnoughDiskSpaceTitle[] = "Not enough diskspace";
constexpr const char NotEnoughSpaceStatus[] = "Not enough space!";
constexpr const char ErrorProcessingUpdates[] = "Error processing updates.";
constexpr const char PasswordTitle[] = "Password";
constexpr const char PasswordLabel[] = "Update site requires a password:";
constexpr const char PasswordRequired[] = "Password required";
constexpr const char DownloadingLauncher[] = "Downloading new launcher %1";
// %1 is the done and %2 the total size, both as mebibyte text, and %3 the formatted speed.
constexpr const char ProcessingText[] = "Processing %1 MB of %2 MB at %3";
// Ends in a blank so that whatever is appended after it stays separated.
constexpr const char UpdateTook[] = "Update took: ";

} // namespace UpdateFlowTexts
