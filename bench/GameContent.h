#pragma once

// Synthesises the bytes of benchmark game files, compressible the way shipped game data is: text-like
// segments (configuration, scripts, localisation: XML lines, key = value lines, prose from a fixed
// vocabulary; deflate keeps about a third), structured binary (vertex records with smooth positions and a
// small set of normals; deflate keeps about two thirds) and packed data (compressed textures and audio:
// random bytes with small block headers; deflate keeps all of it).
//
// The output is a pure function of kind, seed and size, so two runs with the same arguments write the same
// files, and a segment written with another seed differs from the first one throughout. Const and free of
// shared state after construction: one object may serve several threads.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class GameContent
{
public:
    enum class Kind
    {
        Text,
        Structured,
        Packed
    };

    GameContent();

    // Fills out[0, size) with content of the kind, generated from seed.
    void fill(Kind kind, std::uint64_t seed, char* out, std::size_t size) const;

private:
    void fillText(std::uint64_t seed, char* out, std::size_t size) const;
    void fillStructured(std::uint64_t seed, char* out, std::size_t size) const;
    void fillPacked(std::uint64_t seed, char* out, std::size_t size) const;
    void appendLine(std::uint64_t& state, std::string& text) const;
    const std::string& word(std::uint64_t& state) const;

    std::vector<std::string> m_words;
};
