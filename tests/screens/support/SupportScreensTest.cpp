// Notifications, information pages, the contact form and refer-a-friend on the
// manual clock against a loopback web API: line breaks as blanks, every tap on
// mark-as-read sent, a refused list alerting with no slide-in, the old page text
// kept until the new one arrives, what the contact form sends, and the copied code.
#include "tests/screens/account/WalletFixture.h"

#include "foundation/CacheMemory.h"
#include "platform/device/ShareSheet.h"
#include "screens/support/ContactUsForm.h"
#include "screens/support/InquiryFormView.h"
#include "screens/support/NotificationPanel.h"
#include "screens/support/ReadOnlyPanel.h"
#include "screens/support/ReferFriendPanel.h"
#include "screens/support/ReportAProblempanel.h"
#include "shell/ShareMessage.h"

using namespace rummy;

namespace {

using SupportTest = test::WalletFixture;
using test::CannedReply;

// Plays whole user journeys: a test sets canned replies on the loopback server, shows a screen,
// presses its buttons, then checks the alert, the screen's state and the requests that arrived.
// Fixtures for single screens extend the wallet fixture, which brings the clock, UI manager, API
// and server, so its SetUp() has to run first. Replies travel over a real connection, so tests
// wait with pump() for a condition or settle() when nothing visible will happen, and use advance()
// for pure animation time. Routes must be set before the action that calls them.
class NotificationsTest : public test::WalletFixture
{
protected:
    NotificationPanel* panel = nullptr;
    void SetUp() override
    {
        // Creates the UI manager, the loop and the server that the lines below use.
        WalletFixture::SetUp();
        panel = new NotificationPanel(frames.loop, *ui, ui.get());
        registerScreens({panel});
        // Set for every test here, so a tap on a message gets a valid answer without each test
        // adding the route.
        server.route("api/notifications/mark_as_read", R"({"status":"valid","message":"Marked as read."})");
    }
};

TEST_F(NotificationsTest, MessagesShowOnOneLineAndEveryTapIsSent)
{
    // The first text holds both kinds of line break, and only the first message is unread, so the
    // unread count must start at 1.
    server.route("api/notifications", R"({"status":"valid","message":"Notifications","data":[
        {"id":"7","subject":"Bonus","message":"Your bonus\nis\r\nready","notification_status":"unread"},
        {"id":"8","subject":"Hi","message":"Welcome","notification_status":"read"}]})");
    panel->Show();
    ASSERT_TRUE(pump([&] { return panel->fetched(); }));
    ASSERT_EQ(panel->slots_().size(), 2);
    // Each break character turns into one blank: "\n" gives a single blank before "is", while
    // "\r\n" gives two before "ready".
    EXPECT_EQ(panel->slots_()[0].messageText, QStringLiteral("Your bonus is  ready"));
    EXPECT_EQ(panel->unreadCount(), 1);
    frames.advance(0.5);
    // An x of 0 is the panel's place on screen; any other value means it is still off to the side.
    EXPECT_EQ(panel->slidingEffect()->property("x").toDouble(), 0.0) << "a listed panel slides in";
    // The same message is tapped twice. Both taps reach the server, yet the unread count goes from
    // 1 to 0 and stays there.
    panel->MakeNotificationReadable(QStringLiteral("7"));
    panel->MakeNotificationReadable(QStringLiteral("7"));
    ASSERT_TRUE(pump([&] { return server.requestsTo("/api/notifications/mark_as_read").size() == 2; }));
    EXPECT_EQ(server.requestsTo("/api/notifications/mark_as_read").first().formValue(QStringLiteral("id")), QStringLiteral("7"));
    EXPECT_EQ(panel->unreadCount(), 0);
    EXPECT_EQ(panel->slots_().size(), 2) << "a read row stays";
    panel->backBtn();
    frames.advance(0.8);
    EXPECT_TRUE(panel->slots_().isEmpty());
}

TEST_F(NotificationsTest, ARefusedListAlertsAndThePanelDoesNotSlideIn)
{
    server.route("api/notifications", R"({"status":"invalid","message":"Please sign in again"})");
    panel->Show();
    ASSERT_TRUE(pump([&] { return ui->isAlertShowing(); }));
    EXPECT_EQ(alertText(), QStringLiteral("Please sign in again"));
    // Gives a slide-in more than enough time to finish, so an x still away from 0 means that none
    // was started.
    frames.advance(0.8);
    EXPECT_NE(panel->slidingEffect()->property("x").toDouble(), 0.0);
    EXPECT_TRUE(panel->showing()) << "Back still closes it";
    dismissAlert();
    panel->backBtn();
    frames.advance(0.8);
    EXPECT_FALSE(panel->showing());
}

