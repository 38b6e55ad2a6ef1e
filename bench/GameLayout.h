#pragma once

// The file list of a benchmark game version: paths, sizes and categories that look like a game's data
// folder (configuration and scripts, meshes, animations, textures, sound banks, asset packs), sizes
// spread from a quarter to one and three quarters of the average, all a pure function of the options.
//
// Version 2 is version 1 with the changes of a typical release: about one file in ten changed in parts
// (so a delta patch pays), one in 97 removed, one in a hundred added.

#include <cstdint>
#include <string>
#include <vector>

class GameLayout
{
public:
    enum class Category
    {
        Text,
        Mesh,
        Animation,
        Texture,
        Audio,
        Pack
    };

    struct Options
    {
        std::uint32_t files = 0;
        std::uint64_t bytes = 0;
        int version = 1;
        std::uint64_t seed = 1;
    };

    struct File
    {
        std::string path;
        std::uint64_t size = 0;
        std::uint32_t index = 0;
        Category category = Category::Text;
        // Version 2 only: the file differs from its version 1 content.
        bool changed = false;
    };

    explicit GameLayout(const Options& options);

    const std::vector<File>& files() const { return m_files; }

private:
    File makeFile(std::uint32_t index, double weightScale) const;
    bool removedInVersion2(std::uint32_t index) const;
    bool changedInVersion2(std::uint32_t index) const;

    Options m_options;
    std::uint32_t m_folders = 1;
    std::vector<File> m_files;
};
