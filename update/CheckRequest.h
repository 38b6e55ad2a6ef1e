#pragma once

// What the player asked of the coming passes (a repair, a reinstall) and what that makes of a pass's file
// check: a full check of every file or the quick one, the first check after a fresh install (run with the
// button and the selector off), and the title of the update's progress display.
//
// Plain state: UpdateFlow records the requests, decides the check once the manifest names the game, and ends
// the check and the pass.

#include "update/UpdateView.h"

class CheckRequest
{
public:
    void requestRepair() { m_repairRequested = true; }
    void requestReinstall() { m_reinstallRequested = true; }
    // A Retry pressed while an update ran: the next pass repairs (or not, when none was pressed).
    void setRepairRequested(bool requested) { m_repairRequested = requested; }
    bool reinstallRequested() const { return m_reinstallRequested; }

    // The pass knows the game's versions: a full check when they differ, for a repair, a reinstall or a
    // verify run, and for the first check after a fresh install. A repair request is used up here.
    void decide(bool versionsDiffer, bool verifyOnly, bool freshInstall);
    bool fullCheck() const { return m_fullCheck; }
    bool freshInstall() const { return m_freshInstall; }

    // The check ended: further checks of the pass are quick ones. Answers whether it was the first check
    // after a fresh install, which it no longer is.
    bool endCheck();
    // The title of the update's progress display ("Reinstalling", "Repairing" or none); a repair's title
    // is given once.
    UpdateText takeUpdateTitle();
    // The pass finished: the requests are done.
    void finish();

private:
    bool m_repairRequested = false;
    bool m_reinstallRequested = false;
    bool m_repairing = false;
    bool m_fullCheck = false;
    bool m_freshInstall = false;
};
