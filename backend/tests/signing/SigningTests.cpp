/*
 * Checks the checksums, digests and signatures used on back-end messages, and where the signing
 * key comes from. MessageCoder keeps its key in static state and also reads an environment
 * variable, so its tests share a fixture that saves both, sets a known key and restores them
 * afterwards. Binary bodies carry a 16-byte signature in front, while texts carry 32 hex digits
 * after a final colon. Later tests follow the key from the environment, from a configuration asset
 * read through the engine and from the same kind of file read without one. The last test covers
 * deep copies of records.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "backend/records/DefsData.h"
#include "backend/records/Request.h"
#include "backend/signing/Md5.h"
#include "backend/signing/MessageCoder.h"
#include "backend/signing/SigningConfig.h"
#include "backend/signing/SigningConfigFile.h"
#include "backend/utils/Crc32.h"
#include "backend/utils/MessagePackExtension.h"
#include "backend/utils/StringUtils.h"
#include "cmake/TestPaths.h"
#include "engine/core/Engine.h"
#include "shared-logic/rules/CommandCode.h"

namespace fox::backend {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes exactly the characters of the view, with no terminating zero, so sizes and hashes cover
// the text alone.
Bytes Of(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// Each test signs with a known key and leaves the key and the environment as it found them.
class MessageCoderTest : public ::testing::Test {
protected:
    static constexpr const char* kKey = "000102030405060708090a0b0c0d0e0f";
    // The key is read before it is replaced. The environment value is copied into a string because
    // the pointer from getenv may not survive the unsetenv that follows, and the variable is
    // removed so that an outer setting cannot decide the Configure tests.
    MessageCoderTest() : saved_(MessageCoder::AuthKey()) {
        if (const char* env = std::getenv(MessageCoder::AuthKeyVariable)) saved_env_ = env;
        ::unsetenv(MessageCoder::AuthKeyVariable);
        MessageCoder::SetAuthKey(kKey);
    }
    ~MessageCoderTest() override {
        // The optional keeps a variable that was unset apart from one set to an empty text, and
        // each is restored as it was.
        if (saved_env_) {
            ::setenv(MessageCoder::AuthKeyVariable, saved_env_->c_str(), 1);
        } else {
            ::unsetenv(MessageCoder::AuthKeyVariable);
        }
        MessageCoder::SetAuthKey(saved_);
    }

private:
    std::string saved_;
    std::optional<std::string> saved_env_;
};

TEST(Crc32, CheckValues) {
    // The digits 1 to 9 are the customary check input for CRC algorithms, and this is the
    // published result for standard CRC-32.
    EXPECT_EQ(Crc32::Compute(Crc32::DefaultPolynomial, Crc32::DefaultSeed, Of("123456789")), 0xCBF43926u);
    // Another seed and another polynomial take the table loop (CRC-32C's check value for the latter).
    EXPECT_EQ(Crc32::Compute(Crc32::DefaultPolynomial, 0, Of("123456789")), 0xD202D277u);
    EXPECT_EQ(Crc32::Compute(0x82F63B78u, Crc32::DefaultSeed, Of("123456789")), 0xE3069283u);
    // With no input the register goes from its all-ones seed straight to the final inversion,
    // which gives 0.
    EXPECT_EQ(Crc32::Compute(Crc32::DefaultPolynomial, Crc32::DefaultSeed, Bytes{}), 0u);
    // Another seed continues a standard CRC from where that seed stands (zlib's crc32(~seed, ...)).
    EXPECT_EQ(Crc32::Compute(Crc32::DefaultPolynomial, 0x12345678u, Of("The quick brown fox")), 0x52F2F9B5u);
}

TEST(Crc32, TextsHashTheirUtf16Form) {
    EXPECT_EQ(StringUtils::GetBytes("abc"), (Bytes{0x61, 0x00, 0x62, 0x00, 0x63, 0x00}));
    // The first character, U+00E9, becomes one unit, e9 00. The second, U+1F600, lies above U+FFFF
    // and becomes the surrogate pair D83D DE00, stored low byte first as 3d d8 00 de.
    EXPECT_EQ(StringUtils::GetBytes("\xc3\xa9\xf0\x9f\x98\x80"), (Bytes{0xe9, 0x00, 0x3d, 0xd8, 0x00, 0xde}));
    EXPECT_EQ(Crc32::Compute(std::string_view("abc")), 0xAD957AB0u);
    EXPECT_EQ(Crc32::Compute(std::string_view("abc")),
              Crc32::Compute(Crc32::DefaultPolynomial, Crc32::DefaultSeed, StringUtils::GetBytes("abc")));
    EXPECT_EQ(Crc32::Compute(std::string_view("")), 0u);  // not the CRC of no bytes
    // A command code is the same 32 bits read as a signed number. The top bit of 0xAD957AB0 is
    // set, so the code is -1382712656, and callers must not take a negative code for an error.
    EXPECT_EQ(shared::CommandCode::CodeByName("abc"), static_cast<std::int32_t>(0xAD957AB0u));
    EXPECT_LT(shared::CommandCode::CodeByName("abc"), 0);
    EXPECT_EQ(shared::CommandCode::CodeByName("ContractModule_UnlockSlot"), 128192221);
    EXPECT_EQ(shared::CommandCode::CodeByName(""), 0);
    EXPECT_NE(static_cast<std::uint32_t>(shared::CommandCode::CodeByName("abc")),
              0x352441C2u);  // ASCII "abc"
}

TEST(Md5, DigestAndText) {
    EXPECT_EQ(Md5::MD5string(std::string_view("")), "d41d8cd98f00b204e9800998ecf8427e");
    auto digest = Md5::MD5byteArray(std::string_view("abc"));
    // The first and last bytes match the first and last digit pairs of the text form below, which
    // fixes the byte order of the array.
    EXPECT_EQ(digest[0], 0x90);
    EXPECT_EQ(digest[15], 0x72);
    EXPECT_EQ(Md5::MD5string(Of("abc")), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(MessageCoderTest, BinarySignatureIsMd5OfKeyBytesAndData) {
    auto signed_data = MessageCoder::AddSignature(Of("abc"));
    // 16 signature bytes and 3 data bytes make 19, with the signature in front.
    ASSERT_EQ(signed_data.size(), 19u);
    EXPECT_EQ(Bytes(signed_data.begin(), signed_data.begin() + 16),
              MessageCoder::ConvertHexStringToByteArray("229a9e769d057cb25f192c33c9be5bc0"));
    EXPECT_EQ(Bytes(signed_data.begin() + 16, signed_data.end()), Of("abc"));
    EXPECT_TRUE(MessageCoder::CheckSignature(signed_data));
    EXPECT_EQ(MessageCoder::OpenSigned(signed_data), Of("abc"));
    EXPECT_EQ(MessageCoder::GetData(signed_data), Of("abc"));

    // An empty body is valid: the signature covers the key alone, and the result is exactly 16
    // bytes long. That is the shortest input that can pass the check.
    auto empty = MessageCoder::AddSignature(Bytes{});
    ASSERT_EQ(empty.size(), 16u);
    EXPECT_EQ(empty, MessageCoder::ConvertHexStringToByteArray("1ac1ef01e96caf1be0d329331a4fc2a8"));
    EXPECT_TRUE(MessageCoder::CheckSignature(empty));
    EXPECT_TRUE(MessageCoder::GetData(empty).empty());
    EXPECT_TRUE(MessageCoder::OpenSigned(empty).empty());
}

TEST_F(MessageCoderTest, TamperedOrShortBodiesAreRejected) {
    auto good = MessageCoder::AddSignature(Of("profile bytes"));
    // One bit is flipped at each end of the signature, 0 and 15, and at each end of the data, 16
    // and the last byte, so a comparison or hash that misses a boundary byte is caught.
    for (size_t at : {size_t{0}, size_t{15}, size_t{16}, good.size() - 1}) {
        auto bad = good;
        bad[at] ^= 0x01;
        EXPECT_FALSE(MessageCoder::CheckSignature(bad)) << at;
        EXPECT_THROW(MessageCoder::OpenSigned(bad), SignatureException) << at;
    }
    auto longer = good;
    longer.push_back(0);
    EXPECT_FALSE(MessageCoder::CheckSignature(longer));

    Bytes short_input(15, 0);
    EXPECT_FALSE(MessageCoder::CheckSignature(short_input));
    // GetData gives an empty result for input too short to hold a signature, where OpenSigned
    // throws. An empty result alone therefore does not tell a short body from an empty signed one.
    EXPECT_TRUE(MessageCoder::GetData(short_input).empty());
    try {
        MessageCoder::OpenSigned(short_input);
        FAIL();
    } catch (const SignatureException& e) {
        EXPECT_STREQ(e.what(), "Signed data of 15 bytes is shorter than its 16-byte signature");
    }
    // Signed under another key.
    MessageCoder::SetAuthKey("ffffffffffffffffffffffffffffffff");
    // The bytes are the ones signed at the top of the test; only the key has changed.
    EXPECT_FALSE(MessageCoder::CheckSignature(good));
}

TEST_F(MessageCoderTest, StringSignatures) {
    EXPECT_TRUE(MessageCoder::SignString(nullptr).IsNull());
    // The signature hashes the key's text, not its bytes; the unsigned part ends at the last ':'.
    auto signed_text = MessageCoder::SignString(std::string("a:b"));
    EXPECT_EQ(signed_text, "a:b:afbbdade7bfd37ba123ddafbae8d8887");
    // Starts with other content to show that the check overwrites its output argument.
    std::string text = "stale";
    EXPECT_TRUE(MessageCoder::CheckStringSignature(*signed_text, text));
    EXPECT_EQ(text, "a:b");
    EXPECT_EQ(MessageCoder::OpenSignedString(*signed_text), "a:b");
    // Signing an empty text gives a colon followed by the 32 digits, so a separator at position 0
    // must be accepted.
    auto empty = MessageCoder::SignString(std::string());
    EXPECT_EQ(MessageCoder::OpenSignedString(*empty), "");

    // The output text is set even when the check fails: to everything before the last colon, or to
    // empty when there is none. The signature is compared as text, so the right digits in upper
    // case are refused. Its length is checked separately, which gives 31 digits and no digits at
    // all an error of their own.
    struct Case {
        std::string signed_text;
        const char* error;
        const char* unsigned_text;
    } cases[] = {
        {"no separator", "Signed text has no ':' before its signature", ""},
        {"a:c:afbbdade7bfd37ba123ddafbae8d8887", "Signed text does not match its signature", "a:c"},
        {"a:b:AFBBDADE7BFD37BA123DDAFBAE8D8887", "Signed text does not match its signature", "a:b"},
        {"a:b:afbbdade7bfd37ba123ddafbae8d888",
         "Signed text ends in a signature that is not 32 characters long", "a:b"},
        {"a:b:", "Signed text ends in a signature that is not 32 characters long", "a:b"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(MessageCoder::CheckStringSignature(c.signed_text, text)) << c.signed_text;
        EXPECT_EQ(text, c.unsigned_text);
        try {
            MessageCoder::OpenSignedString(c.signed_text);
            ADD_FAILURE() << c.signed_text;
        } catch (const SignatureException& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

TEST_F(MessageCoderTest, HexKeys) {
    // Digits of either case are accepted, and each pair gives one byte with the high digit first.
    EXPECT_EQ(MessageCoder::ConvertHexStringToByteArray("0aFf10"), (Bytes{0x0a, 0xff, 0x10}));
    EXPECT_TRUE(MessageCoder::ConvertHexStringToByteArray("").empty());
    try {
        MessageCoder::ConvertHexStringToByteArray("abc");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "The binary key cannot have an odd number of digits: abc");
    }
    EXPECT_THROW(MessageCoder::ConvertHexStringToByteArray("0g"), std::invalid_argument);
    // A key must be exactly 32 hex digits. The cases are an empty key, one far too short, one that
    // is a single digit short and one of the right length with a bad last digit.
    for (const char* bad :
         {"", "0102", "000102030405060708090a0b0c0d0e0", "000102030405060708090a0b0c0d0e0g"}) {
        EXPECT_THROW(MessageCoder::SetAuthKey(bad), std::invalid_argument) << bad;
    }
    // A refused key leaves the one in force untouched, so checking has to finish before anything
    // is stored.
    EXPECT_EQ(MessageCoder::AuthKey(), kKey);
}

TEST_F(MessageCoderTest, KeyComesFromEnvironmentThenConfigurationThenDefault) {
    const std::string configured = "ffeeddccbbaa99887766554433221100";
    // A null and an empty configured key both mean that none was given and select the default. A
    // non-empty malformed one is an error, as the end of this test shows.
    EXPECT_EQ(MessageCoder::Configure(nullptr), MessageCoder::KeySource::Default);
    EXPECT_EQ(MessageCoder::AuthKey(), MessageCoder::DefaultAuthKey);
    EXPECT_EQ(MessageCoder::Configure(std::string()), MessageCoder::KeySource::Default);
    EXPECT_EQ(MessageCoder::Configure(configured), MessageCoder::KeySource::Configuration);
    EXPECT_EQ(MessageCoder::AuthKey(), configured);

    ::setenv(MessageCoder::AuthKeyVariable, "0123456789abcdef0123456789abcdef", 1);
    // The environment wins even though a valid configured key is passed in.
    EXPECT_EQ(MessageCoder::Configure(configured), MessageCoder::KeySource::Environment);
    EXPECT_EQ(MessageCoder::AuthKey(), "0123456789abcdef0123456789abcdef");

    // A malformed key is refused without showing it, and the key in force stays.
    const std::string secretish = "0123456789abcdef0123456789abcdeZ";
    ::setenv(MessageCoder::AuthKeyVariable, secretish.c_str(), 1);
    try {
        MessageCoder::Configure(configured);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()).find(secretish), std::string::npos);
        EXPECT_NE(std::string(e.what()).find(MessageCoder::AuthKeyVariable), std::string::npos);
    }
    ::unsetenv(MessageCoder::AuthKeyVariable);
    // The variable is gone by now, so this refusal concerns the configured value, and the key
    // taken earlier from the environment stays in force.
    EXPECT_THROW(MessageCoder::Configure(std::string("short")), std::invalid_argument);
    EXPECT_EQ(MessageCoder::AuthKey(), "0123456789abcdef0123456789abcdef");
}

TEST_F(MessageCoderTest, ConfigurationAsset) {
    EXPECT_EQ(SigningConfig::Apply(), MessageCoder::KeySource::Default);  // no engine, no asset
    engine::Engine::Options options;
    options.consoleToSpdlog = false;
    options.contentRoot = std::string(FOX_TEST_FIXTURES) + "/content";
    // From here on Apply can find the asset through the running engine; the call above had none
    // and fell back to the default.
    engine::Engine engine(options);
    EXPECT_EQ(SigningConfig::Apply(), MessageCoder::KeySource::Configuration);
    EXPECT_EQ(MessageCoder::AuthKey(), "00112233445566778899AABBCCDDEEFF");
    // Upper-case digits decode the same bytes, but the string signature hashes the text as written.
    auto upper = MessageCoder::AddSignature(Of("abc"));
    // Signed while the upper-case key is in force, then checked below under the lower-case
    // spelling of the same key.
    auto upper_text = MessageCoder::SignString(std::string("x"));
    MessageCoder::SetAuthKey("00112233445566778899aabbccddeeff");
    EXPECT_TRUE(MessageCoder::CheckSignature(upper));
    std::string text;
    EXPECT_FALSE(MessageCoder::CheckStringSignature(*upper_text, text));
}

// The back-end peer's program reads the asset's file, so that both sides of one content folder hold
// one key.
TEST_F(MessageCoderTest, AProgramWithoutAnEngineReadsTheAssetsFile) {
    // The process id keeps runs that share a temporary folder out of each other's files.
    const std::string folder = ::testing::TempDir() + "/signing-" + std::to_string(::getpid());
    std::filesystem::create_directories(folder);
    const std::string file = folder + "/SigningConfig.json";
    EXPECT_EQ(SigningConfigFile::Apply(file), MessageCoder::KeySource::Default);  // no file, no asset
    EXPECT_EQ(MessageCoder::AuthKey(), MessageCoder::DefaultAuthKey);
    // The temporary stream is closed at the end of this statement, so the text is on file before
    // Apply reads it.
    std::ofstream(file) << R"({"AuthKey": "ffeeddccbbaa99887766554433221100"})";
    EXPECT_EQ(SigningConfigFile::Apply(file), MessageCoder::KeySource::Configuration);
    EXPECT_EQ(MessageCoder::AuthKey(), "ffeeddccbbaa99887766554433221100");
    ::setenv(MessageCoder::AuthKeyVariable, "0123456789abcdef0123456789abcdef", 1);
    EXPECT_EQ(SigningConfigFile::Apply(file), MessageCoder::KeySource::Environment);
    ::unsetenv(MessageCoder::AuthKeyVariable);
    // The three cases fail at different stages: JSON that breaks off, a key that is not a string,
    // and a string that is too short to be a key. All must reach the caller as invalid_argument,
    // so a damaged file is not treated like a missing one.
    for (const char* broken : {R"({"AuthKey": "ffeeddcc)", R"({"AuthKey": 5})", R"({"AuthKey": "ffee"})"}) {
        std::ofstream(file, std::ios::trunc) << broken;
        EXPECT_THROW(SigningConfigFile::Apply(file), std::invalid_argument) << broken;
    }
    std::filesystem::remove_all(folder);
}

TEST_F(MessageCoderTest, ShippedAssetHoldsTheDefaultKey) {
    engine::Engine::Options options;
    options.consoleToSpdlog = false;
    options.contentRoot = std::string(FOX_SOURCE_DIR) + "/content";
    engine::Engine engine(options);
    // The key equals the built-in default, so only the reported source shows that it was read from
    // the asset.
    EXPECT_EQ(SigningConfig::Apply(), MessageCoder::KeySource::Configuration);
    EXPECT_EQ(MessageCoder::AuthKey(), MessageCoder::DefaultAuthKey);
}

TEST(MessagePackExtension, CloneIsIndependent) {
    auto request = std::make_shared<S::Request>();
    request->SessionId = 42;
    request->DefsRequest = std::make_shared<S::DefsRequest>();
    auto copy = MessagePackExtension::Clone(request);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, request);
    // Nested records are copied too. Sharing DefsRequest would let a change to the copy reach the
    // original.
    EXPECT_NE(copy->DefsRequest, request->DefsRequest);
    EXPECT_EQ(copy->SessionId, 42);
    // A member that was null stays null in the copy, and a null record clones to null.
    EXPECT_EQ(copy->InitRequest, nullptr);
    EXPECT_EQ(MessagePackExtension::Clone(std::shared_ptr<S::Request>()), nullptr);

    S::DefsData defs;
    defs.PageName->push_back("Items");
    // This form takes the record by value or reference and still returns a pointer. The source
    // list is cleared afterwards, so the name can only come from the copy's own list.
    auto defs_copy = MessagePackExtension::Clone(defs);
    defs.PageName->clear();
    EXPECT_EQ(defs_copy->PageName->at(0), "Items");
}

}  // namespace
}  // namespace fox::backend
