#pragma once
// Sends the user-name and avatar changes of the user-name pop-up.
#include "platform/Task.h"

#include <QString>
#include <functional>

namespace rummy {

class UpdateUsernamePopUp;

class UpdateUsername
{
public:
    explicit UpdateUsername(UpdateUsernamePopUp& popUp) : m_popUp(popUp) {}

    QString Avartarpath; // the chosen avatar's image_path

    // On "valid": the callback hears the name, the lobby header refreshes, the pop-up
    // closes. The server's message is alerted either way.
    Task SendUpdatedUsername(std::function<void(const QString&)> NewUserCallBack);
    // Silent; closes the pop-up itself only when no user name went with it.
    Task SendUpdatedAvatar();

private:
    UpdateUsernamePopUp& m_popUp;
};

} // namespace rummy
