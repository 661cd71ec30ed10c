#pragma once
// The player's deposits, one row per record as the server sent it.
#include "screens/account/TransactionsPanel.h"
#include "webapi/DepositTransactionsModel.h"

namespace rummy {

class APIManager;

class DepositTransactionsPanel : public TransactionsPanel
{
    Q_OBJECT

public:
    DepositTransactionsPanel(FrameLoop& loop, APIManager& api, QObject* parent = nullptr);

    static Row row(const DepositTransactionsModel& record);
    void SetTransactionsInfoCallback(const Response<QList<DepositTransactionsModel>>& reply);

protected:
    Task fetch() override;

private:
    APIManager& m_api;
};

} // namespace rummy
