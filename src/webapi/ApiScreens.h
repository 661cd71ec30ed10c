#pragma once
// The screens and panels the web calls act on, as small interfaces the screen
// components implement. A call whose screen is not set logs and skips that step.
#include "foundation/Response.h"
#include "webapi/GameHistoryModel.h"
#include "webapi/HostedGameDetailsModel.h"

#include <QImage>
#include <QList>
#include <QString>

namespace rummy {

// The OTP verification pop-up (shown and hidden by name through UiServices).
class VerificationPopUp
{
public:
    virtual ~VerificationPopUp() = default;
    virtual void setMessageText(const QString& text) = 0;
    virtual QString otpFieldText() const = 0;
    virtual bool isGoogleSignIn() const = 0;
};

// The add-cash screen's two inputs, read by the deposit call.
class AddCashForm
{
public:
    virtual ~AddCashForm() = default;
    virtual QString amountText() const = 0;
    virtual QString bonusCodeText() const = 0;
};

// The in-app web page that shows the payment page.
class InAppWebPage
{
public:
    virtual ~InAppWebPage() = default;
    virtual void open(const QString& title, const QString& url) = 0;
};

// The lobby header with the wallet figures.
class LobbyHeader
{
public:
    virtual ~LobbyHeader() = default;
    virtual void UpdateHeader() = 0;
};

// The screen manager operations the calls start.
class ScreenManagerHooks
{
public:
    virtual ~ScreenManagerHooks() = default;
    // Connects to the game server and closes the sign-in screens.
    virtual void EnableLobby() = 0;
    virtual void ShowUpgradePanel() = 0;
};

class GameHistoryList
{
public:
    virtual ~GameHistoryList() = default;
    virtual void SetGameInfo(const Response<QList<GameHistoryModel>>& reply) = 0;
};

class HostedGamesPanel
{
public:
    virtual ~HostedGamesPanel() = default;
    virtual void SetGameInfo(const Response<QList<HostedGameDetailsModel>>& reply) = 0;
};

// A picture element that shows a downloaded picture whole.
class ImageElement
{
public:
    virtual ~ImageElement() = default;
    virtual void setPicture(const QImage& picture) = 0;
};

// Where the calls find the screens; every pointer may be null.
struct ApiScreens
{
    VerificationPopUp* verificationPopUp = nullptr;
    AddCashForm* addCash = nullptr;
    InAppWebPage* webPage = nullptr;
    LobbyHeader* lobbyHeader = nullptr;
    ScreenManagerHooks* screenManager = nullptr;
    GameHistoryList* gameHistory = nullptr;
    HostedGamesPanel* hostedGames = nullptr;
};

} // namespace rummy
