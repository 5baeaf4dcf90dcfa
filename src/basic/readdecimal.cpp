// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/readdecimal.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>
#include <vector>

namespace krivel {

namespace {

// A non-negative whole number of any size, 32 bits a limb, least significant
// first, no leading zero limbs. Only what the exact division below needs.
class Big {
public:
    explicit Big(uint32_t v = 0)
    {
        if (v)
            m_limbs.push_back(v);
    }

    void mulAdd(uint32_t m, uint32_t add)
    {
        uint64_t carry = add;
        for (uint32_t& l : m_limbs) {
            const uint64_t t = uint64_t(l) * m + carry;
            l = uint32_t(t);
            carry = t >> 32;
        }
        if (carry)
            m_limbs.push_back(uint32_t(carry));
    }

    void mulPow10(long k)
    {
        // 10^9 is the largest power of ten in a limb.
        for (; k >= 9; k -= 9)
            mulAdd(1000000000u, 0);
        static const uint32_t small[] = {1,      10,      100,      1000,     10000,
                                         100000, 1000000, 10000000, 100000000};
        if (k > 0)
            mulAdd(small[k], 0);
    }

    Big shifted(long bits) const
    {
        Big r;
        if (m_limbs.empty())
            return r;
        const long whole = bits / 32, part = bits % 32;
        r.m_limbs.assign(std::size_t(whole), 0);
        uint32_t carry = 0;
        for (uint32_t l : m_limbs) {
            r.m_limbs.push_back(part ? (l << part) | carry : l);
            carry = part ? l >> (32 - part) : 0;
        }
        if (carry)
            r.m_limbs.push_back(carry);
        return r;
    }

    // *this /= 2, for an even number (one made by shifted()).
    void halve()
    {
        for (std::size_t i = 0; i < m_limbs.size(); ++i)
            m_limbs[i] = (m_limbs[i] >> 1) | (i + 1 < m_limbs.size() ? m_limbs[i + 1] << 31 : 0);
        if (!m_limbs.empty() && m_limbs.back() == 0)
            m_limbs.pop_back();
    }

    long bitLength() const
    {
        if (m_limbs.empty())
            return 0;
        long n = long(m_limbs.size() - 1) * 32;
        for (uint32_t top = m_limbs.back(); top; top >>= 1)
            ++n;
        return n;
    }

    friend int compare(const Big& a, const Big& b)
    {
        if (a.m_limbs.size() != b.m_limbs.size())
            return a.m_limbs.size() < b.m_limbs.size() ? -1 : 1;
        for (std::size_t i = a.m_limbs.size(); i-- > 0;)
            if (a.m_limbs[i] != b.m_limbs[i])
                return a.m_limbs[i] < b.m_limbs[i] ? -1 : 1;
        return 0;
    }

