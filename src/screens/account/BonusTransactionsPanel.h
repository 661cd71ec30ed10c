#pragma once
// The player's bonuses, one row per record as the server sent it.
#include "screens/account/TransactionsPanel.h"
#include "webapi/BonusTransactionsModel.h"

namespace rummy {

class APIManager;

class BonusTransactionsPanel : public TransactionsPanel
{
    Q_OBJECT

public:
    BonusTransactionsPanel(FrameLoop& loop, APIManager& api, QObject* parent = nullptr);

    static Row row(const BonusTransactionsModel& record);
    void SetTransactionsInfoCallback(const Response<QList<BonusTransactionsModel>>& reply);

protected:
    Task fetch() override;

private:
    APIManager& m_api;
};

} // namespace rummy
