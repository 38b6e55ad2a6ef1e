/*
 * Generates deterministic benchmark file content of three kinds. The constructor builds a fixed
 * vocabulary once. fill dispatches on the kind to fillText, which repeats appendLine and draws
 * words through word; to fillStructured, which lays out vertex records; or to fillPacked, which
 * writes random words under block headers. Each generator seeds its own local state from the seed
 * argument, so output depends only on the arguments.
 */
#include "GameContent.h"

#include "BenchRandom.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {

const int VocabularySize = 4096;
const std::uint64_t VocabularySeed = 0x5641524445ULL;
const char* const Syllables[] = {"ka", "ren", "dor", "mi", "tha", "vel", "os",  "gar", "lin", "qu",  "ash", "tor",
                                 "el", "bri", "sun", "fa", "rok", "ny",  "zel", "ia",  "mor", "den", "ul",  "cra"};
const char* const Tags[] = {"item", "quest", "npc", "spell", "zone", "effect", "loot", "dialog"};
const char* const Keys[] = {"damage", "range", "cooldown", "level", "weight", "price", "speed", "radius"};

struct Vertex
{
    float position[3];
    float normal[3];
    std::uint16_t uv[2];
    std::uint32_t id;
};
static_assert(sizeof(Vertex) == 32, "vertex records are 32 bytes");

void appendNumber(std::string& text, long long value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

// A normal from a small fixed set, as meshes with flat-shaded faces have.
float normalComponent(std::uint32_t index, int axis)
{
    static const float Components[] = {0.0f, 0.25f, -0.25f, 0.5f, -0.5f, 0.70710677f, -0.70710677f, 1.0f};
    // Each axis reads its own three bits of index. For example, index 0b010001011 gives 0.5, 0.25
    // and -0.25 for axes 0, 1 and 2.
    return Components[(index >> (3 * axis)) & 7];
}

} // namespace

GameContent::GameContent()
{
    // A fixed seed makes the 4096 words, each one to three of the 24 syllables, the same in every
    // object and run.
    std::uint64_t state = VocabularySeed;
    const int syllableCount = sizeof Syllables / sizeof Syllables[0];
    m_words.reserve(VocabularySize);
    for (int i = 0; i < VocabularySize; ++i) {
        std::string word;
        const int length = 1 + static_cast<int>(BenchRandom::below(state, 3));
        for (int s = 0; s < length; ++s)
            word += Syllables[BenchRandom::below(state, syllableCount)];
        m_words.push_back(word);
    }
}

void GameContent::fill(Kind kind, std::uint64_t seed, char* out, std::size_t size) const
{
    switch (kind) {
    case Kind::Text:
        fillText(seed, out, size);
        break;
    case Kind::Structured:
        fillStructured(seed, out, size);
        break;
    case Kind::Packed:
        fillPacked(seed, out, size);
        break;
    }
}

// Frequent words come first, as in natural text: the product of two uniform picks favours small indices.
const std::string& GameContent::word(std::uint64_t& state) const
{
    const std::uint64_t a = BenchRandom::below(state, VocabularySize);
    const std::uint64_t b = BenchRandom::below(state, VocabularySize);
    // Both picks lie in [0, 4096), so the index stays below 4096. For example, a = b = 2048 gives
    // 1024, and any pick of 0 gives word 0.
    return m_words[a * b / VocabularySize];
}

void GameContent::appendLine(std::uint64_t& state, std::string& text) const
{
    // The three line forms are equally likely: an XML-like element, a key = value line, or a
    // sentence of 6 to 15 words ending in a full stop.
    const std::uint32_t form = BenchRandom::below(state, 3);
    if (form == 0) {
        text += "  <";
        text += Tags[BenchRandom::below(state, 8)];
        text += " id=\"";
        appendNumber(text, BenchRandom::below(state, 100000));
        text += "\" name=\"";
        text += word(state);
        text += '_';
        text += word(state);
        text += "\" value=\"";
        appendNumber(text, BenchRandom::below(state, 1000));
        text += "\"/>\n";
    } else if (form == 1) {
        text += word(state);
        text += '.';
        text += Keys[BenchRandom::below(state, 8)];
        text += " = ";
        appendNumber(text, BenchRandom::below(state, 5000));
        text += '\n';
    } else {
        const std::uint32_t words = 6 + BenchRandom::below(state, 10);
        for (std::uint32_t i = 0; i < words; ++i) {
            text += word(state);
            text += i + 1 < words ? ' ' : '.';
        }
        text += '\n';
    }
}

void GameContent::fillText(std::uint64_t seed, char* out, std::size_t size) const
{
    std::uint64_t state = seed;
    std::string text;
    text.reserve(size + 256);
    // Whole lines are appended until size is reached, then only the first size bytes are copied,
    // so the output usually ends inside a line; size 0 copies nothing.
    while (text.size() < size)
        appendLine(state, text);
    std::memcpy(out, text.data(), size);
}

// Vertex records along a surface: positions move in small quantised steps, normals and texture
// coordinates repeat, ids count up.
void GameContent::fillStructured(std::uint64_t seed, char* out, std::size_t size) const
{
    std::uint64_t state = seed;
    float position[3] = {0.0f, 0.0f, 0.0f};
    const std::uint32_t firstId = static_cast<std::uint32_t>(BenchRandom::next(state));
    for (std::size_t offset = 0, k = 0; offset < size; offset += sizeof(Vertex), ++k) {
        Vertex vertex;
        const std::uint64_t r = BenchRandom::next(state);
        for (int axis = 0; axis < 3; ++axis) {
            // Four bits of r per axis give 0..15, so each step lies between -7/64 and 8/64. Since
            // positions accumulate, neighbouring records stay close.
            position[axis] += static_cast<float>(static_cast<int>((r >> (8 * axis)) & 15) - 7) / 64.0f;
            vertex.position[axis] = position[axis];
            vertex.normal[axis] = normalComponent(static_cast<std::uint32_t>(r >> 32) & 511, axis);
        }
        vertex.uv[0] = static_cast<std::uint16_t>(k & 255);
        vertex.uv[1] = static_cast<std::uint16_t>((k >> 8) & 255);
        vertex.id = firstId + static_cast<std::uint32_t>(k);
        // The last record is cut to the bytes left when size is not a multiple of 32.
        std::memcpy(out + offset, &vertex, std::min(sizeof(Vertex), size - offset));
    }
}

// Compressed blocks: random bytes, with a short block header every 4 KiB.
void GameContent::fillPacked(std::uint64_t seed, char* out, std::size_t size) const
{
    std::uint64_t state = seed;
    std::size_t offset = 0;
    for (; offset + 8 <= size; offset += 8) {
        const std::uint64_t value = BenchRandom::next(state);
        std::memcpy(out + offset, &value, 8);
    }
    for (; offset < size; ++offset)
        out[offset] = static_cast<char>(BenchRandom::next(state));
    // Headers overwrite the random bytes at each 4 KiB boundary with at least 16 bytes left: four
    // tag bytes, the block number in native byte order, and eight zero bytes. For size 10000 that
    // gives headers at offsets 0, 4096 and 8192.
    for (std::size_t block = 0; block + 16 <= size; block += 4096) {
        std::memcpy(out + block, "BLK5", 4);
        const std::uint32_t number = static_cast<std::uint32_t>(block / 4096);
        std::memcpy(out + block + 4, &number, 4);
        std::memset(out + block + 8, 0, 8);
    }
}
