#include "colony/save/checksum.h"

#include <zlib.h>

#include <cstddef>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace colony::save {

namespace {

std::uint32_t ZlibCrc(std::uint32_t crc, const unsigned char* bytes, std::size_t size) {
    return static_cast<std::uint32_t>(crc32_z(crc, bytes, size));
}

#if defined(__x86_64__)
#define OLMARA_FOLDING __attribute__((target("pclmul,sse4.1")))

OLMARA_FOLDING inline __m128i Load(const unsigned char* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// Folds x over 128 bits onto the next block by the constants of that distance.
OLMARA_FOLDING inline __m128i Fold(__m128i x, __m128i k, __m128i next) {
    const __m128i lo = _mm_clmulepi64_si128(x, k, 0x00);
    const __m128i hi = _mm_clmulepi64_si128(x, k, 0x11);
    return _mm_xor_si128(_mm_xor_si128(lo, hi), next);
}

// The CRC of whole blocks of 16 bytes, at least four of them, folded with carry-less
// multiplications four blocks at a time, then reduced to 32 bits (Intel's "Fast CRC Computation
// Using PCLMULQDQ"). It works on the register as it stands, without zlib's inversions.
OLMARA_FOLDING std::uint32_t Folded(std::uint32_t crc, const unsigned char* p, std::size_t size) {
    const __m128i k1k2 = _mm_set_epi64x(0x1c6e41596, 0x154442bd4);
    const __m128i k3k4 = _mm_set_epi64x(0x0ccaa009e, 0x1751997d0);
    const __m128i k5 = _mm_set_epi64x(0, 0x163cd6124);
    const __m128i poly = _mm_set_epi64x(0x1f7011641, 0x1db710641);
    const __m128i mask32 = _mm_set_epi32(0, 0, 0, -1);
    __m128i x1 = _mm_xor_si128(Load(p), _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i x2 = Load(p + 16);
    __m128i x3 = Load(p + 32);
    __m128i x4 = Load(p + 48);
    p += 64;
    size -= 64;
    for (; size >= 64; p += 64, size -= 64) {
        x1 = Fold(x1, k1k2, Load(p));
        x2 = Fold(x2, k1k2, Load(p + 16));
        x3 = Fold(x3, k1k2, Load(p + 32));
        x4 = Fold(x4, k1k2, Load(p + 48));
    }
    x1 = Fold(x1, k3k4, x2);
    x1 = Fold(x1, k3k4, x3);
    x1 = Fold(x1, k3k4, x4);
    for (; size >= 16; p += 16, size -= 16) {
        x1 = Fold(x1, k3k4, Load(p));
    }
    // 128 bits to 64, then to 32, then Barrett's reduction.
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(k3k4, x1, 0x01));
    const __m128i high = _mm_srli_si128(x1, 4);
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, mask32), k5, 0x00), high);
    const __m128i kept = x1;
    x1 = _mm_clmulepi64_si128(_mm_and_si128(x1, mask32), poly, 0x10);
    x1 = _mm_clmulepi64_si128(_mm_and_si128(x1, mask32), poly, 0x00);
    return static_cast<std::uint32_t>(_mm_extract_epi32(_mm_xor_si128(x1, kept), 1));
}

#define OLMARA_WIDE_FOLDING __attribute__((target("avx512f,avx512vl,vpclmulqdq,pclmul,sse4.1")))

// The same folding with the four lanes in one 512-bit register: each step folds 64 bytes at once.
OLMARA_WIDE_FOLDING std::uint32_t WideFolded(std::uint32_t crc, const unsigned char* p,
                                             std::size_t size) {
    const __m512i k1k2 = _mm512_set_epi64(0x1c6e41596, 0x154442bd4, 0x1c6e41596, 0x154442bd4,
                                          0x1c6e41596, 0x154442bd4, 0x1c6e41596, 0x154442bd4);
    __m512i x = _mm512_xor_si512(_mm512_loadu_si512(p),
                                 _mm512_zextsi128_si512(_mm_cvtsi32_si128(static_cast<int>(crc))));
    p += 64;
    size -= 64;
    for (; size >= 64; p += 64, size -= 64) {
        const __m512i lo = _mm512_clmulepi64_epi128(x, k1k2, 0x00);
        const __m512i hi = _mm512_clmulepi64_epi128(x, k1k2, 0x11);
        x = _mm512_ternarylogic_epi64(lo, hi, _mm512_loadu_si512(p), 0x96); // three-way xor
    }
    // The four lanes as the narrow folding leaves them, then its end.
    alignas(64) unsigned char lanes[64];
    _mm512_store_si512(lanes, x);
    // Folded() would xor its register into the first block: with it zero, it takes the lanes as
    // they are, followed by the bytes left.
    alignas(16) unsigned char rest[64 + 48];
    std::memcpy(rest, lanes, 64);
    std::memcpy(rest + 64, p, size);
    return Folded(0, rest, 64 + size);
}

bool CanFoldWide() {
    static const bool can = __builtin_cpu_supports("avx512f") &&
                            __builtin_cpu_supports("avx512vl") &&
                            __builtin_cpu_supports("vpclmulqdq");
    return can;
}

bool CanFold() {
    static const bool can = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return can;
}
#endif

} // namespace

std::uint32_t Crc32(std::uint32_t crc, std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t size = bytes.size();
#if defined(__x86_64__)
    if (size >= 64 && CanFold()) {
        const std::size_t blocks = size & ~std::size_t{15};
        const std::uint32_t folded =
            blocks >= 128 && CanFoldWide() ? WideFolded(~crc, p, blocks) : Folded(~crc, p, blocks);
        return ZlibCrc(~folded, p + blocks, size - blocks);
    }
#endif
    return ZlibCrc(crc, p, size);
}

} // namespace colony::save
