/*
 * Writes one benchmark file segment by segment. write decides which 16 KiB segments of a changed
 * file are rewritten, has appendSegment generate each into a buffer, and writes the buffer out
 * every megabyte and at the end. Content seeds mix writer seed, file index, segment and variant,
 * while kind seeds omit the variant, so a rewritten segment keeps its kind but gets new bytes.
 */
#include "GameFileWriter.h"

#include "BenchRandom.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace {

const std::uint64_t SegmentSize = 16 * 1024;
const std::uint64_t InsertionSize = 1500;
const std::size_t FlushSize = 1 << 20;

struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

GameFileWriter::GameFileWriter(const GameContent& content, std::uint64_t seed) : m_content(content), m_seed(seed) {}

bool GameFileWriter::write(const std::string& root, const GameLayout::File& file, std::string& error) const
{
    const std::filesystem::path path = std::filesystem::path(root) / file.path;
    std::error_code code;
    std::filesystem::create_directories(path.parent_path(), code);
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(path.c_str(), "wb"));
    if (!out) {
        error = "cannot create " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    // Rounds up: a 40000-byte file has three segments, the last of 7232 bytes.
    const std::uint64_t segments = (file.size + SegmentSize - 1) / SegmentSize;
    bool anyPicked = false;
    // This scan only finds out whether any segment is picked at all. When none is, the middle
    // segment is rewritten, so every changed file differs from version 1.
    for (std::uint64_t segment = 0; file.changed && segment < segments && !anyPicked; ++segment)
        anyPicked = segmentPicked(file, segment);
    std::string buffer;
    // The buffer has room for the flush threshold plus one segment and the insertion, so it is not
    // reallocated while filling.
    buffer.reserve(FlushSize + 2 * SegmentSize);
    for (std::uint64_t segment = 0; segment < segments; ++segment) {
        const bool changed = file.changed && (segmentPicked(file, segment) || (!anyPicked && segment == segments / 2));
        appendSegment(file, segment, segments, changed, buffer);
        if (buffer.size() >= FlushSize || segment + 1 == segments) {
            if (std::fwrite(buffer.data(), 1, buffer.size(), out.get()) != buffer.size()) {
                error = "cannot write " + path.string() + ": " + std::strerror(errno);
                return false;
            }
            buffer.clear();
        }
    }
    // The file is taken from the unique_ptr and closed here, so that a failing close, which can
    // report a failed write of buffered data, returns an error instead of being ignored.
    if (std::fclose(out.release()) != 0) {
        error = "cannot write " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

GameContent::Kind GameFileWriter::kindOf(GameLayout::Category category, std::uint64_t segmentSeed) const
{
    std::uint64_t state = segmentSeed;
    // The roll is drawn before the switch, so categories with a fixed kind still consume it. A
    // Pack segment is text for rolls 0-3, structured for 4-6 and packed for 7-9.
    const std::uint32_t roll = BenchRandom::below(state, 10);
    switch (category) {
    case GameLayout::Category::Text:
        return GameContent::Kind::Text;
    case GameLayout::Category::Mesh:
    case GameLayout::Category::Animation:
        return roll == 0 ? GameContent::Kind::Packed : GameContent::Kind::Structured;
    case GameLayout::Category::Texture:
        return roll < 2 ? GameContent::Kind::Structured : GameContent::Kind::Packed;
    case GameLayout::Category::Audio:
        return GameContent::Kind::Packed;
    case GameLayout::Category::Pack:
        break;
    }
    return roll < 4 ? GameContent::Kind::Text : roll < 7 ? GameContent::Kind::Structured : GameContent::Kind::Packed;
}

// A changed file has one segment in eight rewritten (write() takes the middle one when this picks none).
bool GameFileWriter::segmentPicked(const GameLayout::File& file, std::uint64_t segment) const
{
    std::uint64_t state = BenchRandom::mix(m_seed, file.index, segment, 0xC5);
    return BenchRandom::below(state, 8) == 0;
}

void GameFileWriter::appendSegment(const GameLayout::File& file, std::uint64_t segment, std::uint64_t segments,
                                   bool changed, std::string& buffer) const
{
    const std::uint64_t size = segment + 1 == segments ? file.size - segment * SegmentSize : SegmentSize;
    const std::uint64_t variant = changed ? 2 : 1;
    const std::uint64_t seed = BenchRandom::mix(m_seed, file.index, segment, variant);
    const GameContent::Kind kind = kindOf(file.category, BenchRandom::mix(m_seed, file.index, segment));
    const std::size_t start = buffer.size();
    buffer.resize(start + size);
    m_content.fill(kind, seed, &buffer[start], size);
    const bool inserts = file.category == GameLayout::Category::Text || file.category == GameLayout::Category::Pack;
    // Only the middle segment of a changed text or pack file is followed by 1500 text bytes. This
    // shifts everything after it and makes the file 1500 bytes longer than in version 1.
    if (file.changed && inserts && segment == segments / 2) {
        const std::size_t at = buffer.size();
        buffer.resize(at + InsertionSize);
        m_content.fill(GameContent::Kind::Text, BenchRandom::mix(m_seed, file.index, ~segment, 2), &buffer[at],
                       InsertionSize);
    }
}
