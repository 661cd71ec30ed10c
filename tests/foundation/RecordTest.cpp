#include "foundation/CardModel.h"
#include "foundation/JsonHelper.h"
#include "foundation/PlayerModel.h"
#include "foundation/Response.h"

#include <gtest/gtest.h>

using namespace rummy;

TEST(Record, ReadsEnvelopeWithUser)
{
    auto r = json::parse<Response<UserModel>>(R"({"status":"valid","data":{"unique_name":"a","wallet":{"cash":12.5}}})");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->isValid());
    EXPECT_EQ(r->data.unique_name, "a");
    EXPECT_DOUBLE_EQ(r->data.wallet.cash, 12.5);
}

TEST(Record, WritesCardCompact)
{
    CardModel c;
    c.id = 3;
    c.suit = "HEART";
    EXPECT_EQ(Utils::JsonHelper::ToJson(QList<CardModel>{c}),
              R"([{"id":3,"suit":"HEART","rank":0,"groupId":0,"cutJoker":false,"openDeck":false,"suitReArrange":""}])");
}
