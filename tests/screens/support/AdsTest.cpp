// The banner strip on the manual clock against a loopback web API: three ads load
// one after another 0.2 s apart, the strip advances every gap, and a tapped banner
// opens only a web link.
#include "tests/screens/account/WalletFixture.h"

#include "shell/AdsManager.h"

#include <QBuffer>

using namespace rummy;

namespace {

QByteArray png(QColor colour)
{
    QImage image(64, 16, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

using AdsTest = test::WalletFixture;

TEST_F(AdsTest, BannersLoadInTurnAdvanceAndOpenTheirLinks)
{
    registerScreens({});
    const QString o = server.origin();
    const QString reply = QString::fromLatin1(R"({"status":"valid","message":"Ads","data":[)"
                                              R"({"id":"1","image":"%1ads/1.png","link":"%1promo/1"},)"
                                              R"x({"id":"2","image":"%1ads/2.png","link":"javascript:alert(1)"},)x"
                                              R"({"id":"3","image":"%1ads/3.png","link":"%1promo/3"}]})");
    server.route("api/ads", reply.arg(o).toUtf8());
    for (int i = 1; i <= 3; ++i)
        server.route(QByteArray("ads/") + QByteArray::number(i) + ".png", test::CannedReply{200, png(Qt::red), "image/png"});
    AdsManager ads(frames.loop, *api, *pictures, &device);
    ads.AutoScrollTimeGap = 3.0;
    ads.Start();
    ASSERT_TRUE(pump([&] { return ads.banners().size() == 1; }));
    const double first = frames.clock.now();
    ASSERT_TRUE(pump([&] { return ads.banners().size() == 3; }));
    EXPECT_GE(frames.clock.now() - first, 0.39) << "each next download waits 0.2 s";
    EXPECT_EQ(server.requestsTo("/api/ads").first().formValue(QStringLiteral("display_in")), QStringLiteral("Mobile App"));
    const int at = ads.current();
    frames.advance(3.9); // the first gap was set when the strip was made (4 s)
    EXPECT_EQ(ads.current(), (at + 1) % 3);
    frames.advance(3.1);
    EXPECT_EQ(ads.current(), (at + 2) % 3) << "then every gap";
    ads.setRunning(false); // the lobby hidden under the game room
    frames.advance(7);
    EXPECT_EQ(ads.current(), (at + 2) % 3) << "no slide while hidden";
    ads.setRunning(true);
    frames.advance(3.1);
    EXPECT_EQ(ads.current(), at) << "and on again once shown";
    ads.openBanner(0);
    ads.openBanner(1);
    EXPECT_EQ(device.browsed, QList<QUrl>{QUrl(o + "promo/1")}) << "a script link opens nothing";
}

} // namespace
