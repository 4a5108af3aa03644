#pragma once
// A valid progressive JPEG written byte by byte: a plain grey picture of any size, whose first
// scan codes every block's DC coefficient and whose second codes the rest of every block as
// empty, in runs of up to 32767 blocks. That second scan may be repeated any number of times: a
// repeat is valid (it brings no coefficient past its last bit), costs about 40 bytes, and still
// makes the decoder go through every block of the picture, which is what makes a small file of
// many repeats take minutes to decode.

#include <QByteArray>

#include <bit>

namespace testing {

namespace crafted {

// Entropy-coded bits, most significant first, with a 0x00 after each 0xFF byte as the format
// wants and the last byte padded with ones.
class Bits {
public:
    void put(unsigned value, int count) {
        for (int i = count - 1; i >= 0; --i) {
            byte_ = (byte_ << 1) | ((value >> i) & 1U);
            if (++filled_ == 8)
                emit();
        }
    }
    QByteArray finish() {
        while (filled_ != 0)
            put(1, 1);
        return bytes_;
    }

private:
    void emit() {
        bytes_.append(static_cast<char>(byte_));
        if (byte_ == 0xFF)
            bytes_.append('\0');
        byte_ = 0;
        filled_ = 0;
    }
    QByteArray bytes_;
    unsigned byte_ = 0;
    int filled_ = 0;
};

inline QByteArray bigEndian(int value) {
    return QByteArray(1, static_cast<char>((value >> 8) & 0xFF)) +
           QByteArray(1, static_cast<char>(value & 0xFF));
}

} // namespace crafted

// The picture `width` x `height` (at most 65535 each), its empty scan there `extraScans` times
// more than needed.
inline QByteArray repeatedScanJpeg(int width, int height, int extraScans) {
    QByteArray jpeg = QByteArray::fromHex("ffd8");
    jpeg += QByteArray::fromHex("ffdb004300") + QByteArray(64, '\x01'); // every step 1
    // A progressive frame of one component, sampled 1 x 1.
    jpeg += QByteArray::fromHex("ffc2000b08") + crafted::bigEndian(height) + crafted::bigEndian(width) +
            QByteArray::fromHex("01011100");
    // The DC table: one code, "0", for a difference of 0. The AC table: 4-bit codes 0 to 14 for
    // the end-of-block runs EOB0 to EOB14 (symbols 0x00 to 0xE0).
    jpeg += QByteArray::fromHex("ffc4001400"
                                "01000000000000000000000000000000"
                                "00");
    jpeg += QByteArray::fromHex("ffc4002210"
                                "0000000f000000000000000000000000"
                                "00102030405060708090a0b0c0d0e0");
    const long long blocks = ((width + 7LL) / 8) * ((height + 7LL) / 8);
    crafted::Bits dc;
    for (long long block = 0; block < blocks; ++block)
        dc.put(0, 1);
    jpeg += QByteArray::fromHex("ffda0008010100"
                                "000000") +
            dc.finish();
    crafted::Bits ac;
    for (long long left = blocks; left > 0;) {
        const auto run = static_cast<unsigned>(left < 32767 ? left : 32767);
        const int bits = static_cast<int>(std::bit_width(run)) - 1;
        ac.put(static_cast<unsigned>(bits), 4);
        ac.put(run - (1U << bits), bits);
        left -= run;
    }
    const QByteArray emptyScan = QByteArray::fromHex("ffda0008010100"
                                                     "013f00") +
                                 ac.finish();
    jpeg += emptyScan.repeated(1 + extraScans);
    return jpeg + QByteArray::fromHex("ffd9");
}

} // namespace testing
