/*
 * Turns save text into one line of Base64 over gzip and back again. EncryptString compresses and
 * then encodes; DecryptString decodes and then tries to unpack, and takes the decoded bytes as the
 * text itself when they are not a gzip stream. Nothing is kept between calls. Sizes are limited on
 * both sides of the unpacking, so a small file cannot grow without bound in memory.
 */
#include "persistence/SaveText.h"

#include <zlib.h>

#include <array>
#include <optional>
#include <stdexcept>

namespace Brindlemoor::Extensions {

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of Alphabet: 'A' gives 0, 'c' gives 28 and '0' gives 52. Every other character gives
// -1, '=' included, so padding has to be handled by the caller.
int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return -1;
}

std::string Gzip(std::string_view bytes) {
    z_stream stream{};
    // 15 window bits + 16 asks for a gzip header and trailer.
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("gzip: cannot start the compressor");
    }
    std::string out;
    // Room for the worst case lets a single deflate call with Z_FINISH do all the work; any result
    // but Z_STREAM_END then counts as a failure.
    out.resize(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 32);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    const auto written = stream.total_out;
    deflateEnd(&stream);
    if (result != Z_STREAM_END) {
        throw std::runtime_error("gzip: compression failed");
    }
    out.resize(written);
    return out;
}

// None when the bytes are not one whole gzip stream.
std::optional<std::string> Gunzip(std::string_view bytes) {
    z_stream stream{};
    // With 16 added, inflate accepts a gzip header and nothing else. Plain JSON that starts with
    // '{' therefore fails on the first call and gives none, which DecryptString uses to recognise
    // uncompressed text.
    if (inflateInit2(&stream, 15 + 16) != Z_OK) {
        return std::nullopt;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string out;
    std::array<char, 1U << 16U> chunk{};
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) {
            inflateEnd(&stream);
            return std::nullopt;
        }
        out.append(chunk.data(), chunk.size() - stream.avail_out);
        // Checked after each chunk of 65536 bytes, so the text passes the limit by one chunk at
        // most. It throws instead of giving none, because DecryptString would take none to mean
        // uncompressed text.
        if (out.size() > MaximumUnpackedSize) {
            inflateEnd(&stream);
            throw std::invalid_argument("Save text unpacks to more than the largest save");
        }
        // All input is used and there was still room for output, yet the end of the stream has not
        // come: waiting for more would never finish.
        if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            inflateEnd(&stream); // truncated
            return std::nullopt;
        }
    }
    inflateEnd(&stream);
    return out;
}

} // namespace

std::string ToBase64(std::string_view bytes) {
    std::string text;
    // Rounded up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Three bytes make four characters of 6 bits each: "Man" is 0x4D616E, which splits into 19,
    // 22, 5 and 46 and gives "TWFu". The test adds to i because subtracting from a size below 2
    // would wrap around.
    for (; i + 2 < bytes.size(); i += 3) {
        const auto n = (static_cast<unsigned char>(bytes[i]) << 16U) |
                       (static_cast<unsigned char>(bytes[i + 1]) << 8U) |
                       static_cast<unsigned char>(bytes[i + 2]);
        text += Alphabet[(n >> 18U) & 63U];
        text += Alphabet[(n >> 12U) & 63U];
        text += Alphabet[(n >> 6U) & 63U];
        text += Alphabet[n & 63U];
    }
    // One byte left fills two characters and two are padding: "M" gives "TQ==". Two bytes left
    // fill three: "Ma" gives "TWE=".
    if (i + 1 == bytes.size()) {
        const auto n = static_cast<unsigned>(static_cast<unsigned char>(bytes[i])) << 16U;
        text += Alphabet[(n >> 18U) & 63U];
        text += Alphabet[(n >> 12U) & 63U];
        text += "==";
    } else if (i + 2 == bytes.size()) {
        const auto n = (static_cast<unsigned>(static_cast<unsigned char>(bytes[i])) << 16U) |
                       (static_cast<unsigned>(static_cast<unsigned char>(bytes[i + 1])) << 8U);
        text += Alphabet[(n >> 18U) & 63U];
        text += Alphabet[(n >> 12U) & 63U];
        text += Alphabet[(n >> 6U) & 63U];
        text += '=';
    }
    return text;
}

std::string FromBase64(std::string_view text) {
    // White space is ignored, as a text file's final line break must be.
    std::string clean;
    clean.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            continue;
        }
        if (Sextet(c) < 0 && c != '=') {
            // The position counts in the text as passed in, white space included.
            throw std::invalid_argument("The input is not a valid Base-64 string: bad character at " +
                                        std::to_string(i));
        }
        clean += c;
    }
    if (clean.size() % 4 != 0) {
        throw std::invalid_argument(
            "The input is not a valid Base-64 string: its length is not a multiple of 4");
    }
    std::string bytes;
    bytes.reserve(clean.size() / 4 * 3);
    for (std::size_t i = 0; i < clean.size(); i += 4) {
        const bool last = i + 4 == clean.size();
        const int pad = (clean[i + 3] == '=' ? 1 : 0) + (clean[i + 2] == '=' ? 1 : 0);
        // Padding may stand only at the end of the last group, as "xx==" or "xxx=". A group such
        // as "TQ=x" or a padded group with more text behind it is refused.
        if (clean[i] == '=' || clean[i + 1] == '=' || (!last && pad > 0) ||
            (clean[i + 2] == '=' && clean[i + 3] != '=')) {
            throw std::invalid_argument("The input is not a valid Base-64 string: misplaced padding");
        }
        // Padded places count as 0, since Sextet would give -1 for them and set every bit. "TQ=="
        // gives 0x4D0000, of which only the first byte, 'M', is kept.
        const unsigned n = (static_cast<unsigned>(Sextet(clean[i])) << 18U) |
                           (static_cast<unsigned>(Sextet(clean[i + 1])) << 12U) |
                           (pad >= 2 ? 0U : static_cast<unsigned>(Sextet(clean[i + 2])) << 6U) |
                           (pad >= 1 ? 0U : static_cast<unsigned>(Sextet(clean[i + 3])));
        bytes += static_cast<char>((n >> 16U) & 255U);
        if (pad < 2) {
            bytes += static_cast<char>((n >> 8U) & 255U);
        }
        if (pad < 1) {
            bytes += static_cast<char>(n & 255U);
        }
    }
    return bytes;
}

std::string EncryptString(std::string_view plainText, std::string_view /*passPhrase*/) {
    return ToBase64(Gzip(plainText));
}

std::string DecryptString(std::string_view cipherText, std::string_view /*passPhrase*/) {
    std::string bytes = FromBase64(cipherText);
    // Checked before unpacking, which also limits the text that is returned below without being
    // unpacked.
    if (bytes.size() > MaximumUnpackedSize) {
        throw std::invalid_argument("Save text is larger than the largest save");
    }
    if (auto unpacked = Gunzip(bytes)) {
        return std::move(*unpacked);
    }
    // A gzip stream that is broken or cut short ends here as well; its bytes are not JSON, so the
    // record reader refuses them.
    return bytes;
}

} // namespace Brindlemoor::Extensions
