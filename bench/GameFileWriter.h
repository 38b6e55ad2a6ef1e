#pragma once

// Writes one file of a benchmark game version to disk. A file is a run of 16 KiB segments, each of one
// content kind chosen by the file's category; a file changed in version 2 has about one segment in eight
// rewritten, and text and pack files also get a short insertion in the middle, so that its delta patch
// has both replaced and shifted data to encode.
//
// Const after construction: one writer may write different files from several threads.

#include "GameContent.h"
#include "GameLayout.h"

#include <cstdint>
#include <string>

class GameFileWriter
{
public:
    GameFileWriter(const GameContent& content, std::uint64_t seed);

    // Writes root/file.path (creating its folders); false with error text when that fails.
    bool write(const std::string& root, const GameLayout::File& file, std::string& error) const;

private:
    GameContent::Kind kindOf(GameLayout::Category category, std::uint64_t segmentSeed) const;
    bool segmentPicked(const GameLayout::File& file, std::uint64_t segment) const;
    void appendSegment(const GameLayout::File& file, std::uint64_t segment, std::uint64_t segments, bool changed,
                       std::string& buffer) const;

    const GameContent& m_content;
    std::uint64_t m_seed;
};
