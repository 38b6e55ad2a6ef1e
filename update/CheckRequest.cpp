/*
 * Holds the update request flags as plain booleans. decide turns them into a check mode for a
 * pass. endCheck and takeUpdateTitle use up the per-check state, and finish clears the requests.
 */
#include "update/CheckRequest.h"

#include "update/UpdateFlowTexts.h"

using namespace UpdateFlowTexts;

void CheckRequest::decide(bool versionsDiffer, bool verifyOnly, bool freshInstall)
{
    m_fullCheck = versionsDiffer || m_repairRequested || m_reinstallRequested || verifyOnly;
    // A reinstall outranks a repair: with both requested, only the reinstall title is given.
    m_repairing = m_repairRequested && !m_reinstallRequested;
    m_repairRequested = false;
    if (freshInstall) {
        m_freshInstall = true;
        m_fullCheck = true;
    }
}

bool CheckRequest::endCheck()
{
    m_fullCheck = false;
    const bool wasFresh = m_freshInstall;
    m_freshInstall = false;
    return wasFresh;
}

UpdateText CheckRequest::takeUpdateTitle()
{
    const UpdateText title = m_reinstallRequested ? UpdateText(QLatin1String(KeyReinstallVersion))
                             : m_repairing        ? UpdateText(QLatin1String(KeyRepairingVersion))
                                                  : UpdateText();
    m_repairing = false;
    return title;
}

void CheckRequest::finish()
{
    m_repairRequested = false;
    m_reinstallRequested = false;
}
