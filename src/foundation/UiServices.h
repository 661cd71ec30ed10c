#pragma once
// What lower layers may ask of the screens: show, hide or ask about a screen by
// name, the alert pop-up, and the loader. The shell implements it; tests use
// tests/support/RecordingUiServices.h.
#include <QString>
#include <functional>

namespace rummy {

// Screen names: the screen manager's fields.
namespace Screens {
inline const QString splashView = QStringLiteral("splashView");
inline const QString loginView = QStringLiteral("loginView");
inline const QString registerView = QStringLiteral("registerView");
inline const QString verificationPopUpView = QStringLiteral("verificationPopUpView");
inline const QString forgotPasswordView = QStringLiteral("forgotPasswordView");
inline const QString forgetPasswordOTPView = QStringLiteral("forgetPasswordOTPView");
inline const QString resetPasswordPanelView = QStringLiteral("resetPasswordPanelView");
inline const QString lobbyView = QStringLiteral("lobbyView");
inline const QString pointRummyView = QStringLiteral("pointRummyView");
inline const QString poolRummyView = QStringLiteral("poolRummyView");
inline const QString dealRummyView = QStringLiteral("dealRummyView");
inline const QString gameListView = QStringLiteral("gameListView");
inline const QString tournamentView = QStringLiteral("tournamentView");
inline const QString privateTableView = QStringLiteral("privateTableView");
inline const QString contactUsForm = QStringLiteral("contactUsForm");
inline const QString accountMenuView = QStringLiteral("accountMenuView");
inline const QString gameRoom = QStringLiteral("gameRoom");
inline const QString usernameupdateView = QStringLiteral("usernameupdateView");
inline const QString profilePanelView = QStringLiteral("profilePanelView");
inline const QString changePasswordPanelView = QStringLiteral("changePasswordPanelView");
inline const QString fortuneWheelPanel = QStringLiteral("fortuneWheelPanel");
inline const QString sharePrivateTableCode = QStringLiteral("sharePrivateTableCode");
// Panels the lobby opens that the screen manager holds no field for.
inline const QString privateTableGameSelectionView = QStringLiteral("privateTableGameSelectionView");
inline const QString onGoingGameList = QStringLiteral("onGoingGameList");
inline const QString commonWebView = QStringLiteral("commonWebView");
inline const QString addCashPanelView = QStringLiteral("addCashPanelView");
inline const QString purchaseController = QStringLiteral("purchaseController");
inline const QString withdrawPanelView = QStringLiteral("withdrawPanelView");
inline const QString withdrawConfirmationPanel = QStringLiteral("withdrawConfirmationPanel");
inline const QString kycPanelView = QStringLiteral("kycPanelView");
inline const QString bankStatementRequestPanelView = QStringLiteral("bankStatementRequestPanelView");
inline const QString depositTransactionsPanel = QStringLiteral("depositTransactionsPanel");
inline const QString withdrawTransactionsPanel = QStringLiteral("withdrawTransactionsPanel");
inline const QString bonusTransactionsPanel = QStringLiteral("bonusTransactionsPanel");
inline const QString gameHistoryPanel = QStringLiteral("gameHistoryPanel");
inline const QString accountPanelView = QStringLiteral("accountPanelView");
inline const QString readOnlyPanel = QStringLiteral("readOnlyPanel");
inline const QString notificationPanel = QStringLiteral("notificationPanel");
inline const QString inquiryFormView = QStringLiteral("inquiryFormView");
inline const QString referFriendPanel = QStringLiteral("referFriendPanel");
inline const QString reportAProblemPanel = QStringLiteral("reportAProblemPanel");
inline const QString themeChangePanel = QStringLiteral("themeChangePanel");
inline const QString playTimePanel = QStringLiteral("playTimePanel");
inline const QString hostedPrivateGamesPanel = QStringLiteral("hostedPrivateGamesPanel");
} // namespace Screens

class UiServices
{
public:
    using Action = std::function<void()>;

    virtual ~UiServices() = default;

    // Screens, by the names above. Showing plays the screen's entry; hiding is immediate.
    virtual void showScreen(const QString& name) = 0;
    virtual void hideScreen(const QString& name) = 0;
    virtual bool isScreenShowing(const QString& name) const = 0;
    // Who takes the player's input now (the top screen's name, "alert", "loader"), if known.
    virtual QString inputOwner() const { return {}; }
    // Plays the screen's exit effect without hiding it (the caller hides it later).
    virtual void playExit(const QString& name) = 0;

    // The alert pop-up with one "Ok" button and no action.
    virtual void showAlert(const QString& message) = 0;
    // The alert pop-up with an accept button (caption "Ok" when empty) and, when
    // `reject` is given, a reject button. The chosen action runs after the pop-up closes.
    virtual void showAlert(const QString& message, Action accept, const QString& acceptTitle, Action reject = {},
                           const QString& rejectTitle = {}) = 0;
    // Closes the pop-up as if rejected, when it is showing (not a standing alert).
    virtual void closeAlert() = 0;
    virtual bool isAlertShowing() const = 0;
    // An alert that stands until it is answered or its own caller closes it: the
    // table's closings (closeAlert) leave it up. Without a shell of its own, a plain one.
    virtual void showStandingAlert(const QString& message, Action accept, const QString& acceptTitle, Action reject,
                                   const QString& rejectTitle)
    {
        showAlert(message, std::move(accept), acceptTitle, std::move(reject), rejectTitle);
    }
    // Closes a standing alert, running its accept or its reject action.
    virtual void closeStandingAlert(bool accepted)
    {
        (void)accepted;
        closeAlert();
    }

    // The one busy overlay: a later caption replaces an earlier one; one hide hides it.
    virtual void showLoader(const QString& caption) = 0;
    virtual void hideLoader() = 0;
    virtual bool isLoaderShowing() const = 0;

    // A Yes/No confirmation on the alert pop-up.
    void showConfirmation(const QString& message, Action yes, Action no = {})
    {
        showAlert(message, std::move(yes), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Yes")), no ? std::move(no) : Action([] {}),
                  QStringLiteral(QT_TRANSLATE_NOOP("Texts", "No")));
    }

    // The services of this process. Until the shell (or a test) sets one, a
    // stand-in that only logs, so an early call never crashes.
    static UiServices* instance();
    static void setInstance(UiServices* services);
};

} // namespace rummy
