#pragma once
// Builds web API requests: origin + endpoint path, the form, and the
// "Requesting-Source" header with this build's client-source tag.
//
// A screen that makes its own call does it the same way, inside a Task:
//   const auto request = ApiRequest::post(API_METHODS::UPDATE_EMAIL,
//       {{"auth_token", StoredSettingsManager::GetAuthToken()}, {"new_email", email}});
//   if (!request) co_return;                       // an absent field: nothing is sent
//   const auto reply = WebReply<SubResponse>::judge(
//       co_await ApiRequest::send(*request), API_METHODS::UPDATE_EMAIL);  // a refusal alerts
//   if (reply.succeeded()) ...
#include "platform/Task.h"
#include "platform/http/HttpReply.h"
#include "platform/http/HttpRequest.h"
#include "webapi/WebForm.h"

#include <optional>

namespace rummy {

class ApiRequest
{
public:
    // origin + path; blanks and other characters a path cannot hold are
    // percent-encoded, a query after '?' keeps its '=' and '&'.
    static QUrl endpoint(const QString& path);
    static QUrl endpoint(const QString& origin, const QString& path);

    // nullopt when the form holds an absent field or a picture that cannot be encoded.
    static std::optional<HttpRequest> post(const QString& path, const WebForm& form);
    static HttpRequest get(const QString& path);

    // Sends through the process's HTTP client (logging method, path and field
    // names only); no client is a transport failure.
    static Completion<HttpReply> send(const HttpRequest& request);

    // Puts the client-source header on a request.
    static void SendDeviceType(HttpRequest& request);
    static QByteArray clientSourceTag();

    // JPEG at quality 75; empty when the image cannot be encoded.
    static QByteArray encodeJpeg(const QImage& image);

    static inline const QByteArray SourceHeader = QByteArrayLiteral("Requesting-Source");
    static inline const QByteArray PictureType = QByteArrayLiteral("image/*");
};

} // namespace rummy
