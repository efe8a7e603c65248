#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/SteppedGame.h"
#include "app/tests/PlayedMenu.h"
#include "backend/messaging/LocalizedMessage.h"
#include "backend/messaging/LocalizedMessageHelper.h"
#include "backend/requests/RequestQueue.h"
#include "backend/services/BackendMailingService.h"
#include "engine/log/CaptureLogSink.h"
#include "peers/backend/BackendPeer.h"

// In the played menu, a feature's subscription to a mail type receives what the back-end peer left
// for the player, and the peer hands it out once.
namespace fox::app {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace backend_mail_menu_tests {

// The played menu over a fresh folder (PlayedMenu.h).
using BackendMailMenu = testing::PlayedMenu;

class WelcomeGiftMail : public rt::Object {
    FOX_INLINE_CLASS(WelcomeGiftMail, "Tests.Mailing.WelcomeGiftMail", rt::Object)
public:
    std::string Item;
    void ReadJson(const nlohmann::json& json) { Item = json.at("Item").get<std::string>(); }
};

// A feature's reading of the back-end's localized messages: the message type is the short name.
class LocalizedMessage : public rt::Object {
    FOX_INLINE_CLASS(LocalizedMessage, "Tests.Mailing.LocalizedMessage", rt::Object)
public:
    std::shared_ptr<backend::LocalizedMessage> Message;
    void ReadJson(const nlohmann::json& json) { Message = backend::LocalizedMessage::FromJson(json.dump()); }
};

TEST_F(BackendMailMenu, AMessageLeftAtThePeerReachesTheMenusSubscriberOnce) {
    ASSERT_TRUE(StartMenu());
    SteppedGame& game = *run_;

    auto global = Global();
    auto mailing = global->Resolve<backend::BackendMailingService>();
    auto queue = global->Resolve<backend::RequestQueue>();
    ASSERT_TRUE(mailing && queue);
    peers::BackendPeer* peer = game.peers().backend();
    ASSERT_NE(peer, nullptr);
    const rt::Guid player = queue->PlayerId();
    // Mail for someone else stays theirs.
    const rt::Guid other = rt::Guid::NewGuid();
    peer->LeaveMail(other, "WelcomeGiftMail", R"({"Item":"NOT_YOURS"})");
    peer->LeaveMail(player, "WelcomeGiftMail", R"({"Item":"RIFLE_AR"})");
    peer->LeaveMail(player, "SomeoneElsesMail", R"({"Item":"x"})");

    std::vector<std::string> got;
    const auto id = mailing->Subscribe<WelcomeGiftMail>(
        [&](const std::shared_ptr<WelcomeGiftMail>& mail) { got.push_back(mail->Item); });
    for (double t = 0; t < 1.0 && got.empty(); t += 1.0 / 30.0) game.Frame();
    EXPECT_EQ(got, std::vector<std::string>{"RIFLE_AR"});
    EXPECT_EQ(peer->MailCount(player), 0u);
    EXPECT_EQ(peer->MailCount(other), 1u);
    EXPECT_TRUE(game.log().Contains("start checking for incoming mail"));

    // Asked again and again, the same message never comes twice.
    for (int frame = 0; frame < 60; ++frame) game.Frame();
    EXPECT_EQ(got.size(), 1u);
    mailing->Unsubscribe<WelcomeGiftMail>(id);
    EXPECT_TRUE(game.log().Contains("stop checking for incoming mail"));

    // A localized message as the back-end writes it into the inbox comes back the same message.
    backend::LocalizedMessage sent;
    sent.Id = 4021;
    auto text = std::make_shared<backend::LocalizedMessageText>();
    text->Locale = backend::MessageLanguage::English;
    text->Title = std::string("Welcome");
    sent.Message = std::vector<std::shared_ptr<backend::LocalizedMessageText>>{text};
    const auto record = backend::LocalizedMessageHelper::ToServerMessage(sent);
    peer->LeaveMail(player, *record->MessageType, std::string(record->Data->begin(), record->Data->end()));
    std::vector<std::shared_ptr<backend::LocalizedMessage>> messages;
    const auto localized = mailing->Subscribe<LocalizedMessage>(
        [&](const std::shared_ptr<LocalizedMessage>& mail) { messages.push_back(mail->Message); });
    for (double t = 0; t < 1.0 && messages.empty(); t += 1.0 / 30.0) game.Frame();
    ASSERT_EQ(messages.size(), 1u);
    ASSERT_TRUE(messages[0]);
    EXPECT_EQ(*messages[0], sent);
    ASSERT_TRUE(messages[0]->Message && messages[0]->Message->size() == 1u);
    EXPECT_EQ((*messages[0]->Message)[0]->Title, std::string("Welcome"));
    mailing->Unsubscribe<LocalizedMessage>(localized);
}

}  // namespace backend_mail_menu_tests
}  // namespace fox::app
