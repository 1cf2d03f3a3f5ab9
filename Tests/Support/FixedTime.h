#pragma once

#include "Services/TimeSync/ServerTimeProvider.h"

namespace quorvex::test {

/// A server time that stands still, and needs no request, whose short time-out a busy machine could miss.
class FixedTime final : public ServerTimeProvider {
public:
    explicit FixedTime(QDateTime date)
        : m_date(std::move(date))
    {
    }

    QDateTime getDate() const override { return m_date; }
    Promise<QDateTime> getDateSyncing() const override { return Promise<QDateTime>::right(m_date); }

private:
    QDateTime m_date;
};

} // namespace quorvex::test
