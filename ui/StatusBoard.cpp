/*
 * Builds and drives the launcher window's three server status rows. The constructor wraps each
 * slot's labels once in a StatusRowLabels. createChecks then makes one StatusServerCheck per
 * region that names a status server, for every environment of the selection, and all of them draw
 * on the same three row displays. Only the checks of the environment in m_row are meant to poll.
 * start, stop, discard, refreshRows and refreshTexts all act on m_row through check(), which
 * answers null for an out-of-range index or a missing region.
 */
#include "ui/StatusBoard.h"

#include "net/StatusServerCheck.h"
#include "ui/StatusRowLabels.h"
#include "update/ServerSelection.h"

#include <QLabel>

namespace {

// Regions and RegionPrefixes are both indexed by slot, so slot 0 is West, 1 East and 2 Europe,
// matching the order of the icons and texts passed to the constructor.
const ServerEnvironment::Region Regions[StatusBoard::Slots] = {
    ServerEnvironment::Region::West, ServerEnvironment::Region::East, ServerEnvironment::Region::Europe};
const char* const RegionPrefixes[StatusBoard::Slots] = {"@LAUNCHER_MAINDIALOG_SERVER_PREFIX_WEST",
                                                        "@LAUNCHER_MAINDIALOG_SERVER_PREFIX_EAST",
                                                        "@LAUNCHER_MAINDIALOG_SERVER_PREFIX_EUROPE"};
// Each further region of a row starts its cycles this much later.
const float RegionStaggerMs = 500.0f;

} // namespace

StatusBoard::StatusBoard(ServerSelection& selection, NetworkManager& network, const std::array<QLabel*, Slots>& icons,
                         const std::array<QLabel*, Slots>& texts)
    : m_selection(selection), m_network(network)
{
    for (int slot = 0; slot < Slots; ++slot)
        m_rows[slot] = std::make_unique<StatusRowLabels>(icons[slot], texts[slot]);
}

StatusBoard::~StatusBoard() = default;

void StatusBoard::createChecks(const QString& tempFolder)
{
    // Calling this again destroys every earlier check, so each outer index of m_checks stays equal
    // to its environment's index in the selection.
    m_checks.clear();
    for (const ServerEnvironment& environment : m_selection.environments()) {
        std::array<std::unique_ptr<StatusServerCheck>, Slots> checks;
        for (int slot = 0; slot < Slots; ++slot) {
            const QString probe = environment.statusServerUrl(Regions[slot]);
            // A region without a status server keeps a null entry; check() then answers null and
            // refreshRows hides that row.
            if (probe.isEmpty())
                continue;
            // The prefix stays a key: every rendering translates it into the current language.
            checks[slot] = std::make_unique<StatusServerCheck>(
                nullptr, probe, environment.statusFileUrl(Regions[slot]), m_rows[slot].get(), &m_network, tempFolder,
                QLatin1String(RegionPrefixes[slot]), environment.trustStatusFileOnline);
        }
        m_checks.push_back(std::move(checks));
    }
    // A negative current row means no environment is selected, and nothing starts.
    if (m_selection.currentRow() >= 0)
        start(m_selection.currentRow(), true);
}

StatusServerCheck* StatusBoard::check(int row, int slot) const
{
    if (row < 0 || row >= int(m_checks.size()) || slot < 0 || slot >= Slots)
        return nullptr;
    return m_checks[size_t(row)][size_t(slot)].get();
}

void StatusBoard::start(int row, bool forceNow)
{
    // Stopping runs while m_row still holds the old environment, so its checks go idle before the
    // new one starts.
    stop();
    m_row = row;
    // Only slots that have a check advance the delay: with West missing, East starts after 0 ms
    // and Europe after 500 ms.
    float delay = 0;
    for (int slot = 0; slot < Slots; ++slot) {
        if (StatusServerCheck* regionCheck = check(m_row, slot)) {
            regionCheck->StartServerCheck(delay, forceNow);
            delay += RegionStaggerMs;
        }
    }
}

void StatusBoard::stop()
{
    for (int slot = 0; slot < Slots; ++slot) {
        if (StatusServerCheck* regionCheck = check(m_row, slot))
            regionCheck->StopServerCheck();
    }
}

void StatusBoard::discard()
{
    if (m_row < 0 || m_row >= int(m_checks.size()))
        return;
    for (std::unique_ptr<StatusServerCheck>& regionCheck : m_checks[size_t(m_row)])
        regionCheck.reset();
}

void StatusBoard::refreshRows()
{
    if (m_row < 0)
        return;
    for (int slot = 0; slot < Slots; ++slot) {
        StatusServerCheck* regionCheck = check(m_row, slot);
        // The three label pairs are shared by all environments, so visibility must be set again
        // for each environment shown.
        m_rows[slot]->iconLabel()->setVisible(regionCheck != nullptr);
        m_rows[slot]->textLabel()->setVisible(regionCheck != nullptr);
        if (regionCheck)
            regionCheck->SetShowRegionPrefix(true);
    }
}

void StatusBoard::refreshTexts()
{
    for (int slot = 0; slot < Slots; ++slot) {
        if (StatusServerCheck* regionCheck = check(m_row, slot))
            regionCheck->RefreshStatusText();
    }
}
