/*
 * Tracks whether one preset is on and passes its amount to the copyAmount callback.
 */
#include "screens/account/AddCashMoneyHolderValues.h"

namespace rummy {

AddCashMoneyHolderValues::AddCashMoneyHolderValues(QString amountText, bool startsOn, QObject* parent)
    : QObject(parent)
    , m_amountText(std::move(amountText))
    , m_on(startsOn)
{
}

void AddCashMoneyHolderValues::Start()
{
    // A "500" preset created as on is switched off here, before the copy below can run.
    if (m_on && m_amountText != QLatin1String("100")) {
        m_on = false;
        emit amountToggleChanged();
    }
    if (m_on && copyAmount)
        copyAmount(m_amountText);
}

void AddCashMoneyHolderValues::setAmountToggle(bool on)
{
    // Setting the same state again neither signals nor copies the amount a second time.
    if (m_on == on)
        return;
    m_on = on;
    emit amountToggleChanged();
    ChangeAmountField();
}

void AddCashMoneyHolderValues::ChangeAmountField()
{
    if (m_on && copyAmount)
        copyAmount(m_amountText);
}

} // namespace rummy
