// The in-app web page on the manual clock: which addresses load, the loader
// while a page loads, the payment addresses and the "close" message that close
// it, and the settle request only a payment page makes when it closes.
#include "ShellFixture.h"
#include "shell/CommonWebView.h"

using namespace rummy;

namespace {

// Drives the page by calling its load and message handlers directly, so the tests need no network.
// settled counts the settle requests made through paymentClosed.
class CommonWebViewTest : public test::ShellFixture
{
protected:
    CommonWebView* page = nullptr;
    int settled = 0;

    void SetUp() override
    {
        ShellFixture::SetUp();
        page = new CommonWebView(frames.loop, *ui, ui.get());
        ui->registerScreen(page);
        page->paymentClosed = [this] { ++settled; };
    }
    // Goes through the same entry call as the app and lets 0.3 s of frames pass, so the page is up
    // before a test acts on it.
    void open(const QString& title, const QString& url)
    {
        page->WebViewPanelViewEntryEffect(title, QUrl(url));
        frames.advance(0.3);
    }
};

// Plain http passes only for loopback, by number or by name, and https still needs a host. The
// certificate exception is narrower than the right to load: a public https page may load but gets
// no exception.
TEST(CommonWebViewRules, OnlyHttpsPagesLoadOrHttpOnLoopback)
{
    struct Case { const char* url; bool loads; };
    const Case cases[] = {
        {"https://pay.example.com/checkout?id=1", true},
        {"http://127.0.0.1:8080/help/mobile", true},
        {"http://localhost/help", true},
        {"http://pay.example.com/checkout", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommonWebView::mayLoad(QUrl(QString::fromLatin1(c.url))), c.loads) << c.url;
    EXPECT_TRUE(CommonWebView::trustsCertificateOf(QUrl("https://127.0.0.1:4433/help/mobile")));
    EXPECT_FALSE(CommonWebView::trustsCertificateOf(QUrl("https://pay.example.com/")));
}

TEST_F(CommonWebViewTest, APageShowsWithItsLoaderUntilItHasLoaded)
{
    open("How to Play", "https://127.0.0.1:4433/help/mobile");
    EXPECT_TRUE(showing(Screens::commonWebView));
    EXPECT_EQ(page->titleText(), QStringLiteral("How to Play"));
    EXPECT_TRUE(ui->isLoaderShowing());
    // The loader was still showing after 0.3 s, so it is this call, not the passing of time, that
    // takes it away.
    page->pageFinished(200, QUrl("https://127.0.0.1:4433/help/mobile"));
    EXPECT_FALSE(ui->isLoaderShowing());
    EXPECT_TRUE(page->errorText().isEmpty());
    EXPECT_TRUE(showing(Screens::commonWebView));
}

TEST_F(CommonWebViewTest, APageThatFailsShowsWhyWithBackInsteadOfTheLoader)
{
    struct Case { int status; const char* says; };
    // An HTTP status is quoted in the text, while status 0 gives a message about the connection
    // instead.
    const Case cases[] = {{404, "error 404"}, {0, "connection"}};
    for (const Case& c : cases) {
        open("Deposit", "https://127.0.0.1:4433/payment/page?payment_id=1");
        page->pageFailed(c.status, QUrl("https://127.0.0.1:4433/payment/page?payment_id=1"), QStringLiteral("refused"));
        EXPECT_FALSE(ui->isLoaderShowing()) << c.status;
        EXPECT_TRUE(page->errorText().contains(QLatin1String(c.says))) << page->errorText().toStdString();
        EXPECT_TRUE(showing(Screens::commonWebView)) << "the page stays until Back";
        page->backBtn();
        frames.advance(0.7);
        // Closing must clear the error, or the next page opened would start with the old text.
        EXPECT_TRUE(page->errorText().isEmpty());
    }
    // settled is not reset between the two passes, so 2 means one request for each closed page.
    EXPECT_EQ(settled, 2) << "closing a payment page settles it, loaded or not";
}

TEST_F(CommonWebViewTest, ClosingTheHelpPageSettlesNothing)
{
    open("How to Play", "https://127.0.0.1:4433/help/mobile");
    page->backBtn();
    // Checked before any frame runs: the address is emptied inside backBtn, while the screen
    // itself needs the 0.7 s below to leave.
    EXPECT_TRUE(page->url().isEmpty()) << "the web view goes at once";
    frames.advance(0.7);
    EXPECT_FALSE(showing(Screens::commonWebView));
    EXPECT_EQ(settled, 0);
}

TEST_F(CommonWebViewTest, APaymentPageClosesOnItsResultAddressAndIsSettledOnce)
{
    struct Case { const char* title; const char* landing; int settles; };
    const Case cases[] = {
        {"Deposit", "https://pay.example.com/payment_success?order=7", 1},
        {"Purchase Coins", "https://pay.example.com/payment_failed", 1},
    };
    for (const Case& c : cases) {
        // Reset for each row, so each expected count stands for one payment page alone.
        settled = 0;
        open(c.title, "https://pay.example.com/checkout");
        page->pageFinished(200, QUrl("https://pay.example.com/checkout"));
        EXPECT_TRUE(showing(Screens::commonWebView)) << "the provider's own pages stay";
        page->pageFinished(200, QUrl(QString::fromLatin1(c.landing)));
        // The result address has already started the close. If this tap started another, settled
        // would be 2 instead of 1.
        page->backBtn(); // a late back tap closes nothing twice
        frames.advance(0.7);
        EXPECT_FALSE(showing(Screens::commonWebView)) << c.landing;
        EXPECT_EQ(settled, c.settles) << c.landing;
    }
}

TEST_F(CommonWebViewTest, ThePagesCloseMessageClosesIt)
{
    open("Deposit", "https://pay.example.com/checkout");
    // Same origin as the page that was opened, though another path: origin is what counts for the
    // message, and only the text "close" acts.
    const QUrl own("https://pay.example.com/thanks");
    page->pageMessage(QStringLiteral("other"), own);
    EXPECT_TRUE(showing(Screens::commonWebView));
    page->pageMessage(QStringLiteral("close"), own);
    frames.advance(0.7);
    EXPECT_FALSE(showing(Screens::commonWebView));
    EXPECT_EQ(settled, 1);
}

TEST_F(CommonWebViewTest, APageOfAnotherOriginNeitherClosesItNorSettles)
{
    open("Deposit", "https://127.0.0.1:4433/payment/page?payment_id=9");
    // The first address has another host, the second differs only in its port (4434 for 4433) and
    // the third only in its scheme. Each is tried both as a result address and as the sender of
    // "close".
    const char* strangers[] = {"https://evil.example.com/payment_success", "https://127.0.0.1:4434/payment_success",
                               "http://127.0.0.1:4433/payment_failed"};
    for (const char* address : strangers) {
        page->pageFinished(200, QUrl(QString::fromLatin1(address)));
        page->pageMessage(QStringLiteral("close"), QUrl(QString::fromLatin1(address)));
        EXPECT_TRUE(showing(Screens::commonWebView)) << address;
    }
    // A close takes time to finish, so the page is checked again once a wrongly started one would
    // have ended.
    frames.advance(0.7);
    EXPECT_TRUE(showing(Screens::commonWebView));
    EXPECT_EQ(settled, 0);
    // The same kind of address from the page's own origin does close it, so the refusals above are
    // due to the origin and not to the path.
    page->pageFinished(200, QUrl("https://127.0.0.1:4433/payment_success?payment_id=9"));
    frames.advance(0.7);
    EXPECT_FALSE(showing(Screens::commonWebView));
    EXPECT_EQ(settled, 1);
}

TEST_F(CommonWebViewTest, AnAddressThatMayNotLoadOpensNothing)
{
    // Called directly, since a refused address shows no page: the user gets an alert, and no
    // address is left in the web view.
    page->WebViewPanelViewEntryEffect(QStringLiteral("Deposit"), QUrl(QStringLiteral("http://pay.example.com/")));
    frames.advance(0.3);
    EXPECT_FALSE(showing(Screens::commonWebView));
    EXPECT_TRUE(page->url().isEmpty());
    EXPECT_TRUE(ui->isAlertShowing());
}

} // namespace