    // *this -= b, for b <= *this.
    void subtract(const Big& b)
    {
        int64_t borrow = 0;
        for (std::size_t i = 0; i < m_limbs.size(); ++i) {
            int64_t t = int64_t(m_limbs[i]) - borrow - (i < b.m_limbs.size() ? b.m_limbs[i] : 0);
            borrow = t < 0;
            m_limbs[i] = uint32_t(t + (borrow << 32));
        }
        while (!m_limbs.empty() && m_limbs.back() == 0)
            m_limbs.pop_back();
    }

private:
    std::vector<uint32_t> m_limbs;
};

// The binary format the text is rounded to: `precision` bits of mantissa,
// the value q * 2^e with the exponent of its last bit between the two.
struct Format {
    int precision;
    long minExponent; // of the last mantissa bit: the least subnormal
    long maxExponent; // of the last mantissa bit of the largest finite value
    long maxDecimal;  // a number of 10^(maxDecimal + 1) or more is beyond the format
    long minDecimal;  // one below 10^minDecimal rounds to zero
};
constexpr Format kDouble{53, -1074, 971, 308, -324};
constexpr Format kFloat{24, -149, 104, 38, -46};

// More significant digits than this never change the rounding of a value
// (a halfway point between two doubles has at most 767 of them), as long as
// the digits dropped are kept as a sticky digit.
constexpr std::size_t kMaxDigits = 800;

enum class Outcome { Value, Zero, Infinite };

struct Rounded {
    Outcome outcome = Outcome::Value;
    uint64_t mantissa = 0;
    long exponent = 0;
};

// digits (no leading or trailing zero, at least one digit) * 10^power,
// rounded half to even to the format.
Rounded roundDecimal(std::string digits, long power, const Format& f)
{
    const long n = long(digits.size());
    if (n - 1 + power > f.maxDecimal)
        return {Outcome::Infinite};
    if (n + power < f.minDecimal)
        return {Outcome::Zero};
    if (digits.size() > kMaxDigits) {
        // The last digit is not zero, so what is dropped is not nothing.
        power += long(digits.size() - kMaxDigits) - 1;
        digits.resize(kMaxDigits);
        digits += '1';
    }

    Big num;
    for (char c : digits)
        num.mulAdd(10, uint32_t(c - '0'));
    Big den(1);
    if (power >= 0)
        num.mulPow10(power);
    else
        den.mulPow10(-power);

    // num/den / 2^e lies in [2^(p-1), 2^(p+1)) for e = estimate.
    const long estimate = num.bitLength() - den.bitLength() - f.precision;
    long e = estimate < f.minExponent ? f.minExponent : estimate;
    for (;;) {
        Big n = e >= 0 ? num : num.shifted(-e);
        const Big d = e >= 0 ? den.shifted(e) : den;
        // Long division one bit at a time: the quotient has at most p + 1 bits.
        uint64_t q = 0;
        Big t = d.shifted(f.precision);
        for (int bit = f.precision; bit >= 0; --bit) {
            if (compare(n, t) >= 0) {
                n.subtract(t);
                q |= uint64_t(1) << bit;
            }
            if (bit > 0)
                t.halve();
        }
        if (q >> f.precision) {
            ++e; // one bit too many: the quotient of the next exponent
            continue;
        }
        const int half = compare(n.shifted(1), d);
        if (half > 0 || (half == 0 && (q & 1)))
            ++q;
        if (q >> f.precision) {
            q >>= 1;
            ++e;
        }
        if (e > f.maxExponent)
            return {Outcome::Infinite};
        if (q == 0)
            return {Outcome::Zero};
        return {Outcome::Value, q, e};
    }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

template <typename T>
std::from_chars_result read(const char* first, const char* last, T& value, const Format& f)
{
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative)
        ++p;
    std::string digits;
    long power = 0;
    bool anyDigit = false;
    // A power beyond this is far past every format's range either way.
    constexpr long kPowerCap = 100000000;
    for (; p != last && isDigit(*p); ++p) {
        anyDigit = true;
        if (!digits.empty() || *p != '0')
            digits += *p;
    }
    if (p != last && *p == '.') {
        ++p;
        for (; p != last && isDigit(*p); ++p) {
            anyDigit = true;
            if (!digits.empty() || *p != '0')
                digits += *p;
            if (power > -kPowerCap)
                --power;
        }
    }
    if (!anyDigit)
        return {first, std::errc::invalid_argument};
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        bool expNegative = false;
        if (q != last && (*q == '+' || *q == '-'))
            expNegative = *q++ == '-';
        if (q != last && isDigit(*q)) {
            long exponent = 0;
            for (; q != last && isDigit(*q); ++q)
                if (exponent < kPowerCap)
                    exponent = exponent * 10 + (*q - '0');
            power += expNegative ? -exponent : exponent;
            p = q;
        }
    }
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++power;
    }
    if (digits.empty()) {
        value = negative ? -T(0) : T(0);
        return {p, std::errc()};
    }
    // Few digits and a small power: both are exact in the format, and one
    // rounded product or quotient is the nearest value.
    const bool isDouble = f.precision == kDouble.precision;
    const std::size_t exactDigits = isDouble ? 15 : 7;
    const long exactPower = isDouble ? 22 : 10;
    if (digits.size() <= exactDigits && power >= -exactPower && power <= exactPower) {
        T m = 0, scale = 1;
        for (char c : digits)
            m = m * 10 + T(c - '0');
        for (long k = 0; k < (power < 0 ? -power : power); ++k)
            scale *= 10;
        const T magnitude = power < 0 ? m / scale : m * scale;
        value = negative ? -magnitude : magnitude;
        return {p, std::errc()};
    }
    const Rounded r = roundDecimal(std::move(digits), power, f);
    if (r.outcome != Outcome::Value)
        return {p, std::errc::result_out_of_range};
    // Exact: the mantissa has at most the format's bits and the value is
    // within its range.
    const T magnitude = std::ldexp(static_cast<T>(r.mantissa), int(r.exponent));
    value = negative ? -magnitude : magnitude;
    return {p, std::errc()};
}

} // namespace

std::from_chars_result readDecimal(const char* first, const char* last, double& value)
{
    return read(first, last, value, kDouble);
}

std::from_chars_result readDecimal(const char* first, const char* last, float& value)
{
    return read(first, last, value, kFloat);
}

} // namespace krivel
