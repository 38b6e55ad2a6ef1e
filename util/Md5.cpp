#include "util/Md5.h"

#include <QtEndian>

#include <cstring>

namespace {

inline quint32 rotateLeft(quint32 x, int bits)
{
    return (x << bits) | (x >> (32 - bits));
}

inline quint32 word(const unsigned char* block, int index)
{
    return qFromLittleEndian<quint32>(block + 4 * index);
}

// The four round functions, in forms that need one operation less than the textbook ones.
#define MD5_F(x, y, z) ((z) ^ ((x) & ((y) ^ (z))))
#define MD5_G(x, y, z) ((y) ^ ((z) & ((x) ^ (y))))
#define MD5_H(x, y, z) ((x) ^ (y) ^ (z))
#define MD5_I(x, y, z) ((y) ^ ((x) | ~(z)))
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
#define MD5_TWO_LANES(f, a, b, c, d, k, t, s)                                                                          \
    MD5_STEP(f, a##0, b##0, c##0, d##0, block0, k, t, s);                                                              \
    MD5_STEP(f, a##1, b##1, c##1, d##1, block1, k, t, s);

// A block's result is added to the state it started from.
inline void addRegisters(quint32* state, quint32 a, quint32 b, quint32 c, quint32 d)
{
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

void compress(quint32* state0, const unsigned char* block0, size_t blocks)
{
    for (; blocks > 0; --blocks, block0 += 64) {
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

} // namespace

void Md5::addData(const char* data, qint64 length)
{
    if (length <= 0)
        return;
    m_length += quint64(length);
    if (m_pendingLength > 0) {
        const int taken = int(qMin<qint64>(64 - m_pendingLength, length));
        std::memcpy(m_pending + m_pendingLength, data, size_t(taken));
        m_pendingLength += taken;
        data += taken;
        length -= taken;
        if (m_pendingLength < 64)
            return;
        compress(m_state, m_pending, 1);
        m_pendingLength = 0;
    }
    const qint64 whole = length / 64;
    compress(m_state, bytes(data), size_t(whole));
    data += whole * 64;
    length -= whole * 64;
    std::memcpy(m_pending, data, size_t(length));
    m_pendingLength = int(length);
}

void Md5::addData(Md5& first, const char* firstData, qint64 firstLength, Md5& second, const char* secondData,
                  qint64 secondLength)
{
    // Whole blocks go side by side while neither stream holds a partial block; the rest one by one.
    if (&first != &second && first.m_pendingLength == 0 && second.m_pendingLength == 0) {
        const qint64 paired = qMin(firstLength, secondLength) / 64;
        if (paired > 0) {
            compressTwo(first.m_state, bytes(firstData), second.m_state, bytes(secondData), size_t(paired));
            first.m_length += quint64(paired * 64);
            second.m_length += quint64(paired * 64);
            firstData += paired * 64;
            secondData += paired * 64;
            firstLength -= paired * 64;
            secondLength -= paired * 64;
        }
    }
    first.addData(firstData, firstLength);
    second.addData(secondData, secondLength);
}

QByteArray Md5::result() const
{
    Md5 last = *this;
    // A one bit, zeros up to 8 bytes before the end of a block, then the length in bits.
    unsigned char tail[72] = {0x80};
    const int padding = (m_pendingLength < 56 ? 56 : 120) - m_pendingLength;
    qToLittleEndian<quint64>(m_length * 8, tail + padding);
    last.addData(reinterpret_cast<const char*>(tail), padding + 8);
    QByteArray digest(16, Qt::Uninitialized);
    for (int i = 0; i < 4; ++i)
        qToLittleEndian<quint32>(last.m_state[i], digest.data() + 4 * i);
    return digest;
}

QString Md5::hex() const
{
    return QString::fromLatin1(result().toHex());
}
