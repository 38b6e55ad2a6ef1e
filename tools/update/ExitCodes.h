#pragma once

// The exit codes of varden-update; --help and the README list the same table.

namespace ExitCodes {

constexpr int UpToDate = 0;      // the game folder is as the server's release says (verify: nothing differs)
constexpr int Failed = 1;        // a local folder or file could not be made, written or extracted
constexpr int BadInput = 2;      // unknown option, environment or address; options that exclude each other
constexpr int Network = 3;       // the update server could not be reached or answered with an error
constexpr int Certificate = 4;   // the server's certificate was rejected
constexpr int VerifyFailed = 5;  // --verify: files differ from the release or are no longer part of it
constexpr int DiskSpace = 6;     // not enough free space
constexpr int Password = 7;      // the update site wants a password (none given, or a wrong one)
constexpr int GameRunning = 8;   // the game runs; its files must not change now
constexpr int BadServerData = 9; // the manifest or a table of contents could not be read
constexpr int Interrupted = 10;  // SIGINT or SIGTERM (Ctrl-C, closing the console) ended the run early
constexpr int Untrusted = 11;    // a release document is not signed by a trusted release key

// A few words for a code, for the last line of a run.
inline const char* describe(int code)
{
    switch (code) {
    case UpToDate:
        return "up to date";
    case BadInput:
        return "bad input";
    case Network:
        return "network failure";
    case Certificate:
        return "certificate rejected";
    case VerifyFailed:
        return "verification failed";
    case DiskSpace:
        return "not enough disk space";
    case Password:
        return "password required";
    case GameRunning:
        return "the game is running";
    case BadServerData:
        return "unreadable update data";
    case Untrusted:
        return "release signature rejected";
    case Interrupted:
        return "interrupted";
    default:
        return "update failed";
    }
}

// The table as --help prints it.
constexpr const char* HelpText =
    "Exit codes:\n"
    "  0  up to date (after install, update or repair; --verify: nothing differs)\n"
    "  1  a local folder or file could not be made, written or extracted\n"
    "  2  bad input: unknown option, environment or address, no password on standard input\n"
    "  3  network failure: the update server is unreachable or answered with an error\n"
    "  4  certificate rejected\n"
    "  5  verification failed: --verify found files that are missing, differ or are out-dated\n"
    "  6  not enough disk space\n"
    "  7  password required or rejected\n"
    "  8  the game is running\n"
    "  9  the server's manifest or table of contents is unreadable\n"
    " 10  interrupted (SIGINT, SIGTERM, Ctrl-C); the next run completes the folder\n"
    " 11  the release is not signed by a trusted release key (nothing was changed)\n";

} // namespace ExitCodes
