/*
 * Computes MD5 digests incrementally: partial 64-byte blocks wait in m_pending, and whole blocks
 * are compressed straight from the caller's buffer into m_state. The batch addData first completes
 * each stream's pending block on its own. It then gathers each stream's remaining whole blocks
 * into a BlockRun and hands all runs to compressAll. compressAll uses an eight-lane AVX2 or
 * AVX-512 kernel when there are at least two runs and the processor and the setVectorLanes choice
 * allow it, otherwise the two-lane scalar interleave. Leftover bytes are then buffered by the
 * single-stream addData, and result pads a copy so the stream can go on.
 */
#include "util/Md5.h"

#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

// GCC and Clang compile each kernel for its instruction set and ask the processor at run time; MSVC compiles
// intrinsics anywhere, and the processor is asked with cpuid. MinGW is left out: its GCC keeps 32-byte vectors
// on a stack that Windows aligns to 16 bytes only, which faults.
#if defined(__GNUC__) && !defined(_WIN32) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define MD5_EIGHT_LANES_AVAILABLE 1
#define MD5_TARGET(features) __attribute__((target(features)))
#elif defined(_MSC_VER) && !defined(__clang__) && defined(_M_X64)
#include <immintrin.h>
#include <intrin.h>
#define MD5_EIGHT_LANES_AVAILABLE 1
#define MD5_TARGET(features)
#endif

