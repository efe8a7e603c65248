/*
 * Checks the Ed25519 key pair types against a published test vector, and the reader that finds
 * those keys in an environment variable or a JSON asset. The same known pair runs through both
 * halves: first as hex text turned into keys that sign and verify, then as the content of the
 * asset. Error texts are checked as well, since a refused key must not show up in them.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "peers/link/MatchReportKeyFile.h"
#include "peers/link/PeerSigningKey.h"

namespace fox::peers::link {
namespace {

// RFC 8032, section 7.1, test 1: the empty message.
constexpr const char* kPrivate = "9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60";
constexpr const char* kPublic = "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a";
constexpr const char* kSignature =
    "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f"
    "0595bbe24655141438e7a100b";

// Lowercase, high half of the byte first, to compare with kSignature: 0xe5 becomes "e5".
std::string Hex(const rt::Bytes& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (std::uint8_t b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

// Ed25519 signatures are deterministic, so the result can be compared with a fixed text.
TEST(PeerKey, SignsAndChecksAsEd25519Does) {
    const PeerSigningKey key = PeerSigningKey::FromHex(kPrivate);
    EXPECT_EQ(key.Public().Hex(), kPublic);
    const rt::Bytes signature = key.Sign({});
    EXPECT_EQ(Hex(signature), kSignature);
    const PeerVerifyKey check = PeerVerifyKey::FromHex(kPublic);
    EXPECT_TRUE(check.Verify({}, signature));

    const rt::Bytes message{1, 2, 3};
    rt::Bytes signed3 = key.Sign(message);
    EXPECT_TRUE(check.Verify(message, signed3));
    EXPECT_FALSE(check.Verify(rt::Bytes{1, 2, 4}, signed3));
    EXPECT_FALSE(PeerSigningKey::Generate().Public().Verify(message, signed3));
    // One flipped bit is enough to fail the check; a signature of 63 bytes instead of 64 gives
    // false too, not an exception.
    signed3[10] ^= 1;
    EXPECT_FALSE(check.Verify(message, signed3));
    EXPECT_FALSE(check.Verify(message, rt::Bytes(63, 0)));
}

// A malformed key is refused without its text in the error.
TEST(PeerKey, RefusesMalformedKeysWithoutQuotingThem) {
    // One digit short, one too long, a character that is not hexadecimal, and nothing at all.
    for (const std::string& bad : {std::string(kPrivate).substr(1), std::string(kPrivate) + "0",
                                   std::string(kPrivate).replace(5, 1, "g"), std::string()}) {
        for (const bool isPrivate : {true, false}) {
            try {
                if (isPrivate)
                    PeerSigningKey::FromHex(bad);
                else
                    PeerVerifyKey::FromHex(bad);
                ADD_FAILURE() << bad;
            } catch (const std::invalid_argument& e) {
                // Looks for the first eight characters of the bad key in the message. An empty
                // text is found at position 0 of any string, hence the separate expectation for
                // it.
                EXPECT_EQ(std::string(e.what()).find(bad.substr(0, 8)), bad.empty() ? 0u : std::string::npos)
                    << e.what();
            }
        }
    }
}

// Each standalone peer reads its half: the variable first, else the content's asset.
TEST(MatchReportKeyFile, TheVariableWinsOverTheAssetAndEachPeerReadsItsHalf) {
    // The process id keeps test processes running side by side out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / ("match-report-key-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const std::string content = folder.string();
    ::unsetenv(MatchReportKeyFile::Variable);
    // With neither variable nor asset the result is empty rather than an error.
    EXPECT_FALSE(MatchReportKeyFile::ReadSigningKey(content));
    EXPECT_FALSE(MatchReportKeyFile::ReadVerifyKey(content));

    std::filesystem::create_directories(folder / "Config");
    const auto asset = folder / MatchReportKeyFile::Asset;
    // The temporary stream closes at the end of the statement, so the asset is fully written
    // before it is read. The folder must exist first, as a stream creates none.
    std::ofstream(asset) << R"({"PrivateKey": ")" << kPrivate << R"(", "PublicKey": ")" << kPublic << R"("})";
    ASSERT_TRUE(MatchReportKeyFile::ReadSigningKey(content));
    EXPECT_EQ(MatchReportKeyFile::ReadSigningKey(content)->Public().Hex(), kPublic);
    EXPECT_EQ(MatchReportKeyFile::ReadVerifyKey(content)->Hex(), kPublic);

    const PeerSigningKey other = PeerSigningKey::Generate();
    ::setenv(MatchReportKeyFile::Variable, other.Public().Hex().c_str(), 1);
    // The asset still holds kPublic here, so getting the other key proves that the variable goes
    // first.
    EXPECT_EQ(MatchReportKeyFile::ReadVerifyKey(content)->Hex(), other.Public().Hex());
    ::unsetenv(MatchReportKeyFile::Variable);

    // Broken JSON around the key: the error names the file, never the key.
    std::ofstream(asset, std::ios::trunc) << R"({"PrivateKey": ")" << kPrivate << R"(" oops)";
    try {
        MatchReportKeyFile::ReadSigningKey(content);
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("MatchReportKey.json"), std::string::npos);
        EXPECT_EQ(std::string(e.what()).find("9d61b19d"), std::string::npos) << e.what();
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace fox::peers::link
