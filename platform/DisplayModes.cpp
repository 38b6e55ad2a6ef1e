/*
 * Turns the text of `xrandr --query` into the mode list of one output. parseOutputs reads it line
 * by line: each unindented line other than the "Screen" line starts a new OutputBlock from its
 * header words, and each indented line whose first word is WIDTHxHEIGHT adds a mode to the latest
 * block. parseXrandrModes then picks a block by exact name, else the connected primary one, else
 * the first connected one.
 */
#include "platform/DisplayModes.h"

#include <cctype>
#include <sstream>

namespace {

// One output's header facts and the modes listed below it, in listed order.
struct OutputBlock
{
    std::string name;
    bool connected = false;
    bool primary = false;
    std::vector<Platform::DisplayMode> modes;
};

bool startsWithSpace(const std::string& line)
{
    return !line.empty() && (line[0] == ' ' || line[0] == '\t');
}

// Reads the decimal number at position, moving position behind it; false when there is none.
bool readNumber(const std::string& text, std::size_t& position, int& number)
{
    const std::size_t start = position;
    // The value is held in a long long and capped at 1000000, so a long digit run like "99999999"
    // answers false instead of overflowing int.
    long long value = 0;
    while (position < text.size() && std::isdigit(static_cast<unsigned char>(text[position]))) {
        value = value * 10 + (text[position] - '0');
        if (value > 1000000)
            return false;
        ++position;
    }
    number = static_cast<int>(value);
    // With no digit at position (e.g. "x1080") the answer is false, and number is still set to 0.
    return position > start;
}

// "1920x1080", "1920x1080i", "1920x1080_60.00"; false for anything else ("h:", "v:", "+preferred").
bool parseModeToken(const std::string& token, Platform::DisplayMode& mode)
{
    std::size_t position = 0;
    if (!readNumber(token, position, mode.width))
        return false;
    if (position >= token.size() || token[position] != 'x')
        return false;
    ++position;
    // For "1920x1080i" the width is 1920, then 'x', then the height 1080; reading stops at 'i', so
    // the suffix is ignored. "0x0" is rejected.
    return readNumber(token, position, mode.height) && mode.width > 0 && mode.height > 0;
}

OutputBlock parseOutputHeader(const std::string& line)
{
    std::istringstream words(line);
    OutputBlock block;
    std::string word;
    // In "HDMI-1 connected primary 1920x1080+0+0 ..." the name is HDMI-1 and only the second word
    // decides connected, so "disconnected" gives false; "primary" may follow anywhere later.
    words >> block.name >> word;
    block.connected = word == "connected";
    while (words >> word) {
        if (word == "primary")
            block.primary = true;
    }
    return block;
}

std::vector<OutputBlock> parseOutputs(const std::string& text)
{
    std::vector<OutputBlock> outputs;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // Drops a trailing carriage return so CRLF text does not leave it on the last word.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        if (!startsWithSpace(line)) {
            // "Screen 0: minimum ..." describes the whole X screen, not an output.
            if (line.compare(0, 7, "Screen ") == 0)
                continue;
            outputs.push_back(parseOutputHeader(line));
            continue;
        }
        // Indented lines that come before any header have no block to join and are dropped.
        if (outputs.empty())
            continue;
        std::istringstream words(line);
        std::string first;
        words >> first;
        Platform::DisplayMode mode;
        // Only the first word counts, so detail lines starting with "h:" or "v:" add nothing.
        if (parseModeToken(first, mode))
            outputs.back().modes.push_back(mode);
    }
    return outputs;
}

} // namespace

namespace Platform {

std::vector<DisplayMode> parseXrandrModes(const std::string& text, const std::string& outputName)
{
    const std::vector<OutputBlock> outputs = parseOutputs(text);
    // An exact name match wins even when that output is not connected.
    for (const OutputBlock& output : outputs) {
        if (output.name == outputName)
            return output.modes;
    }
    for (const OutputBlock& output : outputs) {
        if (output.connected && output.primary)
            return output.modes;
    }
    for (const OutputBlock& output : outputs) {
        if (output.connected)
            return output.modes;
    }
    return {};
}

} // namespace Platform
