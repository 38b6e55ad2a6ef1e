// The window's side of the per-region server status: one StatusServerCheck per region of every environment,
// the rows of the selected environment polled and shown, all others idle.

#include "ui/MainDialog.h"

#include "log/Logger.h"
#include "net/StatusServerCheck.h"
#include "ui/ElidingLabel.h"
#include "ui/MainDialogUi.h"
#include "ui/StatusRowLabels.h"
#include "update/ServerSelection.h"
#include "update/UpdateFlow.h"

#include <QLabel>

namespace {

// The slot index binds West, East and Europe to 0, 1 and 2; Regions, RegionPrefixes and the
// window's statusIcons and statusTexts arrays must keep this same order.
const ServerEnvironment::Region Regions[MainDialog::StatusSlots] = {
    ServerEnvironment::Region::West, ServerEnvironment::Region::East, ServerEnvironment::Region::Europe};
const char* const RegionPrefixes[MainDialog::StatusSlots] = {"@LAUNCHER_MAINDIALOG_SERVER_PREFIX_WEST",
                                                             "@LAUNCHER_MAINDIALOG_SERVER_PREFIX_EAST",
                                                             "@LAUNCHER_MAINDIALOG_SERVER_PREFIX_EUROPE"};
// Each further region of a row starts its cycles this much later.
const float RegionStaggerMs = 500.0f;

} // namespace

StatusServerCheck* MainDialog::statusCheck(int row, int slot) const
{
    const QVector<ServerEnvironment>& environments = m_selection->environments();
    // Both indexes are bounds-checked, so callers may pass m_statusRow while it is -1, or a slot
    // past an environment's list; a null entry for a region without a probe also yields null.
    if (row < 0 || row >= environments.size() || slot < 0 || slot >= environments.at(row).statusChecks.size())
        return nullptr;
    return qobject_cast<StatusServerCheck*>(environments.at(row).statusChecks.at(slot));
}

void MainDialog::CreateServerStatusChecks()
{
    for (int slot = 0; slot < StatusSlots; ++slot) {
        // The row labels are created only once and reused; the checks of every environment are
        // rebuilt on each call.
        if (!m_statusRows[slot])
            m_statusRows[slot] = new StatusRowLabels(m_ui->statusIcons[slot], m_ui->statusTexts[slot]);
    }
    const QString tempFolder = m_flow->temporaryFolder();
    for (ServerEnvironment& environment : m_selection->environments()) {
        // After the loop each environment holds exactly StatusSlots entries, null where a region
        // has no status URL, so an entry's position always equals its slot.
        environment.statusChecks.clear();
        for (int slot = 0; slot < StatusSlots; ++slot) {
            const QString probe = environment.statusServerUrl(Regions[slot]);
            if (probe.isEmpty()) {
                environment.statusChecks.append(nullptr);
                continue;
            }
            // The prefix stays a key: every rendering translates it into the current language.
            environment.statusChecks.append(new StatusServerCheck(
                this, probe, environment.statusFileUrl(Regions[slot]), m_statusRows[slot], m_network, tempFolder,
                QLatin1String(RegionPrefixes[slot]), environment.trustStatusFileOnline));
        }
    }
    // Polling starts immediately only when an environment is already selected.
    if (m_selection->currentRow() >= 0)
        CheckServerStatus(m_selection->currentRow(), true);
}

void MainDialog::CheckServerStatus(int iServerIndex, bool bForceNow)
{
    // The checks of the previous row are stopped before m_statusRow changes, because
    // StopCheckServerStatus finds them through m_statusRow.
    StopCheckServerStatus();
    m_statusRow = iServerIndex;
    float delay = 0;
    for (int slot = 0; slot < StatusSlots; ++slot) {
        if (StatusServerCheck* check = statusCheck(m_statusRow, slot)) {
            check->StartServerCheck(delay, bForceNow);
            // The stagger counts only regions that have a check: if West has none, East starts at
            // 0 ms and Europe at 500 ms.
            delay += RegionStaggerMs;
        }
    }
}

void MainDialog::StopCheckServerStatus()
{
    for (int slot = 0; slot < StatusSlots; ++slot) {
        if (StatusServerCheck* check = statusCheck(m_statusRow, slot))
            check->StopServerCheck();
    }
}

void MainDialog::DiscardCheckServerStatus()
{
    // Does nothing while no valid row is selected.
    if (m_statusRow < 0 || m_statusRow >= m_selection->environments().size())
        return;
    for (QObject*& check : m_selection->environments()[m_statusRow].statusChecks) {
        delete check;
        // Each entry is set to null so statusCheck returns null for it afterwards and a second
        // discard deletes nothing twice.
        check = nullptr;
    }
}

void MainDialog::RefreshServerStatusRows()
{
    // Nothing is shown before the window's widgets exist or an environment is selected.
    if (!m_ui || m_statusRow < 0)
        return;
    for (int slot = 0; slot < StatusSlots; ++slot) {
        StatusServerCheck* check = statusCheck(m_statusRow, slot);
        // The icon and text of a region without a check are hidden.
        m_ui->statusIcons[slot]->setVisible(check != nullptr);
        m_ui->statusTexts[slot]->setVisible(check != nullptr);
        if (check)
            check->SetShowRegionPrefix(true);
    }
}

void MainDialog::RefreshServerStatusTexts()
{
    for (int slot = 0; slot < StatusSlots; ++slot) {
        if (StatusServerCheck* check = statusCheck(m_statusRow, slot))
            check->RefreshStatusText();
    }
}

void MainDialog::deleteServerStatus()
{
    for (ServerEnvironment& environment : m_selection->environments()) {
        // Null entries cost nothing here, because deleting a null pointer does nothing.
        qDeleteAll(environment.statusChecks);
        environment.statusChecks.clear();
    }
    // The labels are deleted after the checks, because every check was built with the label of its
    // slot.
    for (StatusRowLabels*& row : m_statusRows) {
        delete row;
        row = nullptr;
    }
}
