#pragma once
// The host's panel at a waiting private table: the code, share (the system's chooser,
// or the clipboard on desktop) and copy, each confirmed by a short notice.
#include "shell/Screen.h"
#include "shell/ShortNotice.h"

namespace rummy {

class ShareSheet;

class SharePrivateTableCode : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QString tableIdCode READ tableIdCode NOTIFY textChanged)
    Q_PROPERTY(QString message READ message NOTIFY textChanged)
    Q_PROPERTY(QObject* notice READ notice CONSTANT)

public:
    SharePrivateTableCode(FrameLoop& loop, ShareSheet& sheet, QObject* parent = nullptr);

    QString tableIdCode() const { return m_tableIdCode; }
    QString message() const { return m_message; }
    ShortNotice* notice() const { return m_notice; }

    Q_INVOKABLE void shareCodeBtn();
    Q_INVOKABLE void copyCodeBtn();
    Q_INVOKABLE void closeBtn();

signals:
    void textChanged();

protected:
    void onShown() override;

private:
    ShareSheet& m_sheet;
    ShortNotice* m_notice = nullptr;
    QString m_tableIdCode;
    QString m_message;
};

} // namespace rummy
