// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/localfilename.h"

#include <QFile>

namespace krivel {

namespace {

constexpr char16_t kEscapeBase = 0xDC00; // U+DC80..U+DCFF stand for bytes 0x80..0xFF

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the valid UTF-8 sequence at `i` and its code point; 0 when
// the byte there starts none (overlong forms, surrogates and code points
// above U+10FFFF are not valid).
std::size_t validSequence(const std::string& s, std::size_t i, char32_t& code)
{
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t length = 0;
    char32_t least = 0;
    if (c < 0x80) {
        code = c;
        return 1;
    } else if ((c & 0xE0) == 0xC0) {
        length = 2, code = c & 0x1F, least = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        length = 3, code = c & 0x0F, least = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        length = 4, code = c & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (i + length > s.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        if (!continuation(next))
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

QString fileNameFromLocal(const std::string& bytes)
{
    QString name;
    bool escaped = false;
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t code = 0;
        const std::size_t length = validSequence(bytes, i, code);
        if (length == 0) {
            name += QChar(
                    static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[i])));
            escaped = true;
            ++i;
            continue;
        }
        name += QString::fromUcs4(&code, 1);
        i += length;
    }
    // Valid UTF-8: exactly Qt's own decoding.
    return escaped ? name : QFile::decodeName(QByteArray::fromStdString(bytes));
}

std::string localFromFileName(const QString& name)
{
    std::string bytes;
    const QChar* const end = name.constData() + name.size();
    for (const QChar* p = name.constData(); p != end; ++p) {
        const char16_t u = p->unicode();
        if (u >= kEscapeBase + 0x80 && u <= kEscapeBase + 0xFF) {
            bytes += static_cast<char>(u - kEscapeBase); // a lone low surrogate: a byte
            continue;
        }
        const bool pair = QChar::isHighSurrogate(u) && p + 1 != end && p[1].isLowSurrogate();
        bytes += QString(p, pair ? 2 : 1).toUtf8().toStdString();
        if (pair)
            ++p;
    }
    return bytes;
}

} // namespace krivel
