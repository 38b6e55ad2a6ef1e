/*
 * Builds the file list of a benchmark game version from its options. The constructor spreads the
 * requested bytes over the files in proportion to sizeWeight, skips the files version 2 removes,
 * gives version 1's rounding remainder to its last file, and appends version 2's new files.
 * makeFile sets each file's category, size, path and changed flag.
 */
#include "GameLayout.h"

#include "BenchRandom.h"

#include <algorithm>
#include <cmath>

namespace {

const double GoldenFraction = 0.6180339887498949;
// About 30 files per folder: FilesPerFolder files share a set number, spread over the six categories.
const std::uint32_t FilesPerFolder = 200;

struct CategoryName
{
    const char* folder;
    const char* prefix;
    const char* suffix;
};

const CategoryName Names[] = {{"config", "def", ".xml"},   {"meshes", "mesh", ".mesh"}, {"animations", "anim", ".anim"},
                              {"textures", "tex", ".dds"}, {"sound", "bank", ".bnk"},   {"packs", "pack", ".pak"}};

// Three in ten files are text, three structured, three packed, one a mixed asset pack.
GameLayout::Category categoryOf(std::uint32_t index, std::uint32_t fileCount)
{
    static const GameLayout::Category ByDigit[] = {GameLayout::Category::Text,    GameLayout::Category::Text,
                                                   GameLayout::Category::Text,    GameLayout::Category::Mesh,
                                                   GameLayout::Category::Mesh,    GameLayout::Category::Animation,
                                                   GameLayout::Category::Texture, GameLayout::Category::Texture,
                                                   GameLayout::Category::Audio,   GameLayout::Category::Pack};
    return fileCount == 1 ? GameLayout::Category::Pack : ByDigit[index % 10];
}

// From 0.25 to 1.75, evenly spread, mean 1.
double sizeWeight(std::uint32_t index)
{
    const double position = index * GoldenFraction;
    // Fractional parts of multiples of the golden fraction spread evenly over [0, 1), so
    // neighbouring indices get quite different sizes.
    return 0.25 + 1.5 * (position - std::floor(position));
}

std::string numbered(const char* prefix, std::uint32_t number, int width)
{
    std::string digits = std::to_string(number);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, width - digits.size(), '0');
    return prefix + digits;
}

} // namespace

GameLayout::GameLayout(const Options& options) : m_options(options)
{
    // For example, 1000 files give 5 folders, and fewer than 400 files give one.
    m_folders = std::max<std::uint32_t>(1, options.files / FilesPerFolder);
    double weights = 0;
    for (std::uint32_t i = 0; i < options.files; ++i)
        weights += sizeWeight(i);
    const double scale = weights > 0 ? static_cast<double>(options.bytes) / weights : 0;
    for (std::uint32_t i = 0; i < options.files; ++i) {
        if (options.version == 2 && removedInVersion2(i))
            continue;
        m_files.push_back(makeFile(i, scale));
    }
    // Version 1's sizes add up to the requested total exactly.
    if (options.version == 1 && !m_files.empty()) {
        std::uint64_t total = 0;
        for (const File& file : m_files)
            total += file.size;
        // Truncating each size leaves the total short of bytes, and the last file takes the
        // difference. The min keeps the subtraction from wrapping when sizes clamped to 1 push the
        // total past bytes.
        m_files.back().size += options.bytes - std::min(total, options.bytes);
    }
    if (options.version == 2) {
        // New files take indices after the last version 1 index and use the same scale. They are
        // never marked changed, since changedInVersion2 only accepts indices below files.
        const std::uint32_t added = std::max<std::uint32_t>(1, options.files / 100);
        for (std::uint32_t i = options.files; i < options.files + added; ++i)
            m_files.push_back(makeFile(i, scale));
    }
}

GameLayout::File GameLayout::makeFile(std::uint32_t index, double weightScale) const
{
    File file;
    file.index = index;
    file.category = categoryOf(index, m_options.files);
    const CategoryName& name = Names[static_cast<int>(file.category)];
    file.size = std::max<std::uint64_t>(1, static_cast<std::uint64_t>(weightScale * sizeWeight(index)));
    if (m_options.files == 1)
        file.size = m_options.bytes;
    // Ten consecutive indices share a set folder: with 1000 files, index 23 becomes
    // Data/meshes/set0002/mesh000023.mesh.
    file.path = std::string("Data/") + name.folder + "/" + numbered("set", (index / 10) % m_folders, 4) + "/" +
                numbered(name.prefix, index, 6) + name.suffix;
    file.changed = m_options.version == 2 && changedInVersion2(index);
    return file;
}

bool GameLayout::removedInVersion2(std::uint32_t index) const
{
    return index % 97 == 41;
}

bool GameLayout::changedInVersion2(std::uint32_t index) const
{
    std::uint64_t state = BenchRandom::mix(m_options.seed, index, 0xC4A7);
    return index < m_options.files && BenchRandom::below(state, 10) == 0;
}
