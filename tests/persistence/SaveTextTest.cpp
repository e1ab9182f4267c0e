/*
 * Checks that save text survives packing to base64 and back, and what unpacking does with other
 * input. Bytes that do not unpack come back as they are, while bad base64 and oversized content
 * throw.
 */
#include "persistence/SaveText.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Brindlemoor::Extensions {
namespace {

TEST(SaveText, PackingRoundTripsAnyTextWhateverThePassPhrase) {
    const std::string texts[] = {"", "{\"Level\":3}", "Mäuse ☃ 鼠", std::string(100000, 'x'),
                                 std::string("a\0b", 3)};
    for (const auto& text : texts) {
        // Packing and unpacking use different pass phrases, or none, and the text must come back
        // all the same.
        const std::string packed = EncryptString(text, "anything");
        EXPECT_EQ(packed.find('\n'), std::string::npos);
        EXPECT_EQ(DecryptString(packed), text);
        EXPECT_EQ(DecryptString(packed, "other"), text);
    }
}

TEST(SaveText, PlainBase64OfJsonIsReadAsItStands) {
    EXPECT_EQ(ToBase64("{\"a\":1}"), "eyJhIjoxfQ==");
    EXPECT_EQ(DecryptString("eyJhIjoxfQ=="), "{\"a\":1}");
    EXPECT_EQ(DecryptString("eyJhIjoxfQ==\n"), "{\"a\":1}");
}

TEST(SaveText, TextThatIsNotBase64Fails) {
    // These cover a foreign character, a length that is no multiple of four, and padding in the
    // wrong place.
    for (const char* bad : {"eyJh*IjoxfQ==", "abc", "ab=c", "=abc", "ab==abcd"}) {
        EXPECT_THROW((void)DecryptString(bad), std::invalid_argument) << bad;
    }
}

TEST(SaveText, ATruncatedOrDamagedStreamFallsBackToItsBytes) {
    const std::string packed = EncryptString(std::string(5000, 'z'));
    const std::string bytes = FromBase64(packed);
    const std::string truncated = ToBase64(bytes.substr(0, bytes.size() / 2));
    EXPECT_EQ(DecryptString(truncated), bytes.substr(0, bytes.size() / 2));
}

TEST(SaveText, AStreamThatUnpacksTooLargeIsRefused) {
    // One byte over the limit is enough to be refused.
    const std::string bomb = EncryptString(std::string(MaximumUnpackedSize + 1, '0'));
    EXPECT_THROW((void)DecryptString(bomb), std::invalid_argument);
}

} // namespace
} // namespace Brindlemoor::Extensions
