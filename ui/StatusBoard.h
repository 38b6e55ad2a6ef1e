#pragma once

// The server status rows of the launcher window (West, East, Europe): one StatusServerCheck per region of
// every environment, created once and owned here; the rows of the environment shown are polled, all others
// idle. The row labels belong to the window and outlive the board.

#include <QString>

#include <array>
#include <memory>
#include <vector>

class NetworkManager;
class QLabel;
class ServerSelection;
class StatusRowLabels;
class StatusServerCheck;

class StatusBoard
{
public:
    static constexpr int Slots = 3;

    StatusBoard(ServerSelection& selection, NetworkManager& network, const std::array<QLabel*, Slots>& icons,
                const std::array<QLabel*, Slots>& texts);
    ~StatusBoard();

    // A check for every region of every environment that names a status server; then the selected
    // environment's rows start at once. tempFolder: where the checks keep their status files.
    void createChecks(const QString& tempFolder);
    // The check of a region (slot) of an environment (row); null when that region has none.
    StatusServerCheck* check(int row, int slot) const;
    // Stops the rows shown and polls this environment's, each region a little later than the one before.
    void start(int row, bool forceNow);
    // Stops the rows shown; they keep their last state.
    void stop();
    // Deletes the checks of the rows shown (the launcher ends).
    void discard();
    // Shows the rows of the environment shown that have a check, hides the others, prefixes the region.
    void refreshRows();
    // Renders the rows shown again in the current language.
    void refreshTexts();
    // The environment whose rows are shown; -1 before the first start.
    int row() const { return m_row; }

private:
    ServerSelection& m_selection;
    NetworkManager& m_network;
    // Declared before the checks, which show on them: the checks go first.
    std::array<std::unique_ptr<StatusRowLabels>, Slots> m_rows;
    std::vector<std::array<std::unique_ptr<StatusServerCheck>, Slots>> m_checks;
    int m_row = -1;
};
