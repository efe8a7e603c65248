#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "peers/bundles/BundleServerPeer.h"
#include "peers/tests/bundles/BundleTestSupport.h"
#include "peers/tests/http/RawConnection.h"

namespace fox::peers {
namespace {

using http::testing::RawConnection;
using http::testing::RawReply;
using http::testing::RepliesIn;

class BundleServerPeerTest : public ::testing::Test {
protected:
    BundleServerPeerTest() : peer(Options()) { peer.Start(); }
    BundleServerPeer::Options Options() {
        BundleServerPeer::Options options;
        options.root = bundles.root();
        return options;
    }
    // One request as sent, its reply as read (status 0 when the connection closed without one).
    RawReply Ask(const std::string& target, const std::string& method = "GET") {
        RawConnection client(peer.port());
        client.Send(method + " " + target + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
        const auto replies = RepliesIn(client.ReadToEnd());
        return replies.empty() ? RawReply{} : replies[0];
    }

    testing::PackedBundles bundles;
    BundleServerPeer peer;
};

TEST_F(BundleServerPeerTest, TheManifestAtThePlatformsNameAndBundlesAtTheirNames) {
    const std::string manifest = bundles.Bytes(BundleServerPeer::kManifestFile);
    ASSERT_FALSE(manifest.empty());
    for (const char* target : {"/Bundles//1/", "/Bundles/Android/1/Android", "/Bundles/iOS/1/iOS"}) {
        const RawReply reply = Ask(target);
        EXPECT_EQ(reply.status, 200) << target;
        EXPECT_EQ(reply.body, manifest) << target;
    }
    const RawReply knife = Ask("/Bundles/Android/1/t_knife");
    EXPECT_EQ(knife.status, 200);
    EXPECT_EQ(knife.body, bundles.Bytes("t_knife"));
    EXPECT_NE(knife.head.find("Content-Length: " + std::to_string(knife.body.size())), std::string::npos);
    EXPECT_NE(knife.head.find("Content-Type: application/octet-stream"), std::string::npos);
    EXPECT_EQ(peer.requestCount(), 4u);
    EXPECT_EQ(peer.requests().back().target, "/Bundles/Android/1/t_knife");
    EXPECT_EQ(peer.requests().back().status, 200);
}

TEST_F(BundleServerPeerTest, WhatItRefuses) {
    std::filesystem::create_symlink("/etc", bundles.folder / "1" / "escape");
    const struct {
        std::string target;
        std::string method;
        int status;
    } cases[] = {
        {"/Bundles//1/t_knife", "POST", 405},     {"/Bundles//1/t_knife", "HEAD", 405},
        {"/Bundles//1/../1/t_knife", "GET", 400}, {"/Bundles//1/%2e%2e/t_knife", "GET", 400},
        {"/Bundles//1/%2E", "GET", 400},          {"/Bundles//1/t%5fknife", "GET", 400},
        {"/Bundles//1/a\\b", "GET", 400},         {std::string("/Bundles//1/t_knife\0x", 21), "GET", 400},
        {"/Bundles//./t_knife", "GET", 400},      {"/Bundles//1/escape", "GET", 400},
        {"/Bundles//1/T_Knife", "GET", 404},      {"/Bundles//1/absent", "GET", 404},
        {"/Bundles//2/t_knife", "GET", 404},      {"/Bundles/Linux/1/t_knife", "GET", 404},
        {"/Bundles//1/Android", "GET", 404},      {"/Bundles//1", "GET", 404},
        {"/Other//1/t_knife", "GET", 404},        {"/Bundles//1/t_knife/x", "GET", 404},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ask(c.target, c.method).status, c.status) << c.method << " " << c.target;
}

TEST_F(BundleServerPeerTest, FaultsHitTheirFileTheirNumberOfTimes) {
    using Kind = BundleServerPeer::Fault::Kind;
    const std::string knife = bundles.Bytes("t_knife");
    peer.AddFault(BundleServerPeer::Fault::Of(Kind::NotFound, "t_knife"));
    peer.AddFault(BundleServerPeer::Fault::Of(Kind::ServerError, BundleServerPeer::kManifestFile, 2));
    EXPECT_EQ(Ask("/Bundles//1/t_rifle").status, 200);
    EXPECT_EQ(Ask("/Bundles//1/t_knife").status, 404);
    EXPECT_EQ(Ask("/Bundles//1/t_knife").status, 200);
    EXPECT_EQ(Ask("/Bundles//1/").status, 500);
    EXPECT_EQ(Ask("/Bundles/iOS/1/iOS").status, 500);
    EXPECT_EQ(Ask("/Bundles//1/").status, 200);

    peer.AddFault(BundleServerPeer::Fault::Of(Kind::Refuse));
    EXPECT_EQ(Ask("/Bundles//1/t_knife").status, 0);

    peer.AddFault(BundleServerPeer::Fault::Of(Kind::WrongBytes, "t_knife"));
    const RawReply wrong = Ask("/Bundles//1/t_knife");
    EXPECT_EQ(wrong.status, 200);
    EXPECT_EQ(wrong.body.size(), knife.size());
    EXPECT_NE(wrong.body, knife);

    peer.AddFault(BundleServerPeer::Fault::Of(Kind::Truncated, "t_knife"));
    {
        RawConnection client(peer.port());
        client.Send("GET /Bundles//1/t_knife HTTP/1.1\r\nHost: x\r\n\r\n");
        const std::string bytes = client.ReadToEnd();
        EXPECT_NE(bytes.find("Content-Length: " + std::to_string(knife.size())), std::string::npos);
        EXPECT_EQ(bytes.size() - (bytes.find("\r\n\r\n") + 4), knife.size() / 2);
        EXPECT_TRUE(RepliesIn(bytes).empty());
    }

    auto stall = BundleServerPeer::Fault::Of(Kind::Stall, "t_knife");
    peer.AddFault(stall);
    RawConnection held(peer.port());
    held.Send("GET /Bundles//1/t_knife HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    ASSERT_TRUE(http::testing::WaitFor([&] { return peer.stalled() == 1; }));
    EXPECT_TRUE(held.received().empty());
    EXPECT_EQ(Ask("/Bundles//1/t_rifle").status, 200);  // the others are still served
    peer.ReleaseStalled();
    const auto replies = RepliesIn(held.ReadToEnd());
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].body, knife);
}

}  // namespace
}  // namespace fox::peers
