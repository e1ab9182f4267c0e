#pragma once
// The packing of every file the game writes into its data directory: the JSON text as UTF-8,
// gzip-compressed, then Base64-encoded on one line. There is no cipher. Reading also accepts Base64 of
// uncompressed text.

#include <cstddef>
#include <string>
#include <string_view>

namespace Brindlemoor::Extensions {

// A packed file never unpacks to more than this; a larger one is refused as damaged.
inline constexpr std::size_t MaximumUnpackedSize = 64U << 20U;

// The pass phrase changes nothing; it is accepted for callers that pass one.
std::string EncryptString(std::string_view plainText, std::string_view passPhrase = {});
// Throws std::invalid_argument on text that is not Base64, and on a stream that unpacks too large.
std::string DecryptString(std::string_view cipherText, std::string_view passPhrase = {});

std::string ToBase64(std::string_view bytes);
// Throws std::invalid_argument with the position of the first bad character.
std::string FromBase64(std::string_view text);

} // namespace Brindlemoor::Extensions
