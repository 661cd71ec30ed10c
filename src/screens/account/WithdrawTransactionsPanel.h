#pragma once
// The player's withdrawals, one row per record as the server sent it.
#include "screens/account/TransactionsPanel.h"
#include "webapi/WithdrawTransactionsModel.h"

namespace rummy {

class APIManager;

class WithdrawTransactionsPanel : public TransactionsPanel
{
    Q_OBJECT

public:
    WithdrawTransactionsPanel(FrameLoop& loop, APIManager& api, QObject* parent = nullptr);

    static Row row(const WithdrawTransactionsModel& record);
    void SetTransactionsInfoCallback(const Response<QList<WithdrawTransactionsModel>>& reply);

protected:
    Task fetch() override;

private:
    APIManager& m_api;
};

} // namespace rummy