namespace {

// bits is always one of the step rotations, between 4 and 23, so neither shift reaches 32.
inline quint32 rotateLeft(quint32 x, int bits)
{
    return (x << bits) | (x >> (32 - bits));
}

inline quint32 word(const unsigned char* block, int index)
{
    // index 0 to 15 picks the word at byte offset 4 * index, read lowest byte first on any host;
    // for example, index 3 reads bytes 12 to 15 of the block.
    return qFromLittleEndian<quint32>(block + 4 * index);
}

// The four round functions, in forms that need one operation less than the textbook ones.
#define MD5_F(x, y, z) ((z) ^ ((x) & ((y) ^ (z))))
#define MD5_G(x, y, z) ((y) ^ ((z) & ((x) ^ (y))))
#define MD5_H(x, y, z) ((x) ^ (y) ^ (z))
#define MD5_I(x, y, z) ((y) ^ ((x) | ~(z)))
// Only a is assigned; the step list rotates which variable plays a, b, c and d, so no values are
// moved between steps.
#define MD5_STEP(f, a, b, c, d, block, k, t, s) a = b + rotateLeft(a + f(b, c, d) + word(block, k) + (t), s)

// The 64 steps of one block, each given to STEP with its function, registers, message word, constant and
// rotation; one step per line, out of the formatter's hands (it folds such a list differently each run).
// clang-format off
#define MD5_ALL_STEPS(STEP) \
    STEP(MD5_F, a, b, c, d, 0, 0xd76aa478, 7) \
    STEP(MD5_F, d, a, b, c, 1, 0xe8c7b756, 12) \
    STEP(MD5_F, c, d, a, b, 2, 0x242070db, 17) \
    STEP(MD5_F, b, c, d, a, 3, 0xc1bdceee, 22) \
    STEP(MD5_F, a, b, c, d, 4, 0xf57c0faf, 7) \
    STEP(MD5_F, d, a, b, c, 5, 0x4787c62a, 12) \
    STEP(MD5_F, c, d, a, b, 6, 0xa8304613, 17) \
    STEP(MD5_F, b, c, d, a, 7, 0xfd469501, 22) \
    STEP(MD5_F, a, b, c, d, 8, 0x698098d8, 7) \
    STEP(MD5_F, d, a, b, c, 9, 0x8b44f7af, 12) \
    STEP(MD5_F, c, d, a, b, 10, 0xffff5bb1, 17) \
    STEP(MD5_F, b, c, d, a, 11, 0x895cd7be, 22) \
    STEP(MD5_F, a, b, c, d, 12, 0x6b901122, 7) \
    STEP(MD5_F, d, a, b, c, 13, 0xfd987193, 12) \
    STEP(MD5_F, c, d, a, b, 14, 0xa679438e, 17) \
    STEP(MD5_F, b, c, d, a, 15, 0x49b40821, 22) \
    STEP(MD5_G, a, b, c, d, 1, 0xf61e2562, 5) \
    STEP(MD5_G, d, a, b, c, 6, 0xc040b340, 9) \
    STEP(MD5_G, c, d, a, b, 11, 0x265e5a51, 14) \
    STEP(MD5_G, b, c, d, a, 0, 0xe9b6c7aa, 20) \
    STEP(MD5_G, a, b, c, d, 5, 0xd62f105d, 5) \
    STEP(MD5_G, d, a, b, c, 10, 0x02441453, 9) \
    STEP(MD5_G, c, d, a, b, 15, 0xd8a1e681, 14) \
    STEP(MD5_G, b, c, d, a, 4, 0xe7d3fbc8, 20) \
    STEP(MD5_G, a, b, c, d, 9, 0x21e1cde6, 5) \
    STEP(MD5_G, d, a, b, c, 14, 0xc33707d6, 9) \
    STEP(MD5_G, c, d, a, b, 3, 0xf4d50d87, 14) \
    STEP(MD5_G, b, c, d, a, 8, 0x455a14ed, 20) \
    STEP(MD5_G, a, b, c, d, 13, 0xa9e3e905, 5) \
    STEP(MD5_G, d, a, b, c, 2, 0xfcefa3f8, 9) \
    STEP(MD5_G, c, d, a, b, 7, 0x676f02d9, 14) \
    STEP(MD5_G, b, c, d, a, 12, 0x8d2a4c8a, 20) \
    STEP(MD5_H, a, b, c, d, 5, 0xfffa3942, 4) \
    STEP(MD5_H, d, a, b, c, 8, 0x8771f681, 11) \
    STEP(MD5_H, c, d, a, b, 11, 0x6d9d6122, 16) \
    STEP(MD5_H, b, c, d, a, 14, 0xfde5380c, 23) \
    STEP(MD5_H, a, b, c, d, 1, 0xa4beea44, 4) \
    STEP(MD5_H, d, a, b, c, 4, 0x4bdecfa9, 11) \
    STEP(MD5_H, c, d, a, b, 7, 0xf6bb4b60, 16) \
    STEP(MD5_H, b, c, d, a, 10, 0xbebfbc70, 23) \
    STEP(MD5_H, a, b, c, d, 13, 0x289b7ec6, 4) \
    STEP(MD5_H, d, a, b, c, 0, 0xeaa127fa, 11) \
    STEP(MD5_H, c, d, a, b, 3, 0xd4ef3085, 16) \
    STEP(MD5_H, b, c, d, a, 6, 0x04881d05, 23) \
    STEP(MD5_H, a, b, c, d, 9, 0xd9d4d039, 4) \
    STEP(MD5_H, d, a, b, c, 12, 0xe6db99e5, 11) \
    STEP(MD5_H, c, d, a, b, 15, 0x1fa27cf8, 16) \
    STEP(MD5_H, b, c, d, a, 2, 0xc4ac5665, 23) \
    STEP(MD5_I, a, b, c, d, 0, 0xf4292244, 6) \
    STEP(MD5_I, d, a, b, c, 7, 0x432aff97, 10) \
    STEP(MD5_I, c, d, a, b, 14, 0xab9423a7, 15) \
    STEP(MD5_I, b, c, d, a, 5, 0xfc93a039, 21) \
    STEP(MD5_I, a, b, c, d, 12, 0x655b59c3, 6) \
    STEP(MD5_I, d, a, b, c, 3, 0x8f0ccc92, 10) \
    STEP(MD5_I, c, d, a, b, 10, 0xffeff47d, 15) \
    STEP(MD5_I, b, c, d, a, 1, 0x85845dd1, 21) \
    STEP(MD5_I, a, b, c, d, 8, 0x6fa87e4f, 6) \
    STEP(MD5_I, d, a, b, c, 15, 0xfe2ce6e0, 10) \
    STEP(MD5_I, c, d, a, b, 6, 0xa3014314, 15) \
    STEP(MD5_I, b, c, d, a, 13, 0x4e0811a1, 21) \
    STEP(MD5_I, a, b, c, d, 4, 0xf7537e82, 6) \
    STEP(MD5_I, d, a, b, c, 11, 0xbd3af235, 10) \
    STEP(MD5_I, c, d, a, b, 2, 0x2ad7d2bb, 15) \
    STEP(MD5_I, b, c, d, a, 9, 0xeb86d391, 21)
// clang-format on

#define MD5_ONE_LANE(f, a, b, c, d, k, t, s) MD5_STEP(f, a##0, b##0, c##0, d##0, block0, k, t, s);
// Pasting 0 and 1 onto the names gives each lane its own variables and its own block, and the two
// independent chains alternate statement by statement.
#define MD5_TWO_LANES(f, a, b, c, d, k, t, s)                                                                          \
    MD5_STEP(f, a##0, b##0, c##0, d##0, block0, k, t, s);                                                              \
    MD5_STEP(f, a##1, b##1, c##1, d##1, block1, k, t, s);

// A block's result is added to the state it started from.
inline void addRegisters(quint32* state, quint32 a, quint32 b, quint32 c, quint32 d)
{
    // Unsigned arithmetic wraps modulo 2^32, which is the addition the digest needs.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

// With blocks zero nothing is read; otherwise block0 must have blocks * 64 readable bytes, taken
// 64 at a time.
void compress(quint32* state0, const unsigned char* block0, size_t blocks)
{
    for (; blocks > 0; --blocks, block0 += 64) {
        // The registers restart from the updated state on each block, so the blocks chain one
        // after another.
        quint32 a0 = state0[0], b0 = state0[1], c0 = state0[2], d0 = state0[3];
        MD5_ALL_STEPS(MD5_ONE_LANE)
        addRegisters(state0, a0, b0, c0, d0);
    }
}

// Written out per register rather than as arrays over lanes: compilers keep these in registers at any
// optimisation level.
void compressTwo(quint32* state0, const unsigned char* block0, quint32* state1, const unsigned char* block1,
                 size_t blocks)
{
    // Both pointers advance together, so both lanes must hold at least blocks blocks;
    // compressInPairs passes the shorter count.
    for (; blocks > 0; --blocks, block0 += 64, block1 += 64) {
        quint32 a0 = state0[0], b0 = state0[1], c0 = state0[2], d0 = state0[3];
        quint32 a1 = state1[0], b1 = state1[1], c1 = state1[2], d1 = state1[3];
        MD5_ALL_STEPS(MD5_TWO_LANES)
        addRegisters(state0, a0, b0, c0, d0);
        addRegisters(state1, a1, b1, c1, d1);
    }
}

const unsigned char* bytes(const char* data)
{
    return reinterpret_cast<const unsigned char*>(data);
}

// Process-wide choice written by setVectorLanes and reread by compressEightKernel on every batch;
// the atomic lets one thread change it while others hash.
std::atomic<int> vectorLanesAllowed{int(Md5::VectorLanes::Best)};

// Whole blocks of one stream, waiting to be compressed into its state.
struct BlockRun
{
    // Points into an Md5's m_state, which the kernels update in place.
    quint32* state;
    // Advanced by 64 bytes for each block consumed, while blocks is lowered by the same count.
    const unsigned char* data;
    size_t blocks;
};

// The runs two at a time, the last one alone.
void compressInPairs(std::vector<BlockRun>& runs)
{
    size_t i = 0;
    for (; i + 1 < runs.size(); i += 2) {
        BlockRun& first = runs[i];
        BlockRun& second = runs[i + 1];
        // For runs of 5, 3 and 2 blocks, the first pair shares 3 blocks; the first run then does 2
        // more alone from byte 192, and the 2-block run goes alone afterwards.
        const size_t paired = std::min(first.blocks, second.blocks);
        compressTwo(first.state, first.data, second.state, second.data, paired);
        compress(first.state, first.data + paired * 64, first.blocks - paired);
        compress(second.state, second.data + paired * 64, second.blocks - paired);
    }
    if (i < runs.size())
        compress(runs[i].state, runs[i].data, runs[i].blocks);
}

#ifdef MD5_EIGHT_LANES_AVAILABLE

constexpr int kLanes = 8;

// Eight streams in the eight 32-bit lanes of AVX2 registers: every step is a handful of vector operations
// for all of them, several times the throughput of scalar code on one core.
#define MD5_V_MD5_F(x, y, z) _mm256_xor_si256(z, _mm256_and_si256(x, _mm256_xor_si256(y, z)))
#define MD5_V_MD5_G(x, y, z) _mm256_xor_si256(y, _mm256_and_si256(z, _mm256_xor_si256(x, y)))
#define MD5_V_MD5_H(x, y, z) _mm256_xor_si256(_mm256_xor_si256(x, y), z)
// AVX2 has no bitwise not, so z is inverted by an xor with the all-ones vector that the kernel
// defines as ones.
#define MD5_V_MD5_I(x, y, z) _mm256_xor_si256(y, _mm256_or_si256(x, _mm256_xor_si256(z, ones)))
// Each step's constant is broadcast to all lanes, and the rotation is built from two shifts and an
// or; the braces keep sum local across the 64 expansions.
#define MD5_EIGHT(f, a, b, c, d, k, t, s)                                                                              \
    {                                                                                                                  \
        const __m256i sum = _mm256_add_epi32(_mm256_add_epi32(a, MD5_V_##f(b, c, d)),                                  \
                                             _mm256_add_epi32(words[k], _mm256_set1_epi32(int(quint32(t)))));          \
        a = _mm256_add_epi32(b, _mm256_or_si256(_mm256_slli_epi32(sum, s), _mm256_srli_epi32(sum, 32 - s)));           \
    }

// rows[i] holds words 0-7 (or 8-15) of lane i's block; afterwards words[w] holds word w of every lane.
MD5_TARGET("avx2") inline void transpose(const __m256i* rows, __m256i* words)
{
    // The unpacks work inside each 128-bit half, so after two stages quads[w] holds word w of
    // lanes 0-3 in its low half and word w + 4 in its high half, and quads[w + 4] holds the same
    // for lanes 4-7. The permutes then join low halves (0x20) into words[w] and high halves (0x31)
    // into words[w + 4].
    __m256i pairs[8], quads[8];
    for (int i = 0; i < 8; i += 2) {
        pairs[i] = _mm256_unpacklo_epi32(rows[i], rows[i + 1]);
        pairs[i + 1] = _mm256_unpackhi_epi32(rows[i], rows[i + 1]);
    }
    for (int i = 0; i < 8; i += 4) {
        quads[i] = _mm256_unpacklo_epi64(pairs[i], pairs[i + 2]);
        quads[i + 1] = _mm256_unpackhi_epi64(pairs[i], pairs[i + 2]);
        quads[i + 2] = _mm256_unpacklo_epi64(pairs[i + 1], pairs[i + 3]);
        quads[i + 3] = _mm256_unpackhi_epi64(pairs[i + 1], pairs[i + 3]);
    }
    for (int w = 0; w < 4; ++w) {
        words[w] = _mm256_permute2x128_si256(quads[w], quads[w + 4], 0x20);
        words[w + 4] = _mm256_permute2x128_si256(quads[w], quads[w + 4], 0x31);
    }
}

// With AVX-512 on the same 256-bit registers a round function is one ternary-logic operation and a rotation
// one more (constants: the function applied to 0xf0, 0xcc and 0xaa).
#define MD5_T_MD5_F(x, y, z) _mm256_ternarylogic_epi32(x, y, z, 0xca)
#define MD5_T_MD5_G(x, y, z) _mm256_ternarylogic_epi32(x, y, z, 0xe4)
#define MD5_T_MD5_H(x, y, z) _mm256_ternarylogic_epi32(x, y, z, 0x96)
#define MD5_T_MD5_I(x, y, z) _mm256_ternarylogic_epi32(x, y, z, 0x39)
// _mm256_rol_epi32 rotates in one instruction, replacing the two shifts and the or of the AVX2
// step.
#define MD5_EIGHT_TERNARY(f, a, b, c, d, k, t, s)                                                                      \
    {                                                                                                                  \
        const __m256i sum = _mm256_add_epi32(_mm256_add_epi32(a, MD5_T_##f(b, c, d)),                                  \
                                             _mm256_add_epi32(words[k], _mm256_set1_epi32(int(quint32(t)))));          \
        a = _mm256_add_epi32(b, _mm256_rol_epi32(sum, s));                                                             \
    }

// compressEight*(registers, data, stride, blocks): blocks blocks of each lane; registers[r] holds register r of
// every lane, data[i] lane i's next block, which moves on by stride[i] bytes per block (0 for a lane without a
// stream).
#define MD5_DEFINE_COMPRESS_EIGHT(name, features, STEP)                                                                \
    MD5_TARGET(features)                                                                                               \
    void name(quint32(*registers)[kLanes], const unsigned char** data, const size_t* stride, size_t blocks)            \
    {                                                                                                                  \
        const __m256i ones = _mm256_set1_epi32(-1);                                                                    \
        (void)ones;                                                                                                    \
        __m256i state[4];                                                                                              \
        for (int r = 0; r < 4; ++r)                                                                                    \
            state[r] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(registers[r]));                             \
        for (; blocks > 0; --blocks) {                                                                                 \
            __m256i rows[kLanes], words[16];                                                                           \
            for (int half = 0; half < 2; ++half) {                                                                     \
                for (int i = 0; i < kLanes; ++i)                                                                       \
                    rows[i] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data[i] + 32 * half));               \
                transpose(rows, words + 8 * half);                                                                     \
            }                                                                                                          \
            for (int i = 0; i < kLanes; ++i)                                                                           \
                data[i] += stride[i];                                                                                  \
            __m256i a = state[0], b = state[1], c = state[2], d = state[3];                                            \
            MD5_ALL_STEPS(STEP)                                                                                        \
            state[0] = _mm256_add_epi32(state[0], a);                                                                  \
            state[1] = _mm256_add_epi32(state[1], b);                                                                  \
            state[2] = _mm256_add_epi32(state[2], c);                                                                  \
            state[3] = _mm256_add_epi32(state[3], d);                                                                  \
        }                                                                                                              \
        for (int r = 0; r < 4; ++r)                                                                                    \
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(registers[r]), state[r]);                                   \
    }

// Each block loads both 32-byte halves of every lane unaligned and transposes them into
// words[0..15], then moves each lane on by its stride; an idle lane with stride 0 rehashes the
// same block. The registers are loaded into vectors once and stored back once, and ones is voided
// because only the AVX2 round function uses it.
MD5_DEFINE_COMPRESS_EIGHT(compressEightAvx2, "avx2", MD5_EIGHT)
MD5_DEFINE_COMPRESS_EIGHT(compressEightAvx512, "avx2,avx512f,avx512vl", MD5_EIGHT_TERNARY)

using CompressEight = void (*)(quint32 (*)[kLanes], const unsigned char**, const size_t*, size_t);

struct VectorSupport
{
    bool avx2 = false;
    // Only set when avx2 is also set, so a kernel choice never sees AVX-512 without AVX2.
    bool avx512 = false; // with the 256-bit forms (VL) used here
};

VectorSupport detectVectorSupport()
{
    VectorSupport support;
#if defined(_MSC_VER) && !defined(__clang__)
    int info[4];
    __cpuid(info, 0);
    // The highest supported leaf comes back in info[0]; below 7 the extended feature leaf cannot
    // be queried, so both flags stay false.
    if (info[0] < 7)
        return support;
    __cpuid(info, 1);
    const bool osSavesVectors = (info[2] & (1 << 27)) != 0 && (info[2] & (1 << 28)) != 0; // OSXSAVE, AVX
    if (!osSavesVectors)
        return support;
    // _xgetbv(0) reports which register states the operating system enables; each kernel needs its
    // whole mask set as well as the processor's feature bits from leaf 7.
    const unsigned long long enabled = _xgetbv(0);
    __cpuidex(info, 7, 0);
    support.avx2 = (enabled & 0x6) == 0x6 && (info[1] & (1 << 5)) != 0;
    support.avx512 =
        support.avx2 && (enabled & 0xe6) == 0xe6 && (info[1] & (1 << 16)) != 0 && (unsigned(info[1]) & (1u << 31)) != 0;
#else
    // The compiler's runtime check; the kernels are built with target attributes, so this check
    // alone decides whether they may run.
    support.avx2 = __builtin_cpu_supports("avx2");
    support.avx512 = support.avx2 && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl");
#endif
    return support;
}

CompressEight compressEightKernel()
{
    // Detection runs once per process, thread-safely as a function-local static, while the allowed
    // choice is read fresh on every call.
    static const VectorSupport support = detectVectorSupport();
    const bool avx2 = support.avx2;
    const bool avx512 = support.avx512;
    const auto allowed = Md5::VectorLanes(vectorLanesAllowed.load());
    // A processor with AVX-512 uses it only under Best, so Avx2 still selects the AVX2 kernel
    // there. An AVX2-only processor gets compressEightAvx2 under Best or Avx2, and None or a
    // processor without AVX2 gets nullptr.
    if (avx512 && allowed == Md5::VectorLanes::Best)
        return compressEightAvx512;
    return avx2 && allowed != Md5::VectorLanes::None ? compressEightAvx2 : nullptr;
}

bool eightLanesAvailable()
{
    return compressEightKernel() != nullptr;
}

// The longest runs first, each in a free lane; the lanes go on together for as many blocks as the shortest
// active run has left, then the finished ones take the next runs. When a single run is left it goes alone.
void compressInLanes(std::vector<BlockRun>& runs)
{
    // Sorting puts the runs in descending order of length, so the longest runs take lanes first.
    std::sort(runs.begin(), runs.end(), [](const BlockRun& a, const BlockRun& b) { return a.blocks > b.blocks; });
    // Idle lanes read this block with stride 0, so the kernel always has eight readable pointers;
    // their results are discarded.
    static const unsigned char idleBlock[64] = {};
    // Points into runs, which is not resized here, so the pointers stay valid for the whole loop.
    BlockRun* lanes[kLanes] = {};
    size_t next = 0;
    // Runs of 10, 6, 6 and 3 blocks: the first pass runs 4 lanes for 3 blocks (leaving 7, 3, 3,
    // 0), and the second runs 3 lanes for 3 (leaving 4, 0, 0). The third pass finds one lane
    // active, so its 4 blocks go to compress.
    for (;;) {
        int active = 0;
        size_t together = 0;
        for (BlockRun*& lane : lanes) {
            if (!lane && next < runs.size())
                lane = &runs[next++];
            if (lane) {
                // Every run entering a lane has at least one block and finished lanes are cleared,
                // so together is never zero.
                together = active == 0 ? lane->blocks : std::min(together, lane->blocks);
                ++active;
            }
        }
        // With one run left the vector kernel would do eight lanes of work for one stream, so the
        // loop leaves it to the scalar code; with none, the loop is done.
        if (active < 2)
            break;
        // Zeroed so idle lanes hold defined values.
        quint32 registers[4][kLanes] = {};
        const unsigned char* data[kLanes];
        size_t stride[kLanes];
        for (int i = 0; i < kLanes; ++i) {
            data[i] = lanes[i] ? lanes[i]->data : idleBlock;
            stride[i] = lanes[i] ? 64 : 0;
            for (int r = 0; r < 4 && lanes[i]; ++r)
                registers[r][i] = lanes[i]->state[r];
        }
        // Not null here: compressAll enters this path only after eightLanesAvailable.
        compressEightKernel()(registers, data, stride, together);
        for (int i = 0; i < kLanes; ++i) {
            if (!lanes[i])
                continue;
            for (int r = 0; r < 4; ++r)
                lanes[i]->state[r] = registers[r][i];
            lanes[i]->data += together * 64;
            lanes[i]->blocks -= together;
            // A finished run frees its lane for the next run on the following pass.
            if (lanes[i]->blocks == 0)
                lanes[i] = nullptr;
        }
    }
    // The loop stops only with fewer than two active lanes, so at most one run is finished here.
    for (BlockRun* lane : lanes) {
        if (lane)
            compress(lane->state, lane->data, lane->blocks);
    }
}

#endif

void compressAll(std::vector<BlockRun>& runs)
{
#ifdef MD5_EIGHT_LANES_AVAILABLE
    // A single run gains nothing from lanes and goes to compressInPairs, where it is compressed
    // alone; an empty list does nothing either way.
    if (runs.size() > 1 && eightLanesAvailable()) {
        compressInLanes(runs);
        return;
    }
#endif
    compressInPairs(runs);
}

} // namespace

void Md5::addData(const char* data, qint64 length)
{
    // Zero or negative lengths change nothing, not even m_length.
    if (length <= 0)
        return;
    m_length += quint64(length);
    if (m_pendingLength > 0) {
        // With 60 bytes pending and 10 added, 4 complete the block, which is compressed; the other
        // 6 become the new pending bytes.
        const int taken = int(qMin<qint64>(64 - m_pendingLength, length));
        std::memcpy(m_pending + m_pendingLength, data, size_t(taken));
        m_pendingLength += taken;
        data += taken;
        length -= taken;
        if (m_pendingLength < 64)
            return;
        // This point is reached only when m_pending is exactly full.
        compress(m_state, m_pending, 1);
        m_pendingLength = 0;
    }
    const qint64 whole = length / 64;
    // Whole blocks are hashed straight from the caller's memory, with no copy.
    compress(m_state, bytes(data), size_t(whole));
    data += whole * 64;
    length -= whole * 64;
    // Fewer than 64 bytes remain here, which keeps m_pendingLength below 64.
    std::memcpy(m_pending, data, size_t(length));
    m_pendingLength = int(length);
}

void Md5::addData(Md5& first, const char* firstData, qint64 firstLength, Md5& second, const char* secondData,
                  qint64 secondLength)
{
    // One state cannot be in two lanes at once, so the same stream takes both pieces in order,
    // first then second.
    if (&first == &second) {
        first.addData(firstData, firstLength);
        first.addData(secondData, secondLength);
        return;
    }
    Md5* const streams[2] = {&first, &second};
    const char* const data[2] = {firstData, secondData};
    const qint64 lengths[2] = {firstLength, secondLength};
    addData(streams, data, lengths, 2);
}

void Md5::addData(Md5* const* streams, const char* const* data, const qint64* lengths, int count)
{
    std::vector<BlockRun> runs;
    runs.reserve(size_t(count));
    std::vector<qint64> done(size_t(count), 0);
    for (int i = 0; i < count; ++i) {
        Md5& stream = *streams[i];
        // A partial block is completed on its own first; then whole blocks wait for the lanes.
        if (stream.m_pendingLength > 0) {
            // Pending 20 and length 200: 44 bytes complete the block, whole is (200 - 44) / 64 =
            // 2, done becomes 172, and 28 bytes are added at the end. If the length is too short
            // to complete the block, the pending bytes stay and whole is 0.
            done[size_t(i)] = qMin<qint64>(64 - stream.m_pendingLength, lengths[i]);
            stream.addData(data[i], done[size_t(i)]);
        }
        const qint64 whole = stream.m_pendingLength == 0 ? (lengths[i] - done[size_t(i)]) / 64 : 0;
        if (whole > 0) {
            runs.push_back(BlockRun{stream.m_state, bytes(data[i] + done[size_t(i)]), size_t(whole)});
            // The runs bypass the single-stream addData, so the byte count is raised here;
            // compressAll updates m_state in place.
            stream.m_length += quint64(whole * 64);
            done[size_t(i)] += whole * 64;
        }
    }
    compressAll(runs);
    // Each remainder is under 64 bytes and lands in m_pending after the stream's whole blocks are
    // in its state.
    for (int i = 0; i < count; ++i)
        streams[i]->addData(data[i] + done[size_t(i)], lengths[i] - done[size_t(i)]);
}

bool Md5::setVectorLanes(VectorLanes lanes)
{
    // The choice is stored even when the processor lacks it; the kernel then falls back as
    // compressEightKernel decides. For example, Best on an AVX2-only processor returns false yet
    // still uses AVX2.
    vectorLanesAllowed = int(lanes);
#ifdef MD5_EIGHT_LANES_AVAILABLE
    if (lanes == VectorLanes::Best)
        return compressEightKernel() == compressEightAvx512;
    if (lanes == VectorLanes::Avx2)
        return compressEightKernel() == compressEightAvx2;
#endif
    // Without the eight-lane kernels compiled in, only None is met.
    return lanes == VectorLanes::None;
}

QByteArray Md5::result() const
{
    // The padding goes into a copy, so the stream itself can take more data afterwards.
    Md5 last = *this;
    // A one bit, zeros up to 8 bytes before the end of a block, then the length in bits.
    unsigned char tail[72] = {0x80};
    // With 10 bytes pending, padding is 46 and 54 bytes are added, making 64. With 60 pending,
    // padding is 60 and 68 are added, making 128. The most, with 56 pending, is 64 + 8 = 72, the
    // size of tail.
    const int padding = (m_pendingLength < 56 ? 56 : 120) - m_pendingLength;
    // The bit count wraps modulo 2^64 through unsigned multiplication.
    qToLittleEndian<quint64>(m_length * 8, tail + padding);
    last.addData(reinterpret_cast<const char*>(tail), padding + 8);
    QByteArray digest(16, Qt::Uninitialized);
    // The four state words, each lowest byte first, make the 16 bytes of the digest.
    for (int i = 0; i < 4; ++i)
        qToLittleEndian<quint32>(last.m_state[i], digest.data() + 4 * i);
    return digest;
}

QString Md5::hex() const
{
    return QString::fromLatin1(result().toHex());
}
