#pragma once
// The KYC screen: Aadhaar number, PAN and the three card pictures, with the server's
// verification state. A verified KYC, and one submitted and waiting ("Pending
// verification"), locks every input but Back. Pictures picked in this run are kept
// (in memory only) and sent with every submit. A saved Aadhaar number is shown masked
// to its last four digits and is sent as saved unless the player types a new one.
#include "effects/SlidingEffect.h"
#include "foundation/Response.h"
#include "shell/Screen.h"
#include "webapi/KYCModel.h"

#include <QImage>
#include <QStringList>
#include <array>
#include <optional>

namespace rummy {

class APIManager;
class ImagePicker;
class PictureCache;
class UiServices;

class KYCPanelView : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QObject* slidingEffect READ slidingEffect CONSTANT)
    Q_PROPERTY(QString aadharField READ aadharField WRITE setAadharField NOTIFY changed)
    Q_PROPERTY(bool aadharMasked READ aadharMasked NOTIFY changed)
    Q_PROPERTY(QString panField READ panField WRITE setPanField NOTIFY changed)
    Q_PROPERTY(bool verified READ verified NOTIFY changed)
    Q_PROPERTY(bool pending READ pending NOTIFY changed)
    Q_PROPERTY(bool stateKnown READ stateKnown NOTIFY changed)
    Q_PROPERTY(QString verifyText READ verifyText NOTIFY changed)
    Q_PROPERTY(QStringList pictureSources READ pictureSources NOTIFY picturesChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)

public:
    // The picture type keys, in the order of the three buttons.
    static inline const QStringList pictureKeys{QStringLiteral("aadhar_front"), QStringLiteral("aadhar_back"),
                                                QStringLiteral("pan_card")};

    KYCPanelView(FrameLoop& loop, APIManager& api, UiServices& ui, PictureCache& pictures, ImagePicker& picker,
                 QObject* parent = nullptr);

    QObject* slidingEffect() const { return m_sliding; }
    QString aadharField() const;
    void setAadharField(const QString& text);
    bool aadharMasked() const { return m_masked; }
    QString panField() const { return m_pan; }
    void setPanField(const QString& text);
    bool verified() const { return m_verified; }
    bool stateKnown() const { return m_stateKnown; }
    bool pending() const { return m_pending_ && !m_verified; }
    QString verifyText() const;
    // What each picture slot shows (an image:// address), empty for none.
    QStringList pictureSources() const;
    bool busy() const { return m_busy; }
    // The picture of a key picked in this run, sent with the next submit.
    std::optional<QImage> pendingPicture(const QString& key) const;

    void FetchCallback(const Response<KYCModel>& reply);
    // The picker's completion for a slot.
    void PicturePicked(const QString& key, bool picked, const QStringList& paths);
    // Forgets the account's documents and pictures (logout, kick).
    void clearAccount();

    Q_INVOKABLE void aadharFrontBtn() { pick(0); }
    Q_INVOKABLE void aadharBackBtn() { pick(1); }
    Q_INVOKABLE void panCardBtn() { pick(2); }
    Q_INVOKABLE void submitBtn();
    Q_INVOKABLE void DisableKYCPanelView();
    Q_INVOKABLE void DeactivatePanel() { DisableKYCPanelView(); }

signals:
    void changed();
    void picturesChanged();

protected:
    void onShown() override;

private:
    bool acceptsInput() const { return showing() && !closing() && !m_verified && !pending() && !m_busy; }
    void pick(int slot);
    void applyVerification(bool verified);
    Task fetch();
    Task send();

    APIManager& m_api;
    UiServices& m_ui;
    PictureCache& m_pictures;
    ImagePicker& m_picker;
    SlidingEffect* m_sliding;
    QString m_aadharStored, m_aadharTyped, m_pan;
    bool m_masked = false;
    bool m_verified = false;
    bool m_pending_ = false;
    bool m_stateKnown = false;
    bool m_busy = false;
    std::array<std::optional<QImage>, 3> m_pending;
    std::array<QString, 3> m_shown; // picture cache address per slot
    int m_pickCount = 0;
    ScopedTask m_fetch, m_send;
};

} // namespace rummy
