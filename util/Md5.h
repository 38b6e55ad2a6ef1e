#pragma once

// MD5 of a stream of bytes, and of several streams side by side.
//
// One MD5 stream is a chain of steps, each waiting for the one before: a core runs it at a fraction of
// what its units could do. Independent streams hashed together fill those gaps: two interleaved step by step
// take little more time than one (about 1.8 times the throughput), eight in the lanes of vector registers
// give 4 to 8 times the throughput of one. A thread that hashes many files therefore hashes them together.
//
// Results equal QCryptographicHash's MD5 for any split of the data into calls.

#include <QByteArray>
#include <QString>

class Md5
{
public:
    void addData(const char* data, qint64 length);
    // Adds data to each of two different streams; the lengths may differ.
    static void addData(Md5& first, const char* firstData, qint64 firstLength, Md5& second, const char* secondData,
                        qint64 secondLength);
    // Adds data[i] to each of count different streams; the lengths may differ. Whole blocks of up to eight
    // streams are hashed together in the lanes of vector registers on processors with AVX2 (2.5 times the
    // throughput of two streams side by side; 4 times with AVX-512), else two by two.
    static void addData(Md5* const* streams, const char* const* data, const qint64* lengths, int count);
    // Which code hashes many streams: the best the processor has (the default), AVX2 even where AVX-512 is
    // there, or two by two without vector lanes. Tests check each path with it; true when the processor has
    // what was asked for.
    enum class VectorLanes
    {
        None,
        Avx2,
        Best
    };
    static bool setVectorLanes(VectorLanes lanes);
    // The digest of everything added so far (16 bytes); the stream may go on afterwards.
    QByteArray result() const;
    // The digest as 32 lower-case hexadecimal characters.
    QString hex() const;

private:
    quint32 m_state[4] = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};
    quint64 m_length = 0; // bytes added
    unsigned char m_pending[64];
    int m_pendingLength = 0; // bytes in m_pending, always below 64
};