TEST_F(NotificationsTest, AnEmptyListSlidesInEmpty)
{
    // A valid reply with an empty list is not a refusal: the panel counts as fetched and slides in
    // as usual.
    server.route("api/notifications", R"({"status":"valid","message":"No notifications yet.","data":[]})");
    panel->Show();
    ASSERT_TRUE(pump([&] { return panel->fetched(); }));
    frames.advance(0.5);
    EXPECT_TRUE(panel->slots_().isEmpty());
    EXPECT_EQ(panel->slidingEffect()->property("x").toDouble(), 0.0);
}

TEST_F(SupportTest, AnInformationPageKeepsTheOldTextUntilTheNewOneArrives)
{
    auto* pages = new ReadOnlyPanel(frames.loop, ui.get());
    registerScreens({pages});
    server.route("api/cms_pages/terms_and_conditions",
                 R"({"status":"valid","message":"ok","data":{"title":"T","message":"m","html_content":{"title":"T","description":"<p>Terms</p>","plain_description":"Terms text"}}})");
    server.route("api/cms_pages/about_us", R"({"status":"invalid","message":"not now"})");
    pages->Show();
    pages->SetTermsConditionsText();
    ASSERT_TRUE(pump([&] { return pages->DescriptionText() == QLatin1String("Terms text"); }));
    // Asked while the terms are on screen. The title is changed by the call itself, the
    // description only by a valid reply.
    pages->SetAboutUsText();
    EXPECT_EQ(pages->TitleText(), QStringLiteral("About us")) << "the title changes at once";
    EXPECT_EQ(pages->DescriptionText(), QStringLiteral("Terms text"));
    // First waits until the request has arrived, then settle() lets the answer be handled. Without
    // the second wait, the unchanged text would prove nothing, as the refusal might still be on
    // its way.
    ASSERT_TRUE(pump([&] { return server.requestsTo("/api/cms_pages/about_us").size() == 1; }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(pages->DescriptionText(), QStringLiteral("Terms text")) << "a refused page changes nothing";
    EXPECT_FALSE(ui->isAlertShowing());
    EXPECT_EQ(server.requestsTo("/api/cms_pages/about_us").first().method, QByteArray("GET"));
}

TEST_F(SupportTest, TheContactFormRefusesOnlyAnEmptyMessage)
{
    auto* form = new ContactUsForm(frames.loop, *ui, ui.get());
    // The form does not know the API; it calls whatever is plugged in here, so the test joins the
    // two.
    form->contact = [this](QString category, QString message) { return api->ContactUsForm(category, message); };
    registerScreens({form});
    server.route("api/contact", R"({"status":"valid","message":"Thank you!"})");
    show(*form);
    // The message is still empty, so this stops at the form's own alert, with no loader and no
    // request.
    form->SubmitBtn();
    EXPECT_EQ(alertText(), ContactUsForm::emptyMessage);
    dismissAlert();
    form->setCategoryText(QStringLiteral("Withdrawal"));
    // Three blanks are not an empty message. They are neither trimmed nor refused, and the server
    // gets them unchanged.
    form->setMessageField(QStringLiteral("   "));
    form->SubmitBtn();
    EXPECT_EQ(ui->loader().infoText(), QStringLiteral("Submitting..."));
    ASSERT_TRUE(pump([&] { return ui->isAlertShowing(); }));
    EXPECT_EQ(alertText(), QStringLiteral("Thank you!"));
    EXPECT_FALSE(ui->isLoaderShowing());
    const auto sent = server.requestsTo("/api/contact").value(0);
    EXPECT_EQ(sent.formValue(QStringLiteral("category")), QStringLiteral("Withdrawal"));
    EXPECT_EQ(sent.formValue(QStringLiteral("message")), QStringLiteral("   ")) << "spaces are a message";
    // A valid answer leaves the form open with its text; only Back empties it.
    EXPECT_TRUE(form->showing());
    EXPECT_EQ(form->messageField(), QStringLiteral("   "));
    form->backBtn();
    EXPECT_TRUE(form->messageField().isEmpty()) << "Back empties the message";
}

// Takes the place of the platform's share sheet and keeps what it was given in lists, so a test
// can check the text and the number of calls together.
class RecordingShare : public ShareSheet
{
public:
    void copyText(const QString& text) override { copied << text; }
    bool shareText(const QString& text) override
    {
        shared << text;
        return true;
    }
    // Notes the subject and chooser title joined by a bar, then passes the text to the shorter
    // overload, so shared holds it whichever overload was called.
    bool shareText(const QString& text, const QString& subject, const QString& chooserTitle) override
    {
        subjects << subject + QLatin1Char('|') + chooserTitle;
        return shareText(text);
    }
    QStringList copied, shared, subjects;
};

TEST_F(SupportTest, ReferAFriendCopiesTheCodeAndSharesTheServersInvitation)
{
    RecordingShare share;
    auto* refer = new ReferFriendPanel(frames.loop, share, ui.get());
    refer->messageToSend = [this] { return api->MessageToSend(); };
    registerScreens({refer});
    // Stored before the panel is shown, since the panel shows the code and the invitation includes
    // it.
    StoredSettingsManager::SetReferralCode(QStringLiteral("RAVI42"));
    server.route("api/refer_friend/info", R"({"status":"valid","message":"Join me at the rummy table!"})");
    show(*refer);
    EXPECT_EQ(refer->refferalCode(), QStringLiteral("RAVI42"));
    // Showing the panel fetches the invitation with no visible sign of it, so the test waits for
    // the traffic to end before it reads the cache.
    ASSERT_TRUE(settle());
    // The cached invitation is the server's sentence, a blank and a line break, then the sign-up
    // hint ending in the stored code.
    EXPECT_EQ(CacheMemory::ReferAFriend,
              QStringLiteral("Join me at the rummy table! \nWhile SignUp, don't forget to enter referral code - RAVI42"));
    refer->copyReferCodeBtn();
    EXPECT_EQ(share.copied, QStringList{QStringLiteral("RAVI42")});
    EXPECT_EQ(refer->notice()->text(), QStringLiteral("Copied Code!"));
    frames.advance(1.1);
    EXPECT_FALSE(refer->notice()->showing()) << "for a second";
    refer->referFriend();
    EXPECT_TRUE(share.shared.isEmpty()) << "the sheet opens after the tap's frame";
    // The tap only schedules the share; it is carried out in the frames that follow.
    frames.step(2);
    EXPECT_EQ(share.shared, QStringList{CacheMemory::ReferAFriend});
    EXPECT_EQ(share.subjects, QStringList{QStringLiteral("Tavrenko|Share Via")});
}

} // namespace

namespace {

class InquiryTest : public test::WalletFixture
{
protected:
    InquiryFormView* form = nullptr;
    void SetUp() override
    {
        WalletFixture::SetUp();
        // Takes a copy of the current settings, changes the captcha and puts the copy back as
        // current. This is done before the form is built, so the form finds the value whenever it
        // reads it.
        DeploymentSettings settings = DeploymentSettings::current();
        settings.captcha = QStringLiteral("abcdefghijklmnopqr");
        DeploymentSettings::setCurrent(settings);
        form = new InquiryFormView(frames.loop, *ui, ui.get());
        registerScreens({form});
        show(*form);
    }
};

TEST_F(InquiryTest, NumbersAndTheAddressAreCheckedBeforeAnythingIsSent)
{
    struct Case { const char* mobile; const char* whatsApp; const char* email; QString alert; };
    // One bad field per case, the others being valid: nine digits in the mobile number, five in
    // the WhatsApp number, and an address without "@". Both numbers share one alert text.
    const Case cases[] = {
        {"987654321", "9876543210", "a@b.in", QStringLiteral("Please Enter valid Phone No ")},
        {"9876543210", "98765", "a@b.in", QStringLiteral("Please Enter valid Phone No ")},
        {"9876543210", "9876543210", "ab.in", QStringLiteral("Please Enter valid Email Address ")},
    };
    for (const Case& c : cases) {
        form->setFields(QStringLiteral("Ravi"), QString::fromLatin1(c.mobile), QString::fromLatin1(c.whatsApp),
                        QString::fromLatin1(c.email), {});
        form->OnSubmit();
        EXPECT_EQ(alertText(), c.alert) << c.mobile << " " << c.email;
        dismissAlert();
    }
    // A request could still be under way when the alert shows, so the count is taken only after
    // everything has settled.
    ASSERT_TRUE(settle());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(InquiryTest, TheFormTravelsWithTheCaptchaToThePathEndingInABlank)
{
    // The path ends in an encoded blank, "%20". It is part of the address the form uses, so a
    // route without it would not be matched.
    server.route("api/submit_get_quote_request%20", R"({"status":"valid","message":"We will call you."})");
    // The mobile number is written with a dash and still passes the check that refused nine digits
    // above.
    form->setFields(QStringLiteral("Ravi"), QStringLiteral("98765-43210"), QStringLiteral("9876543210"), QStringLiteral("r@x.in"),
                    QStringLiteral("Six tables"));
    // Budgets are chosen by position, counted from 0, but the text of the third entry is what gets
    // sent.
    form->SelectBudget(2);
    form->OnSubmit();
    ASSERT_TRUE(pump([&] { return ui->isAlertShowing(); }));
    EXPECT_EQ(alertText(), QStringLiteral("We will call you."));
    ASSERT_EQ(server.requests().size(), 1);
    const auto sent = server.requests().first();
    EXPECT_EQ(sent.target, QByteArray("/api/submit_get_quote_request%20"));
    // Compares the names as an ordered list, so a field that is added, dropped or moved fails
    // here. The captcha comes from the settings, not from setFields().
    EXPECT_EQ(sent.formNames(), (QStringList{"name", "email", "mobile", "whats_app_number", "budget", "how_soon_required",
                                             "type_of_solutions", "captcha", "message"}));
    EXPECT_EQ(sent.formValue(QStringLiteral("budget")), form->budgets().at(2));
    EXPECT_EQ(sent.formValue(QStringLiteral("captcha")), QStringLiteral("abcdefghijklmnopqr"));
    // Closing takes clock time. Once closed, the name is empty and the budget is back at the first
    // entry.
    frames.advance(0.8);
    EXPECT_FALSE(form->showing()) << "a valid answer closes the form";
    EXPECT_TRUE(form->property("Name").toString().isEmpty());
    EXPECT_EQ(form->selectedBudget(), form->budgets().first());
}

TEST_F(InquiryTest, ARefusalKeepsTheFormAndReopeningEmptiesIt)
{
    server.route("api/submit_get_quote_request%20", R"({"status":"invalid","message":"Wrong captcha"})");
    form->setFields(QStringLiteral("Ravi"), QStringLiteral("9876543210"), QStringLiteral("9876543210"), QStringLiteral("r@x.in"), {});
    form->OnSubmit();
    ASSERT_TRUE(pump([&] { return ui->isAlertShowing(); }));
    EXPECT_EQ(alertText(), QStringLiteral("Wrong captcha"));
    dismissAlert();
    // A refused form must stay open with its fields, so the user can correct it without typing
    // everything again.
    EXPECT_TRUE(form->showing());
    EXPECT_EQ(form->property("Name").toString(), QStringLiteral("Ravi"));
    form->backBtn();
    frames.advance(0.8);
    // Back and a new showing, not the refusal, are what empty the fields.
    show(*form);
    EXPECT_TRUE(form->property("Name").toString().isEmpty());
}

} // namespace

namespace {

class ReportTest : public test::WalletFixture
{
protected:
    ReportAProblempanel* panel = nullptr;
    int closedCount = 0;
    void SetUp() override
    {
        WalletFixture::SetUp();
        panel = new ReportAProblempanel(frames.loop, *ui, ui.get());
        // Counts how often the panel reports that it has closed, so a double call would be noticed
        // as well as a missing one.
        panel->closed = [this] { ++closedCount; };
        registerScreens({panel});
        // The reasons are routed for every test because the panel asks for them each time it is
        // shown.
        server.route("api/report_a_problem/reasons", R"({"status":"valid","message":"Reasons","data":["Game stuck","Cards wrong"]})");
    }
};

TEST_F(ReportTest, TheReasonsComeFromTheServerAndTheReportGoesToThePathEndingInABlank)
{
    // Written while the panel is still hidden, to show that the next showing wipes it.
    panel->setCommentField(QStringLiteral("left over"));
    show(*panel);
    EXPECT_TRUE(panel->commentField().isEmpty()) << "each showing starts with an empty comment";
    ASSERT_TRUE(pump([&] { return panel->reasons().size() == 2; }));
    panel->setIssueTypeText(QStringLiteral("Cards wrong"));
    panel->setCommentField(QStringLiteral("The joker vanished"));
    server.route("api/report_a_problem%20", R"({"status":"valid","message":"Thank you for the report."})");
    // Two clicks with no frame between them: the first report is still in flight, so the second
    // click must be dropped.
    panel->OnReportClick();
    panel->OnReportClick();
    ASSERT_TRUE(pump([&] { return ui->isAlertShowing(); }));
    EXPECT_EQ(alertText(), QStringLiteral("Thank you for the report."));
    const auto sent = server.requestsTo("/api/report_a_problem%20");
    ASSERT_EQ(sent.size(), 1) << "one report per tap in flight";
    // The form fields in the order they are sent. The user fills in only the issue type and the
    // message; the rest is added on sending.
    EXPECT_EQ(sent.first().formNames(), (QStringList{"auth_token", "type_of_issue", "message", "version_code", "device_type"}));
    EXPECT_EQ(sent.first().formValue(QStringLiteral("type_of_issue")), QStringLiteral("Cards wrong"));
    EXPECT_EQ(sent.first().formValue(QStringLiteral("version_code")), QStringLiteral("1"));
    EXPECT_FALSE(sent.first().formValue(QStringLiteral("device_type")).isEmpty());
    frames.advance(0.8);
    EXPECT_FALSE(panel->showing());
    // The callback has run once, although the button was clicked twice.
    EXPECT_EQ(closedCount, 1);
}

TEST_F(ReportTest, ARefusalKeepsThePanelAndANetworkFailureSaysNothing)
{
    show(*panel);
    server.route("api/report_a_problem%20", R"({"status":"invalid","message":"Please add a comment"})");
    panel->OnReportClick();
    ASSERT_TRUE(pump([&] { return ui->isAlertShowing(); }));
    EXPECT_EQ(alertText(), QStringLiteral("Please add a comment"));
    dismissAlert();
    EXPECT_TRUE(panel->showing());
    // A reply that is neither a success status nor JSON, as a failing gateway would give. It
    // replaces the earlier route for the same path.
    server.route("api/report_a_problem%20", CannedReply{502, "bad gateway", "text/plain"});
    panel->OnReportClick();
    // No alert is expected, so there is no condition to pump for; settling makes sure the failure
    // has been handled before the checks.
    ASSERT_TRUE(settle());
    EXPECT_FALSE(ui->isAlertShowing());
    EXPECT_TRUE(panel->showing());
    // The dropped click in the test above was due to a report in flight. Here each attempt has
    // ended, by refusal or failure, so the next click sends again.
    EXPECT_EQ(server.requestsTo("/api/report_a_problem%20").size(), 2) << "tapping again sends again";
}

} // namespace

namespace {

TEST_F(SupportTest, RateUsOpensOnlyAConfiguredWebPage)
{
    RecordingShare share;
    ShareMessage message(frames.loop, share, &device);
    // No page has been set by this test yet, so the button is not offered and a direct call
    // reports false.
    EXPECT_FALSE(ShareMessage::rateUsOffered());
    EXPECT_FALSE(message.RateUs());
    // A script link and a plain http address are both turned down; the https address below is
    // accepted.
    for (const char* page : {"javascript:alert(1)", "http://store.example.com/app"}) {
        // The settings are read again at each call to RateUs(), so changing them is enough and the
        // same message object can be kept.
        DeploymentSettings s = DeploymentSettings::current();
        s.rateUsUrl = QString::fromLatin1(page);
        DeploymentSettings::setCurrent(s);
        EXPECT_FALSE(message.RateUs()) << page;
    }
    DeploymentSettings s = DeploymentSettings::current();
    s.rateUsUrl = QStringLiteral("https://store.example.com/app");
    DeploymentSettings::setCurrent(s);
    EXPECT_TRUE(message.RateUs());
    // Comparing the whole list also proves that none of the refused calls before it opened
    // anything.
    EXPECT_EQ(device.browsed, QList<QUrl>{QUrl(QStringLiteral("https://store.example.com/app"))});
}

} // namespace
